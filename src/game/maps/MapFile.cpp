/*
 * Reads a map's text in one pass: header lines up to "grid", then rows of terrain symbols. Symbols
 * and row lengths are checked as they are read, which lets `terrain` convert every symbol without
 * a way to fail. Marks come before the grid, so their cells can be checked only at the end, and
 * each keeps its line number for that error.
 */
#include "game/maps/MapFile.h"

#include <sstream>

#include "platform/SourceError.h"

using platform::SourceError;

namespace {

void readHeaderLine(MapFile& map, const std::string& text, int line) {
    std::istringstream words(text);
    std::string kind;
    if (!(words >> kind) || kind.starts_with("//")) return;
    if (kind == "theme") {
        words >> map.theme;
        return;
    }
    Cell cell;
    if (!(words >> cell.row >> cell.col)) throw SourceError(line, kind + " needs a row and column");
    // Any other first word is taken as a mark of that kind; no list of kinds is checked here.
    MapFile::Mark& mark = map.marks.emplace_back(MapFile::Mark{kind, cell, line});
    std::string word;
    if (kind != "door") {
        if (words >> word) throw SourceError(line, "only a door says where it leads");
        return;
    }
    // "door 9 5 to 1" arrives on the same cell of page 1; "door 4 0 to 1 at 0 2" on (0, 2).
    MapFile::Way& way = mark.to.emplace(MapFile::Way{0, cell});
    if (!(words >> word) || word != "to" || !(words >> way.page)) {
        throw SourceError(line, "a door needs the page that it leads to");
    }
    if (!(words >> word)) return;
    if (word != "at" || !(words >> way.arrive.row >> way.arrive.col)) {
        throw SourceError(line, "a door arrives at a row and column");
    }
    if (words >> word) throw SourceError(line, "too much for a door");
}

void readRow(MapFile& map, const std::string& row, int line) {
    for (char symbol : row) {
        if (!MapFile::terrainOf(symbol)) {
            throw SourceError(line, std::string("unknown terrain symbol ") + symbol);
        }
    }
    // Equal lengths let the first row stand for the width of the whole grid.
    if (!map.rows.empty() && row.size() != map.rows[0].size()) {
        throw SourceError(line, "this row is not as long as the first");
    }
    map.rows.push_back(row);
}

}  // namespace

// `Lock` has no symbol, so no grid read from a file holds it.
std::optional<TerrainCode> MapFile::terrainOf(char symbol) {
    using enum TerrainCode;
    switch (symbol) {
        case '.':
        case ',':
        case '=': return Plain;
        case '^': return High;
        case 'T': return Tree;
        case '~': return Water;
        case '*': return Ice;
        case '+':
        case 'o': return Clutter;
        case 'X': return Obstacle;
        case '#':
        case 'i': return Barrier;
        case 'B': return Building;
        case '/': return Slope;
        case '%': return Cliff;
        case 'H': return Ladder;
        default: return std::nullopt;
    }
}

MapFile MapFile::parse(std::string_view text) {
    MapFile map;
    std::istringstream lines{std::string(text)};
    bool inGrid = false;
    int line = 0;
    for (std::string each; std::getline(lines, each);) {
        ++line;
        // Tested first, so that the word itself is read neither as a mark nor as a row.
        if (each == "grid") {
            inGrid = true;
        } else if (!inGrid) {
            readHeaderLine(map, each, line);
        } else if (!each.empty()) {
            // Comments work only in the header: here `//` would be read as two slopes.
            readRow(map, each, line);
        }
    }
    if (map.rows.empty()) throw SourceError(line, "the map has no grid");
    // Only a mark's own cell is held against this grid. The cell where a door arrives belongs to
    // another page, whose size is not known here.
    for (const auto& [kind, cell, markLine, to] : map.marks) {
        if (cell.row < 0 || cell.row >= std::ssize(map.rows) || cell.col < 0 ||
            cell.col >= std::ssize(map.rows[0])) {
            throw SourceError(markLine, kind + " lies outside the grid");
        }
    }
    return map;
}

TerrainGrid MapFile::terrain() const {
    TerrainGrid grid;
    for (const std::string& row : rows) {
        auto& codes = grid.emplace_back();
        for (char symbol : row) codes.push_back(*terrainOf(symbol));
    }
    return grid;
}
