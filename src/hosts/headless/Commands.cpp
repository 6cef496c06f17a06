/*
 * Turns a line of text into an action on the driver or the game and answers in JSON. runCommand()
 * wraps the line in Arguments; run() takes the command's word from it and then the arguments that
 * this command needs. A failed require() throws a Refusal from any depth, and runCommand() turns
 * it into an error object, so the helpers need no error results of their own.
 */
#include "hosts/headless/Commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/rws/Rw.h"
#include "game/save/SlotJson.h"
#include "hosts/common/Files.h"
#include "hosts/headless/Driver.h"

namespace {

using Json = nlohmann::ordered_json;

// Carries the text of the error answer. It is the one type that runCommand() catches.
struct Refusal {
    std::string why;
};

void require(bool done, std::string_view otherwise) {
    if (!done) throw Refusal{std::string(otherwise)};
}

// Reads the words of a line from one stream. Each call uses up what it returns, so arguments must
// be asked for in the order in which they are typed.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string word() {
        std::string text;
        require(static_cast<bool>(words_ >> text), "an argument is missing");
        return text;
    }

    template <class T>
    T number() {
        std::istringstream digits(word());
        T value{};
        // The whole word must be used up: reading 12 reaches the end and passes, while 12x stops
        // at the x and is refused, as is 1.5 for an int.
        require(digits >> value && digits.eof(), "a number is malformed");
        return value;
    }

    Point point() {
        constexpr double kFarthest = 1e6;
        // Braces evaluate from left to right, so x is read before y. Function arguments would have
        // no such fixed order.
        const Point at{number<double>(), number<double>()};
        require(std::max(std::abs(at.x), std::abs(at.y)) <= kFarthest, "that is too far away");
        return at;
    }

    // Takes what is left of the line, inner spaces included, so a path may contain them. It stops
    // at a carriage return, which a line from CRLF input would carry at its end. Unlike word(), it
    // may come back empty.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text, '\r');
        return text;
    }

private:
    std::istringstream words_;
};

/// Whole numbers are written without a fraction.
Json tenths(int value) { return value % 10 == 0 ? Json(value / 10) : Json(value / 10.0); }

// There is no default case, so a compiler can point out a mark that is added to the enum but not
// handled here.
Json markJson(RangeMark mark) {
    switch (mark) {
        case RangeMark::Passed: return 0.5;
        case RangeMark::Reachable: return 1;
        case RangeMark::Target: return 2;
        case RangeMark::Refused: return -1;
        case RangeMark::Untouched: break;
    }
    return 0;
}

// Gives an array of rows, to be read as [row][col], with cellJson turning each cell into a value.
// A grid of 2 rows and 3 columns becomes two arrays of three.
template <class T>
Json gridJson(const Grid<T>& grid, const auto& cellJson) {
    Json rows = Json::array();
    for (int row = 0; row < grid.rows(); ++row) {
        Json& cells = rows.emplace_back(Json::array());
        for (int col = 0; col < grid.cols(); ++col) cells.push_back(cellJson(grid[{row, col}]));
    }
    return rows;
}

Json unitsJson() {
    Json units = Json::array();
    for (const auto& unit : Main::everyone()) {
        units.push_back(unitJson(*unit));
        // update() replaces a key that unitJson() has already written, so for equal names the
        // value given here wins.
        units.back().update(Json{{"id", unit->id},
                                 {"t_hp", unit->t_hp},
                                 {"t_mp", unit->t_mp},
                                 {"t_jsp", unit->t_jsp},
                                 {"mz", unit->mz},
                                 {"hb", unit->hb},
                                 {"fy", unit->fy},
                                 {"md", unit->md},
                                 {"speed", unit->speed}});
    }
    return units;
}

/// The music that plays now, at the volume that the sound device was last given; null for none.
Json musicJson() {
    const auto music = platform::streamedSound();
    if (!music) return nullptr;
    return {{"asset", music->name}, {"volume", music->volume}};
}

