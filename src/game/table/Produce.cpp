/*
 * Runs the workshop, where materials and money are turned into equipment and stored items can be
 * sold. `p_zb` holds the ids of the items with a recipe, and `recipes_` maps the visible rows onto
 * it. Crafting and selling each open a further window; while one is up, clicks and hovering are
 * ignored here. The frame handler `f` notices when it has gone and redraws what may have changed.
 */
#include "game/table/Produce.h"

#include "game/Game.h"
#include "game/rws/Rw.h"
#include "game/table/Producing.h"
#include "game/table/SellZb.h"
#include "game/table/ShowInfo.h"

namespace {

constexpr double kFadedAlpha = 0.5;
constexpr int kMaterials = std::tuple_size_v<decltype(Produce::cl)>;

bool hasEnough(const Recipe& recipe, int material) {
    return Produce::cl[material].clCount >= recipe.materials[material];
}

bool canPay(const Recipe& recipe) {
    for (int material = 0; material < kMaterials; ++material) {
        if (!hasEnough(recipe, material)) return false;
    }
    return Game::money >= recipe.money;
}

void showNeed(Text& field, std::string text, bool met) {
    field.text = std::move(text);
    field.color = met ? colors::kWhite : colors::kUnmet;
}

void clearRecipe(Node& row) {
    row.child("plate").visible = row.child("pic").visible = false;
    row.field("money").text = row.field("btn").text = "";
    for (int slot = 0; slot < kMaterials; ++slot) {
        row.child(cat("cl", slot)).visible = false;
        row.field(cat("t", slot)).text.clear();
    }
}

/// Into a cleared row.
void showRecipe(Node& row, const EquipmentRow& item) {
    const Recipe& recipe = *item.zbRecipe;
    row.child("plate").visible = row.child("pic").visible = true;
    ShowInfo::showZbCell(row.child("pic"), &item);
    showNeed(row.field("money"), cat(item.zbName, "  费用 ", recipe.money),
             Game::money >= recipe.money);
    row.field("btn").text = "制作";
    row.child("btn").alpha = canPay(recipe) ? 1 : kFadedAlpha;

    // Slots advance only for materials that are needed, so the icons stay packed to the left.
    // Needs that begin 0, 3, 0, 2 fill slot 0 with frame 3 and slot 1 with frame 5.
    int slot = 0;
    for (int material = 0; material < kMaterials; ++material) {
        const int needed = recipe.materials[material];
        if (needed == 0) continue;
        Clip& icon = row.clip(cat("cl", slot));
        icon.visible = true;
        icon.show(material + 2);
        showNeed(row.field(cat("t", slot)), cat(needed), hasEnough(recipe, material));
        ++slot;
    }
}

void describeMaterial(Node& about, const MaterialRow& material) {
    about.field("id").text = material.clName;
    about.field("id").color = colors::kGain;
    about.field("info").text = "类型:生产材料";
}

/// True once, when the window has closed.
bool hasClosed(Ref<Clip>& window) {
    if (!window || window->onDisplay()) return false;
    window = nullptr;
    return true;
}

}  // namespace

Produce::Produce() : Clip("Produce"), storage_(*this, "ck", kFadedAlpha) {
    for (const EquipmentRow& item : Game::all_zb) {
        if (item.zbRecipe) p_zb.push_back(item.zbId);
    }
    Game::ROOT->add(this);
    f_show();
    ShowInfo::clearZbInfo(child("zb_info"));
    onRelease(*this, [this] { mouseUp(); });
    onFrame([this] { f(); });
}

const EquipmentRow* Produce::recipeIn(int row) const {
    const std::optional<int> position = recipes_.entryIn(row);
    // An item's `zbId` doubles as its index in `Game::all_zb`.
    return position ? &Game::all_zb.at(p_zb[*position]) : nullptr;
}

void Produce::f_show() {
    for (int material = 0; material < kMaterials; ++material) {
        Node& icon = child(cat("cl", material));
        icon.clip("mc").show(material + 2);
        icon.field("n").text = cat(cl[material].clCount);
    }
    storage_.show();
    showList();
    field("money").text = cat(Game::money);
}

void Produce::showList() {
    recipes_.show(p_zb.size());
    for (int row = 0; row < kRecipeRows; ++row) {
        const EquipmentRow* item = recipeIn(row);
        // Cleared even when a recipe follows, because it may need fewer materials than the one
        // shown before and would leave old icons behind.
        clearRecipe(recipeRow(row));
        if (item) showRecipe(recipeRow(row), *item);
    }
}

void Produce::f() {
    if (hasClosed(producing)) f_show();
    // `hasClosed` comes first, so the window is forgotten even without a sale. `sell` is read and
    // reset together, and only a sale causes a redraw.
    if (hasClosed(sellZb) && std::exchange(sell, false)) {
        f_show();
        ShowInfo::clearZbInfo(child("zb_info"));
    }
    if (!producing && !sellZb) hover();
}

void Produce::hover() {
    Node& about = child("zb_info");
    if (storage_.pointerOnCells()) {
        // Over an empty cell, or between recipes in the list, the last description stays. It is
        // cleared only when the pointer is outside both areas.
        if (const auto position = storage_.pointedItem()) {
            ShowInfo::showZbInfo(about, Rw::t_zb[*position], true);
        }
    } else if (child("list").pointerInBox()) {
        for (int row = 0; row < kRecipeRows; ++row) {
            const EquipmentRow* item = recipeIn(row);
            if (item && recipeRow(row).pointerInBox()) ShowInfo::showZbInfo(about, *item, false);
        }
    } else {
        ShowInfo::clearZbInfo(about);
        for (int material = 0; material < kMaterials; ++material) {
            if (child(cat("cl", material)).pointerInBox()) describeMaterial(about, cl[material]);
        }
    }
}

void Produce::mouseUp() {
    // The order of the checks matters from here on: a release that turns a page must not also
    // craft or sell what lies under the pointer.
    if (producing || sellZb) return;
    if (child("back").pointerInBox()) return dismiss();
    if (recipes_.click()) return showList();
    if (storage_.click()) return;
    for (int row = 0; row < kRecipeRows; ++row) {
        const EquipmentRow* item = recipeIn(row);
        // An unaffordable recipe's button is only faded, so the price is checked again on the
        // click.
        if (item && recipeRow(row).child("btn").pointerInBox() && canPay(*item->zbRecipe)) {
            return craft(*item);
        }
    }
    if (const auto position = storage_.pointedItem()) sellZb = make<SellZb>(*position);
}

// Subtracts without checking, so the caller must have made sure with `canPay`. The new totals
// appear when the `Producing` window closes and `f` calls `f_show`.
void Produce::craft(const EquipmentRow& item) {
    for (int material = 0; material < kMaterials; ++material) {
        cl[material].clCount -= item.zbRecipe->materials[material];
    }
    Game::money -= item.zbRecipe->money;
    // Decided from the size before the copy is taken. If a page has 20 cells, 20 stored items fill
    // it exactly and the next one starts another page, so the pager moves on by one. An empty
    // storage also divides evenly but already has its first page, hence the extra test.
    const bool startsAPage = !Rw::t_zb.empty() && Rw::t_zb.size() % StorageGrid::kCells == 0;
    if (startsAPage) ++storage_.pager.page;
    producing = make<Producing>(Equipment::takeCopy(item.zbId));
}
