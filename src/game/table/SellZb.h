#pragma once

#include "game/Common.h"

/// Offers to sell an item of the storage.
class SellZb : public Clip {
public:
    explicit SellZb(int position);

private:
    void mouseUp();
    void sell() const;

    int num;  ///< The item's position in the storage.
};
