#pragma once

#include <string>

class GetDateAndTime {
public:
    /// The stamp of a save: "2031.7.5  09:03:00".
    static std::string init();
};
