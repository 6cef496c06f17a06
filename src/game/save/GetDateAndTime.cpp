/*
 * Writes the local time as a save's stamp, padding only the clock's parts to two digits.
 */
#include "game/save/GetDateAndTime.h"

#include "game/Common.h"

std::string GetDateAndTime::init() {
    const std::tm now = platform::localTime();
    const auto twoDigits = [](int value) { return cat(value / 10, value % 10); };
    // tm_year counts from 1900 and tm_mon from 0.
    return cat(now.tm_year + 1900, ".", now.tm_mon + 1, ".", now.tm_mday, "  ",
               twoDigits(now.tm_hour), ":", twoDigits(now.tm_min), ":", twoDigits(now.tm_sec));
}
