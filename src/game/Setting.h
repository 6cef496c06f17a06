#pragma once

#include "game/Common.h"
#include "game/camp/Outfitter.h"
#include "game/table/Pager.h"

/// The camp: drives the clips of its scene.
class Setting : public Object {
public:
    Setting();

private:
    static constexpr int kRosterRows = 10;

    enum Tab { InfoTab = 1, WeaponTab, EquipmentTab };
    enum State { Listing, Informing, PickingWeapon, Upgrading, Equipping };

    bool on(std::string_view button) const { return pointerOn(scene_, button); }
    void showHeadlines();
    void f();
    void mouseUp();
    void clickPanel();
    void selectTab(Tab tab);

    // The panel's pages.
    void turnPanel(std::string_view page);
    void showList();
    /// Null for an empty row.
    Rw* memberIn(int row) const;
    void clickList();
    void pick(Rw& unit);
    void showStatus();
    void toggleWeapons();
    void showWeapons();
    /// Among the rows that can be upgraded.
    std::optional<int> pointedWeapon() const;
    void openUpgrade(int row);
    void clickUpgrade();

    void leave();
    static void depart();

    Clip& scene_;  ///< Outlives this object, which lives with it.
    Clip& info_;   ///< The panel.
    State zt = Listing;
    Tab s = InfoTab;
    Ref<Rw> pl;  ///< The unit picked from the list.
    Pager roster_{info_, kRosterRows};
    std::optional<Outfitter> outfitter_;  ///< While equipping.
};
