#pragma once

#include <string>

class Driver;

/// Carries out one line of `drive`'s input and answers with one line of JSON.
std::string runCommand(Driver& driver, const std::string& line);
