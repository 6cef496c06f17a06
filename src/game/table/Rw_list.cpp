/*
 * Lets the player pick roster units for a stage and then places them on the field. The constructor
 * sorts the window's list and settles who is chosen from the start; after that toggle() changes
 * the picks and redraws, and deploy() writes them into the plot's deployment slots. The order of
 * chosen_ carries meaning: the units of Main::p_arr come first and the picks follow, so deploy()
 * finds the picks by skipping as many entries as p_arr holds.
 */
#include "game/table/Rw_list.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/Sounds.h"
#include "game/plots/Plot.h"
#include "game/rws/Cast.h"
#include "game/rws/Rw.h"

Rw_list::Rw_list(Plot& plot) : Clip("Rw_list"), plot_(&plot), roster_(Rw::t_rw) {
    Sounds::f_sound("确定");
    moveTo({75, 50});
    Game::MC->add(this);
    Rw::sortByRank(roster_);
    chooseFixedUnits();
    showPage();

    onRelease(*this, [this] { mouseUp(); });
}

// The leader is added unless Game::fb is set, the roster lacks that unit or it is chosen already.
// As fixed_ is taken after this, the leader cannot be taken out, yet still counts as a pick in
// deploy(). With 2 units in p_arr and the leader added, fixed_ is 3 while the picks start at
// position 2.
void Rw_list::chooseFixedUnits() {
    chosen_ = Main::p_arr;
    Rw* leader = Rw::findIn(roster_, cast::kLeader);
    if (!Game::fb && leader && !isChosen(*leader)) chosen_.push_back(leader);
    fixed_ = chosen_.size();
    sendRw = 0;
    // Units in chosen_ that are not in the roster take up a place there but are not counted here.
    for (const auto& unit : roster_) sendRw += isChosen(*unit);
}

bool Rw_list::isChosen(const Rw& unit) const {
    return std::find(chosen_.begin(), chosen_.end(), &unit) != chosen_.end();
}

bool Rw_list::isFixed(const Rw& unit) const {
    const auto end = chosen_.begin() + fixed_;
    return std::find(chosen_.begin(), end, &unit) != end;
}

Rw* Rw_list::unitInRow(int row) const {
    const std::optional<int> position = pager_.entryIn(row);
    return position ? roster_[*position].get() : nullptr;
}

void Rw_list::showPage() {
    pager_.show(roster_.size());
    for (int row = 0; row < kRows; ++row) showRow(child(cat("b", row)), unitInRow(row));
    field("t_count").text = cat("已选择 ", chosen_.size(), "/", plot_->maxRw);
    field("ok").color = chosen_.empty() ? colors::kDisabled : colors::kWhite;
}

void Rw_list::showRow(Node& row, const Rw* unit) const {
    const bool chosen = unit && isChosen(*unit);
    const bool resting = unit && !chosen && unit->ztt == 0;
    row.child("mc").alpha = chosen;
    row.child("face").visible = row.child("slot").visible = unit;
    row.child("fixed").visible = unit && isFixed(*unit);
    if (!unit) {
        for (const char* name : {"id", "hp", "mp", "dq", "lv"}) row.field(name).text.clear();
        return;
    }
    row.clip("face").show(unit->index + 1);
    row.field("id").text = cat(unit->id, resting ? "(休战)" : "");
    row.field("id").color = resting ? colors::kUnmet : colors::kWhite;
    row.field("hp").text = cat(unit->hp, "/", unit->t_hp);
    row.field("mp").text = cat(unit->mp, "/", unit->t_mp);
    row.field("dq").text = cat(unit->dq);
    row.field("lv").text = cat("Lv", unit->level);
}

void Rw_list::mouseUp() {
    if (child("ok").pointerInBox()) return deploy();
    if (pager_.click()) return showPage();
    for (int row = 0; row < kRows; ++row) {
        if (child(cat("b", row)).pointerInBox()) return toggle(unitInRow(row));
    }
}

void Rw_list::toggle(Rw* unit) {
    // A resting unit (ztt 0) can be neither added nor taken out.
    if (!unit || isFixed(*unit) || unit->ztt == 0) return;
    if (isChosen(*unit)) {
        std::erase(chosen_, unit);
        --sendRw;
    } else if (std::ssize(chosen_) < plot_->maxRw) {
        chosen_.push_back(unit);
        ++sendRw;
    }
    showPage();
}

void Rw_list::deploy() {
    if (chosen_.empty()) return;
    const Units picks(chosen_.begin() + Main::p_arr.size(), chosen_.end());
    Main::sp_arr.clear();
    if (Game::mota) {
        Main::sp_arr = Plot::charactersOf(picks);
        for (const auto& unit : picks) unit->zu_name = SidePlayer;
    }
    // In a dungeon the first pick walks alone.
    ManGroup& slots = plot_->man[Plot::kDeploySlots];
    // Slots without a pick are dropped: of 5 slots, 3 picks leave 3, or 1 under Game::mota.
    slots.resize(std::min({slots.size(), picks.size(), Game::mota ? 1 : picks.size()}));
    for (size_t i = 0; i < slots.size(); ++i) slots[i].manUnit = picks[i]->index;
    plot_->addMan({Plot::kDeploySlots});
    dismiss();
}
