#pragma once

#include <filesystem>

#include "platform/Host.h"

/// Keeps each text as NAME.json in a folder, which it makes when it first writes.
class FileStorage : public platform::Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view text) override;
    void setAside(std::string_view name) override;

private:
    std::filesystem::path fileOf(std::string_view name) const;

    std::filesystem::path folder_;
    bool mustNotWrite_ = false;  ///< A file that could not be read is still in the way.
};
