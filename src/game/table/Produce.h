#pragma once

#include "game/Common.h"
#include "game/camp/StorageGrid.h"

struct EquipmentRow;

struct MaterialRow {
    std::string clName;
    int clCount = 0;
};

/// Crafting and the storage, and the party's materials.
class Produce : public Clip {
public:
    static inline std::array<MaterialRow, 4> cl;  ///< Wood, fur, ore, gem.
    static inline bool sell = false;              ///< An item has just been sold.

    /// No materials, for a new campaign.
    static void init() { cl = {{{"木材"}, {"毛皮"}, {"矿石"}, {"宝玉"}}}; }

    Produce();

private:
    static constexpr int kRecipeRows = 6;

    /// The template in a row of the recipe list; null past the end.
    const EquipmentRow* recipeIn(int row) const;
    Node& recipeRow(int row) const { return child(cat("list.mc", row)); }

    void f_show();
    void showList();
    void f();
    void hover();
    void mouseUp();
    void craft(const EquipmentRow& item);

    std::vector<int> p_zb;  ///< The templates that have a recipe.
    Pager recipes_{child("list"), kRecipeRows};
    StorageGrid storage_;
    Ref<Clip> producing;  ///< The progress window
    Ref<Clip> sellZb;     ///< and the sale dialog, while they are open.
};
