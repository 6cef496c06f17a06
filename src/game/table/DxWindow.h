#pragma once

#include "game/Common.h"

/// Describes the ground while the button is held on the map.
class DxWindow : public Clip {
public:
    explicit DxWindow(Cell pressed);

private:
    void showTerrain(Cell cell);
    void showField(int type);
    void follow();
};
