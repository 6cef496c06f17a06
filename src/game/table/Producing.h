#pragma once

#include "game/Common.h"

struct EquipmentRow;

/// The progress of a craft. It is only a show: the item is in the storage already.
class Producing : public Clip {
public:
    explicit Producing(const EquipmentRow& item);

private:
    void grow();

    int progress_ = 0;  ///< The bar's width.
};
