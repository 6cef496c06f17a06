#pragma once

#include <ostream>

#include "game/Cell.h"

/// How a failed test shows a cell. Every file that compares cells must see it.
inline void PrintTo(Cell cell, std::ostream* out) { *out << cell.row << ',' << cell.col; }
