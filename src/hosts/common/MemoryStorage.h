/*
 * Keeps texts in a map under their names, with a switch that makes writes fail and leaves the
 * earlier text in place.
 */
#pragma once

#include <map>

#include "platform/Host.h"
#include "platform/Strings.h"

/// A store that lasts as long as the program.
class MemoryStorage : public platform::Storage {
public:
    // The transparent comparison lets find() take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    bool failWrites = false;

    std::optional<std::string> read(std::string_view name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }

    bool write(std::string_view name, std::string_view text) override {
        if (!failWrites) texts[std::string(name)] = text;
        return !failWrites;
    }

    void setAside(std::string_view name) override {
        // Taking the node out allows its key to change without copying the text.
        auto text = texts.extract(std::string(name));
        text.key() += ".damaged";
        texts.insert(std::move(text));
    }
};