Json stateJson(Driver& driver) {
    // Main::zt is divided by ten on its way out: a value of 20 would be written as 2, and 25 as
    // 2.5.
    Json state{{"scene", Game::zt},           {"battle", tenths(Main::zt)},
               {"script", PlotMC::zt},        {"turn", Main::turn},
               {"round", Main::round},        {"AI", Main::AI},
               {"open", Driver::open()},      {"talk", Driver::talk()},
               {"texts", Driver::texts()},    {"sounds", driver.takeSounds()},
               {"live", Object::liveCount()}, {"music", musicJson()}};
    // Outside a battle these three keys are absent rather than empty, so a reader has to allow for
    // that.
    if (Game::zt == SceneBattle) {
        state["map"] = gridJson(Main::mapArr, [](const MapCell& cell) { return cell.terrain; });
        state["marks"] = gridJson(Main::md, markJson);
        state["units"] = unitsJson();
    }
    return state;
}

// Passes the file's text to the game as a slot-arrived event, so it takes the path of
// Game::portalEvents() instead of being stored directly.
void deliverCloudSlot(int index, const std::string& file) {
    const auto json = readWholeFile(file);
    require(json.has_value(), "the file cannot be read");
    Game::portalEvents({std::string(PortalEvent::kSlotArrived), PortalEvent::Slot{index, *json}});
}

/// Shows any clip above the game, in place of the last one shown so; "none" shows none.
void preview(Arguments& arguments) {
    // The old preview goes before the new name is checked, so a refused name leaves none on show.
    // The point is also read before the clip is made, so a malformed one adds nothing.
    if (Node* old = platform::display().find("preview")) old->dismiss();
    const auto name = arguments.word();
    if (name == "none") return;
    require(platform::package().find("clip/" + name).has_value(), "there is no such clip");
    const Point at = arguments.point();
    const auto clip = make<Clip>(name);
    clip->name = "preview";
    clip->moveTo(at);
    platform::display().add(clip);
    // The frame is optional: atoi() gives 0 for an empty rest, and show() is then not called.
    if (const int frame = std::atoi(arguments.rest().c_str())) clip->show(frame);
}

// Commands that answer with data return at once; the others fall through to the common ok at the
// end, which they reach only if no require() has thrown.
Json run(Driver& driver, Arguments arguments) {
    const auto command = arguments.word();
    if (command == "state") return stateJson(driver);
    if (command == "slot") return Json::parse(Game::sl->currentSlotJson());
    if (command == "cloudSlot") return Json::parse(Game::sl->cloudSlotJson());
    if (command == "where") {
        const Node* node = Driver::find(arguments.word());
        require(node, "nothing of that name is shown");
        return {{"x", Driver::centreOf(*node).x}, {"y", Driver::centreOf(*node).y}};
    }
    if (command == "frames") {
        const int count = arguments.number<int>();
        require(count >= 0, "time runs forwards");
        driver.frames(count);
    } else if (command == "move") {
        driver.move(arguments.point());
    } else if (command == "press") {
        driver.press(arguments.point());
    } else if (command == "release") {
        driver.release(arguments.point());
    } else if (command == "click") {
        driver.click(arguments.point());
    } else if (command == "tap") {
        require(driver.tap(arguments.word()), "nothing of that name is shown");
    } else if (command == "cell") {
        const Cell cell{arguments.number<int>(), arguments.number<int>()};
        require(driver.cell(cell), "there is no such cell");
    } else if (command == "type") {
        // The path is read in a statement of its own, because two reads within one argument list
        // could run in either order and swap path and text.
        const auto path = arguments.word();
        require(driver.type(path, arguments.rest()), "no input field of that name is shown");
    } else if (command == "cloud") {
        const int index = arguments.number<int>();
        deliverCloudSlot(index, arguments.rest());
    } else if (command == "shot") {
        // Two separate refusals tell a lack of graphics from a file that cannot be written.
        require(driver.offscreen(), "there are no usable graphics");
        require(driver.shot(arguments.rest()), "the file cannot be written");
    } else if (command == "preview") {
        preview(arguments);
    } else {
        throw Refusal{"unknown command"};
    }
    return {{"ok", true}};
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    Json answer;
    try {
        // Arguments are read inside the try block, so even an empty line gets an answer: that an
        // argument is missing.
        answer = run(driver, Arguments(line));
    } catch (const Refusal& refusal) {
        answer = {{"error", refusal.why}};
    }
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
