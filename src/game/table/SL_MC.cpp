/*
 * Shows the save slots and, after a confirmation, saves to or loads from the one clicked. While
 * the confirmation is open mouseUp() sends a release to answer(), otherwise to the back button or
 * a slot. ask() keeps the slot's number in select, which save() and load() read later. Opening the
 * window sets Main::zt to BattleBusy, so each way out has to go through close().
 */
#include "game/table/SL_MC.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/SL.h"
#include "game/Sounds.h"

namespace {

enum TipsFrame { TipsClosed = 1, TipsOpen };

constexpr Color kVacant = 0x8A7F96;
constexpr Color kTrouble = 0xFF9C8A;

// Damage is tested first, so the contents of a damaged slot are not read for its label. Stage 3 in
// round 5 gives "第3关 第5回合" and the leader's job; with fb and mota both set the round is left out,
// as in "副本3".
std::string labelOf(const MemorySlot& memory) {
    if (memory.damage) return "档案已损坏";
    const SaveSlot& slot = memory.slot;
    if (!slot.saved) return "Name:";
    const std::string stage =
        slot.fb ? cat("副本", slot.gameStage) : cat("第", slot.gameStage, "关");
    const std::string round = slot.fb && slot.mota ? "" : cat(" 第", slot.round, "回合");
    return cat(stage, round, " ", Rw::jobName[slot.leaderJob]);
}

}  // namespace

SL_MC::SL_MC(Mode mode) : Clip("SL_MC"), mode_(mode) {
    Main::zt = BattleBusy;
    Game::STAGE->add(this);
    show(mode);
    showSlots();
    onRelease(*this, [this] { mouseUp(); });
    onFrame([this] { showSlots(); });  // A cloud slot may arrive at any time.
}

bool SL_MC::isAsking() const { return clip("tips").frame() == TipsOpen; }

// The automatic slot can be loaded but not chosen as the target of a save.
bool SL_MC::isOffered(int number) const { return mode_ == Load || number != SL::kAutoSlot; }

void SL_MC::showSlots() {
    for (int number = 1; number <= kSlots; ++number) {
        const MemorySlot& memory = Game::sl->memorySlot(number);
        Node& slot = button(number);
        slot.field("num").text = cat(number);
        slot.field("m").text = labelOf(memory);
        slot.field("m").color = memory.damage      ? kTrouble
                                : memory.isEmpty() ? kVacant
                                                   : colors::kText;
        slot.field("d").text = memory.isEmpty() ? "Date:" : memory.slot.b_d;
        slot.field("d").alpha = memory.isEmpty() ? 0.6 : 1;
        slot.field("l").text = number == SL::kAutoSlot && memory.slot.saved ? "自动存档" : "";
        // Under an open confirmation the frames keep their last brightness instead of following
        // the pointer to its buttons.
        if (!isAsking()) {
            slot.child("kuang").alpha = isOffered(number) && slot.pointerInBox() ? 1 : 0.5;
        }
    }
}

void SL_MC::mouseUp() {
    if (isAsking()) return answer();
    if (child("back_btn").pointerInBox()) {
        Sounds::f_sound("关闭");
        return close();
    }
    for (int number = 1; number <= kSlots; ++number) {
        if (isOffered(number) && button(number).pointerInBox()) return ask(number);
    }
}

void SL_MC::ask(int number) {
    const bool isEmpty = Game::sl->memorySlot(number).isEmpty();
    // An empty slot has nothing to load, so the click is dropped without a question.
    if (mode_ == Load && isEmpty) return;
    select = number;
    clip("tips").show(TipsOpen);
    field("tips.tt").text = mode_ == Load ? cat("确定读取档案", number, "?")
                            : isEmpty     ? cat("确定存档到档案", number, "？")
                                          : cat("档案", number, "已有内容\n确定覆盖？");
}

void SL_MC::answer() {
    if (child("tips.yes").pointerInBox()) {
        mode_ == Save ? save() : load();
    } else if (child("tips.no").pointerInBox()) {
        clip("tips").show(TipsClosed);
        Sounds::f_sound("关闭");
    }
}

void SL_MC::save() {
    // After a failure the confirmation stays open, so "yes" tries the same slot again and "no"
    // closes it.
    if (!Game::sl->saveTo(select)) return refuse("存档失败\n请检查存储空间后重试");
    clip("tips").show(TipsClosed);
    showSlots();
    Sounds::f_sound("确定");
}

void SL_MC::load() {
    MemorySlot& memory = Game::sl->memorySlot(select);
    // The check comes before f_load, so a refused slot never reaches it.
    if (const std::optional<SlotFault> fault = faultOf(memory)) {
        platform::warn(cat("slot ", select, " is refused: it holds ", fault->detail));
        const char* why = fault->kind == SlotFault::NoBattle ? "没有可继续的战斗" : "档案已损坏";
        return refuse(cat("无法读取档案", select, "\n", why));
    }
    Game::sl->f_load(memory.slot);
    Sounds::f_sound("确定");
    // close() reads Game::sl->loaded, so it has to run after f_load.
    close();
}

void SL_MC::refuse(std::string reason) {
    Text& line = field("tips.tt");
    line.text = std::move(reason);
    line.color = kTrouble;
}

void SL_MC::close() {
    dismiss();

    // After a load it is the curtain that gives the battle back.
    if (Game::zt == SceneBattle && !Game::sl->loaded) Main::zt = BattleIdle;
}
