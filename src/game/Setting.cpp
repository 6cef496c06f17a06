/*
 * Runs the camp between two stages, where a unit picked from the roster can be viewed, have its
 * weapons upgraded or be equipped. The tab `s` decides what a pick opens, and the state `zt`
 * decides what a click inside the panel means. Releases go through `mouseUp`, which tries the tabs
 * and fixed buttons before the panel. Leaving plays the curtain, then either starts the ending or
 * saves a snapshot and goes on to the next stage's story.
 */
#include "game/Setting.h"

#include "game/FB.h"
#include "game/Game.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/camp/WeaponUpgrade.h"
#include "game/effect/BaiPing.h"
#include "game/plots/Ending.h"
#include "game/rws/Rw.h"
#include "game/table/Produce.h"
#include "game/table/ShowInfo.h"
#include "game/table/Tips.h"

namespace {

constexpr int kFinalStage = 12;

// Stages up to 3 share the first site, 4 to 7 the second; 8 has its own, and 9 onwards the last.
const char* campsiteAfter(int stage) {
    if (stage <= 3) return "小木屋";
    if (stage <= 7) return "恶魔山";
    return stage == 8 ? "帐篷" : "会议室";
}

/// Null for a row past the roster's end.
void showMember(Node& row, const Rw* unit) {
    // The pointer turns into a flag here: null hides the parts.
    for (const char* part : {"plate", "pic", "hp_mc", "mp_mc"}) row.child(part).visible = unit;
    if (!unit) {
        for (const char* line : {"id", "lv", "hp", "mp"}) row.field(line).text.clear();
        return;
    }
    row.clip("pic").show(unit->index + 1);
    row.field("id").text = unit->id;
    row.field("lv").text = cat("Lv", unit->level);
    ShowInfo::showGauges(row, *unit);
    // The row has captions of its own.
    row.field("hp").text = cat(unit->hp, "/", unit->t_hp);
    row.field("mp").text = cat(unit->mp, "/", unit->t_mp);
}

}  // namespace

Setting::Setting() : scene_(*Game::MC), info_(scene_.clip("info")) {
    livesWith(scene_);
    PlotMC::b_zdqdh = false;
    for (const auto& unit : Rw::t_rw) unit->rest();
    scene_.clip("UI.bg").show(campsiteAfter(Game::nowStage));
    scene_.child("submit").visible = !Game::AND;
    showHeadlines();
    selectTab(InfoTab);
    f();
    onRelease(scene_, [this] { mouseUp(); });
    onFrame(scene_, [this] { f(); });
}

void Setting::showHeadlines() {
    // At stage 0 nothing has been completed yet, so the headline keeps the text it has.
    if (Game::nowStage > 0) {
        scene_.field("gl").text = cat("第", Game::nowStage, "关 ", Game::nowStageName, " 完成");
    }
    scene_.field("t_kill").text = cat(Game::t_kill);
    scene_.field("t_score").text = cat(Game::t_score);
}

// Runs once from the constructor and then on each frame, so money spent in any window shows
// without a call from there. The greyed "submit" matches `mouseUp`, which ignores that button
// while equipping.
void Setting::f() {
    scene_.field("t_money").text = cat(Game::money);
    scene_.field("submit").color = zt == Equipping ? colors::kDisabled : colors::kText;
    if (zt == PickingWeapon) ShowInfo::highlightWp(info_.child("wp"), pointedWeapon());
    if (zt == Equipping) outfitter_->hover();
}

// The first button under the pointer wins, so one release does one thing.
void Setting::mouseUp() {
    for (const Tab tab : {InfoTab, WeaponTab, EquipmentTab}) {
        if (on(cat("s", static_cast<int>(tab)))) return selectTab(tab);
    }
    if (on("submit")) {
        if (zt != Equipping) Game::submitScore();
    } else if (on("t_back")) {
        make<Tips>(Tips::BackToTitle);
    } else if (on("fb")) {
        make<FB>();
        // Takes the panel back to the list, which also drops a running outfitter.
        showList();
    } else if (on("produce")) {
        make<Produce>();
        showList();
    } else if (on("info.back")) {
        showList();
    } else if (on("info.b_change")) {
        toggleWeapons();
    } else if (on("ok")) {
        leave();
    } else {
        clickPanel();
    }
}

void Setting::clickPanel() {
    switch (zt) {
        case Listing: clickList(); break;
        case Informing:
            if (on("info.info")) ShowInfo::toggleJJ(info_.clip("info"), *pl);
            break;
        case PickingWeapon:
            if (const auto row = pointedWeapon()) openUpgrade(*row);
            break;
        case Upgrading: clickUpgrade(); break;
        case Equipping: outfitter_->click(); break;
    }
}

void Setting::selectTab(Tab tab) {
    s = tab;
    for (int each = InfoTab; each <= EquipmentTab; ++each) {
        // The comparison gives 1 for the chosen tab and 0 for the others, which makes them fully
        // transparent.
        scene_.child(cat("btn", each)).alpha = each == tab;
    }
    showList();
}

