#pragma once

#include <filesystem>
#include <optional>
#include <string>

std::optional<std::string> readWholeFile(const std::filesystem::path& file);

/// The folder of the running program, where its package lies.
std::filesystem::path programFolder();

/// Ends the program with one line and a failing status.
[[noreturn]] void giveUp(std::string_view why);

/// Gives up when the file is missing or damaged, and later when one of its entries is.
void mountPackage(const std::filesystem::path& file);
