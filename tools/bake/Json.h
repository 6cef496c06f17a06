#pragma once

#include <nlohmann/json.hpp>
#include <set>

#include "bake/Sources.h"

namespace bake {

using Json = nlohmann::json;

/// Allows comments, but not a top-level name twice: the second would silently replace the first.
/// Throws AssetError.
inline Json parseJson(const fs::path& file, std::string_view text) {
    std::set<Json> names;
    const auto refuseTwins = [&](int depth, Json::parse_event_t event, const Json& name) {
        if (depth == 1 && event == Json::parse_event_t::key && !names.insert(name).second) {
            const int line = lineAt(text, text.rfind(name.dump() + ":"));
            throw AssetError(file, line, name.dump() + " is defined twice");
        }
        return true;
    };
    try {
        return Json::parse(text, refuseTwins, true, true);
    } catch (const Json::parse_error& error) {
        throw AssetError(file, lineAt(text, error.byte), error.what());
    }
}

}  // namespace bake
