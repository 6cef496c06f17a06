#pragma once

#include "game/Common.h"

struct BoxRow;

/// Tells for a moment what a unit has gained.
class GetInfo : public Clip {
public:
    /// How things stood before the unit struck.
    struct Before {
        int lv = 0;
        int exp = 0;
        int money = 0;
    };

    GetInfo();

    /// After a fight; `withDrops` lists the equipment in `ZLP::zb`.
    void info_1(Rw& unit, const Before& before, bool withDrops);
    /// After opening a box.
    void info_2(const Rw& unit, const BoxRow& box);

private:
    void addLine(std::string_view line);
    void addMaterials();
    void present();
    void close();

    bool endsStrike_ = false;  ///< The strike that opened it is still the one that runs.
};
