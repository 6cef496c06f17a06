/*
 * Gathers the profile part of each character text, in the order of that list.
 */
#include "game/rws/RWJJ.h"

#include "game/rws/CharacterText.h"

std::vector<Profile> RWJJ::init() {
    std::vector<Profile> profiles;
    for (const CharacterText& text : CharacterText::all()) profiles.push_back(text.profile);
    return profiles;
}
