/*
 * Keeps three texts for a character and lists them for the whole cast.
 */
#pragma once

#include <string>
#include <vector>

struct Profile {
    std::string profile;
    std::string personality;
    std::string origin;
};

/// The characters' profiles.
class RWJJ {
public:
    static std::vector<Profile> init();
};
