#include "game/maps/OpenChest.h"

#include <algorithm>

#include "game/Main.h"
#include "game/plots/Plot.h"

OpenChest::OpenChest(Plot& plot, Cell cell) : Picture("fx/marks/open_chest") {
    moveTo(Main::corner(cell));
    // The page is noted, because the stage turns to the next while this one is still in view.
    const auto showIfOpened = [this, plot = Ref(&plot), place = PagedCell{cell, Plot::nowPage}] {
        visible = std::none_of(plot->box.begin(), plot->box.end(),
                               [&place](const BoxRow& row) { return row.isAt(place); });
    };
    onFrame(showIfOpened);
    showIfOpened();
}
