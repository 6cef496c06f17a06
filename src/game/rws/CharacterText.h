#pragma once

#include <string>
#include <vector>

#include "game/rws/RWJJ.h"

/// A character's words, from assets/story/characters.json.
struct CharacterText {
    std::string id;
    std::vector<std::string> t_zd, t_hb, t_lh, t_mh, t_hh, t_die;
    Profile profile;

    /// By character.
    static const std::vector<CharacterText>& all();
};
