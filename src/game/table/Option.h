#pragma once

#include "game/Common.h"

/// The battle's options.
class Option : public Clip {
public:
    Option();

private:
    void showSettings();
    void mouseUp();
    /// The buttons that close the panel. False when the pointer is on none of them.
    bool leadOn();
    bool on(std::string_view button) const { return pointerOn(*this, button); }
};
