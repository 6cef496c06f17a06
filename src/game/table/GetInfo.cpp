/*
 * Builds a short report of gains, one line at a time in the field `t`, and closes it after 1500
 * ms. The caller creates the panel and then calls `info_1` or `info_2`, which add their lines and
 * end in `present`, where the frame is fitted to the finished text. After a fight, `close` may
 * also return the battle from the strike to idle.
 */
#include "game/table/GetInfo.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/effect/Effects.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/Produce.h"
#include "game/table/ZLP.h"

namespace {

constexpr int kShownMs = 1500;
constexpr double kViewMargin = 6;

}  // namespace

GetInfo::GetInfo() : Clip("GetInfo") {
    y = 300;
    child("levelUp_mc").visible = false;
    Game::MC->add(this);
}

void GetInfo::info_1(Rw& unit, const Before& before, bool withDrops) {
    const bool levelledUp = unit.level != before.lv;
    addLine(unit.id);
    if (levelledUp) addLine(cat("等级 ", before.lv, " → ", unit.level));
    // Exp starts again with each level, so the levels gained are converted back. If `kExpPerLevel`
    // is 100, going from level 3 with 90 to level 4 with 15 gives 100 + 15 - 90 = 25.
    const int gained = (unit.level - before.lv) * Rw::kExpPerLevel + unit.exp - before.exp;
    addLine(cat("经验 +", gained, "%"));
    // With a level gained no release handler is set, so a click cannot cut the report short and
    // the timer closes it.
    if (levelledUp) {
        for (const SkillSlot& slot : unit.js) {
            if (slot.unlockLevel == unit.level) addLine("习得策略 " + Rw::t_js[slot.skill].jsName);
        }
        child("levelUp_mc").visible = true;
        make<LevelUp>(unit);
        Sounds::f_sound("升级");
    } else {
        onRelease(*Game::MC, [this] { close(); });
    }
    addLine(cat("获得金钱 +", Game::money - before.money));
    if (withDrops) {
        for (const EquipmentRow& item : ZLP::zb) addLine("获得装备 " + item.zbName);
    }
    addMaterials();
    present();

    // The loot panel can end the strike first, and a strike found later is then another unit's.
    endsStrike_ = true;
    // Once the state has left `BattleStrike` the flag stays false, even if another strike begins
    // before the timer runs out.
    onFrame([this] { endsStrike_ = endsStrike_ && Main::zt == BattleStrike; });
}

void GetInfo::info_2(const Rw& unit, const BoxRow& box) {
    const std::vector<int> none;
    addLine(unit.id);
    if (box.boxMoney != 0) addLine(cat("获得金钱 +", box.boxMoney));
    for (const int zbId : box.boxZb.value_or(none)) {
        addLine("获得装备 " + Game::all_zb[zbId].zbName);
    }
    addMaterials();
    for (const int item : box.boxDj.value_or(none)) addLine(cat("获得道具 钥匙×", ZLP::dj[item]));
    present();
}

void GetInfo::addLine(std::string_view line) {
    std::string& text = field("t").text;
    text += cat(text.empty() ? "" : "\n", line);
}

void GetInfo::addMaterials() {
    for (size_t i = 0; i < ZLP::cl.size(); ++i) {
        if (ZLP::cl[i] > 0) addLine(cat("获得材料 ", Produce::cl[i].clName, "×", ZLP::cl[i]));
    }
}

void GetInfo::present() {
    Text& text = field("t");
    const auto& layout = text.layout();
    // The last line adds only its font size, without leading. Three lines at leading 1.5 and size
    // 20 take (2 × 1.5 + 1) × 20 = 80; with `text.y` at 10 the frame becomes 100 high.
    const double textHeight = ((layout.lines - 1) * text.style.leading + 1) * layout.fontSize;
    Node& frame = child("frame");
    frame.setHeight(textHeight + 2 * text.y);
    text.window =
        Rect{0, -text.y, text.width(), frame.height()};  // Its box is for the longest list.
    // The panel moves up only if its bottom would come closer than 6 to the edge of the view.
    y = std::min(y, Main::hh - kViewMargin - frame.height());
    after(kShownMs, [this] { close(); });
}

void GetInfo::close() {
    // While `Main::zlp_mc` is set, the state is left as it is.
    if (endsStrike_ && !Main::zlp_mc && Main::zt == BattleStrike) Main::zt = BattleIdle;
    dismiss();
}
