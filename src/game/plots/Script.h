#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/rws/Orders.h"

/// What wins and what loses a stage, in words.
struct Objective {
    std::vector<std::string> win;
    std::vector<std::string> lose;
};

/// The kinds of line that a script is made of. docs/assets.md says how they are written.
namespace script {

// Narrations that do something.
inline constexpr std::string_view kWon = "通关";
inline constexpr std::string_view kLost = "作战失败";
inline constexpr std::string_view kReport = "显示战报";
inline constexpr std::string_view kMarch = "显示地图动画";

struct Speech {
    int speaker = 0;  ///< A character.
    std::string text;
};
struct Narration {
    std::string text;
};
struct Hide {};

// Instant: the next line shows in the same step.
struct Sound {
    std::string key;
};
struct Music {
    std::string key;
};
struct LookAtCell {
    Cell cell;
};
struct LookAtUnit {
    SideCode side{};
    int index = 0;
};
struct ChangeAi {
    std::optional<SideCode> side;  ///< None: every side.
    std::optional<int> group;      ///< None: every group.
    AiOverride orders;
};

struct Background {
    std::string label;
    bool hidesBox = false;
};
struct Select {
    std::array<std::string, 4> choices;  ///< An empty one is not offered.
};
struct AddMan {
    std::vector<int> groups;
};
struct SubMan {
    SideCode side{};
    std::optional<std::vector<int>> indexes;  ///< None: the whole side.
    bool die = false;                         ///< They count as fallen.
};
/// The player places the party of a small battle.
struct SetWeiZi {};
struct DrawQu {
    std::vector<Cell> cells;
    std::string caption;
};
struct Aim {
    Objective objective;
};
/// The deployment list.
struct ShowList {};

}  // namespace script

using ScriptLine =
    std::variant<script::Speech, script::Narration, script::Hide, script::Sound, script::Music,
                 script::LookAtCell, script::LookAtUnit, script::ChangeAi, script::Background,
                 script::Select, script::AddMan, script::SubMan, script::SetWeiZi, script::DrawQu,
                 script::Aim, script::ShowList>;
using Script = std::vector<ScriptLine>;

namespace script {

bool isInstant(const ScriptLine& line);
bool isToken(const ScriptLine& line, std::string_view token);

// What the talk box shows for them.
std::string boxText(const Speech& speech);
std::string boxText(const Narration& narration);

}  // namespace script

/// One file of assets/story/.
struct Story {
    /// A further test of each line, given with its number in the file.
    using Check = std::function<void(const ScriptLine& line, int number)>;

    std::string title;
    std::map<std::string, Script, std::less<>> sections;  ///< "before", "round 1", "event 0" …

    /// Throws platform::SourceError.
    static Story parse(std::string_view text, const Check& check = {});
};
