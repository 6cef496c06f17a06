/*
 * Loads the characters' words from a JSON file and keeps them for the rest of the run. Place in
 * the file decides whose words they are, since users look them up by character number; the `id`
 * inside an entry is not checked against it.
 */
#include "game/rws/CharacterText.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/rws/Rw.h"
#include "platform/Runtime.h"

namespace {

/// Throws over a missing key or a value of the wrong type.
CharacterText readCharacter(const nlohmann::json& entry) {
    const auto text = [&](const char* key) { return entry.at(key).get<std::string>(); };
    const auto lines = [&](const char* key) {
        return entry.at(key).get<std::vector<std::string>>();
    };
    return {
        .id = text("id"),
        .t_zd = lines("t_zd"),
        .t_hb = lines("t_hb"),
        .t_lh = lines("t_lh"),
        .t_mh = lines("t_mh"),
        .t_hh = lines("t_hh"),
        .t_die = lines("t_die"),
        .profile = {text("profile"), text("personality"), text("origin")},
    };
}

std::vector<CharacterText> readCharacters(std::string_view file) {
    std::vector<CharacterText> characters;
    for (const auto& entry : nlohmann::json::parse(file))
        characters.push_back(readCharacter(entry));
    // A surplus entry is refused as well as a missing one.
    if (characters.size() != Rw::kCharacters) throw std::runtime_error("a character is missing");
    return characters;
}

}  // namespace

const std::vector<CharacterText>& CharacterText::all() {
    // Read on the first call only. If the initialiser throws, the next call tries again.
    static const std::vector<CharacterText> characters =
        platform::package().read("story/characters.json", readCharacters);
    return characters;
}
