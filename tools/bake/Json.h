#pragma once

#include <nlohmann/json.hpp>

#include "bake/Sources.h"

namespace bake {

using Json = nlohmann::json;

/// Allows comments. Throws AssetError.
inline Json parseJson(const fs::path& file, std::string_view text) {
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        throw AssetError(file, lineAt(text, error.byte), error.what());
    }
}

}  // namespace bake
