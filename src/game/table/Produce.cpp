#include "game/table/Produce.h"

#include "game/Game.h"
#include "game/ShowInfo.h"
#include "game/rws/Rw.h"
#include "game/table/Producing.h"
#include "game/table/SellZb.h"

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

void showRecipe(Node& row, const EquipmentRow& item) {
    const Recipe& recipe = *item.zbRecipe;
    ShowInfo::showZbCell(row.child("pic"), &item);
    showNeed(row.field("money"), cat(item.zbName, "  费用 ", recipe.money),
             Game::money >= recipe.money);
    row.child("btn").alpha = canPay(recipe) ? 1 : kFadedAlpha;

    int slot = 0;
    for (int material = 0; material < kMaterials; ++material) {
        const int needed = recipe.materials[material];
        if (needed == 0) continue;
        row.clip(cat("cl", slot)).show(material + 2);
        showNeed(row.field(cat("t", slot)), cat(needed), hasEnough(recipe, material));
        ++slot;
    }
    for (; slot < kMaterials; ++slot) {
        row.clip(cat("cl", slot)).show(1);
        row.field(cat("t", slot)).text.clear();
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

Produce::Produce() : Clip("Produce"), storage_(child("ck"), kFadedAlpha) {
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
    const int position = recipes_.top() + row;
    return position < recipeCount() ? &Game::all_zb.at(p_zb[position]) : nullptr;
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
    recipes_.show(child("list"), recipeCount());
    for (int row = 0; row < kRecipeRows; ++row) {
        const EquipmentRow* item = recipeIn(row);
        recipeRow(row).visible = item != nullptr;
        if (item) showRecipe(recipeRow(row), *item);
    }
}

void Produce::f() {
    if (hasClosed(producing_)) f_show();
    if (hasClosed(sellZb_) && std::exchange(sell, false)) {
        f_show();
        ShowInfo::clearZbInfo(child("zb_info"));
    }
    if (!producing_ && !sellZb_) hover();
}

void Produce::hover() {
    Node& about = child("zb_info");
    if (storage_.pointerOnCells()) {
        if (const auto position = storage_.pointedItem()) {
            ShowInfo::showZbInfo(about, Rw::t_zb[*position], true);
        }
    } else if (child("list").pointerInBox()) {
        for (int row = 0; row < kRecipeRows; ++row) {
            if (recipeRow(row).pointerInBox()) ShowInfo::showZbInfo(about, *recipeIn(row), false);
        }
    } else {
        ShowInfo::clearZbInfo(about);
        for (int material = 0; material < kMaterials; ++material) {
            if (child(cat("cl", material)).pointerInBox()) describeMaterial(about, cl[material]);
        }
    }
}

void Produce::mouseUp() {
    if (producing_ || sellZb_) return;
    if (child("back").pointerInBox()) return dismiss();
    if (recipes_.click(child("list"), recipeCount())) return showList();
    if (storage_.click()) return;
    for (int row = 0; row < kRecipeRows; ++row) {
        if (recipeRow(row).child("btn").pointerInBox() && canPay(*recipeIn(row)->zbRecipe)) {
            return craft(*recipeIn(row));
        }
    }
    if (const auto position = storage_.pointedItem()) sellZb_ = make<SellZb>(*position);
}

void Produce::craft(const EquipmentRow& item) {
    for (int material = 0; material < kMaterials; ++material) {
        cl[material].clCount -= item.zbRecipe->materials[material];
    }
    Game::money -= item.zbRecipe->money;
    const bool startsAPage = !Rw::t_zb.empty() && Rw::t_zb.size() % StorageGrid::kCells == 0;
    if (startsAPage) ++storage_.pager.page;
    producing_ = make<Producing>(Equipment::takeCopy(item.zbId));
}