void Setting::turnPanel(std::string_view page) {
    info_.show(page);
    info_.clip("UI").show(s);
    // Not every page need have this button, hence `find` and the null test. The weapon tab hides
    // it, as its pages are reached by picking.
    if (Node* toggle = info_.find("b_change")) toggle->visible = s != WeaponTab;
}

// The common way back from any page. It sorts the shared roster itself, so a position in
// `Rw::t_rw` from before this call may mean another unit afterwards; `pl` holds the unit, not its
// position.
void Setting::showList() {
    zt = Listing;
    outfitter_.reset();
    turnPanel("roster");
    Rw::sortByRank(Rw::t_rw);
    roster_.show(Rw::t_rw.size());
    for (int row = 0; row < kRosterRows; ++row) {
        showMember(info_.child(cat("b", row)), memberIn(row));
    }
}

Rw* Setting::memberIn(int row) const {
    const std::optional<int> position = roster_.entryIn(row);
    return position ? Rw::t_rw[*position].get() : nullptr;
}

void Setting::clickList() {
    // A click that the pager takes needs the rows filled afresh and must not also pick a unit.
    if (roster_.click()) return showList();
    for (int row = 0; row < kRosterRows; ++row) {
        if (Rw* unit = memberIn(row); unit && on(cat("info.b", row))) return pick(*unit);
    }
}

void Setting::pick(Rw& unit) {
    pl = &unit;
    switch (s) {
        case InfoTab:
            zt = Informing;
            showStatus();
            break;
        case WeaponTab:
            zt = PickingWeapon;
            showWeapons();
            break;
        case EquipmentTab:
            zt = Equipping;
            turnPanel("equipment");
            // Built only after the page is turned, because it works on that page's "zb" child.
            outfitter_.emplace(info_.child("zb"), unit);
            break;
    }
}

void Setting::showStatus() {
    turnPanel("status");
    Clip& status = info_.clip("info");
    status.show(1);
    ShowInfo::showInfo(status, *pl);
}

// Leaves `zt` alone: weapons opened from the status page are only for viewing, since highlighting
// and upgrading need `PickingWeapon`.
void Setting::toggleWeapons() {
    if (info_.label() == "weapons") return showStatus();
    showWeapons();
}

void Setting::showWeapons() {
    turnPanel("weapons");
    info_.child("improveWp").visible = false;
    // Rows are used as indices into `pl->wp`, by `pointedWeapon` and as `now_w`, so the order must
    // be settled before the page is filled.
    pl->sortWp();
    ShowInfo::showWp(info_.child("wp"), *pl);
}

// A weapon that cannot be upgraded counts as not pointed at, so it neither lights up nor opens the
// box.
std::optional<int> Setting::pointedWeapon() const {
    for (int row = 0; row < std::ssize(pl->wp); ++row) {
        if (WeaponUpgrade::appliesTo(pl->wp[row]) && on(cat("info.wp.b", row))) return row;
    }
    return std::nullopt;
}

void Setting::openUpgrade(int row) {
    zt = Upgrading;
    pl->now_w = row;
    Node& box = info_.child("improveWp");
    box.visible = true;
    WeaponUpgrade(*pl).show(box);
}

void Setting::clickUpgrade() {
    WeaponUpgrade upgrade(*pl);
    // The means are tested again on each click, as the box stays open after a purchase and the
    // next one may no longer be possible.
    if (on("info.improveWp.btn") && upgrade.possible()) {
        upgrade.buy();
        upgrade.show(info_.child("improveWp"));
        Sounds::f_sound("强化");
        make<BaiPing>();
    } else if (on("info.improveWp.back")) {
        zt = PickingWeapon;
        showWeapons();
    }
}

void Setting::leave() {
    Sounds::f_bgm("clear");
    Sounds::f_sound("确定");
    // Drops the constructor's handlers, so that no click can change the camp or leave it twice
    // while the curtain runs. The frame handler below must therefore be added after this.
    stopListening();
    Clip& curtain = scene_.clip("black");
    curtain.show("open");  // One that is still opening would stop there.
    curtain.play();
    onFrame(scene_, [this, &curtain] {
        if (!curtain.atLastFrame()) return;
        dismiss();
        // Static, so it needs nothing of the object just dismissed.
        depart();
    });
}

void Setting::depart() {
    if (Game::nowStage >= kFinalStage) {
        make<Ending>();
        return;
    }
    // Saved before the stage number rises: after stage 3 the snapshot is taken with `nowStage` at
    // 3, and then both stage numbers become 4. After stage 12 the function has already returned,
    // and nothing is saved.
    Game::sl->f_save(Game::ss);
    Game::switchTo(SceneStoryBefore);
    Game::gameStage = ++Game::nowStage;
}
