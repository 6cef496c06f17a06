/*
 * Plays the whole game headlessly through clicks, typed text and frames, and reads its progress
 * from the static state of Game, Main and PlotMC. The scene helpers build on one another: title,
 * then new game or camp, then departure, then battle, and each takes up where the one before it
 * stops. `until` only lets frames pass, while `proceedUntil` also answers talk and windows by way
 * of `proceed`. A helper that cannot get further ends in `stuck`, whose exception describes where
 * the game stood.
 */
#include "GameTest.h"

#include "game/SL.h"
#include "game/plots/Plot.h"

namespace {

/// How long the camp's curtain takes to open.
constexpr int kCurtainFrames = 12;

// Only an unset storage is filled in, so a test that brings its own keeps it.
Driver::Options storingIn(platform::Storage& store, Driver::Options options) {
    if (!options.storage) options.storage = &store;
    return options;
}

// Names that begin with Rw are left out of the list, except the window Rw_list. The unary plus
// turns codes into integers, so that they print as numbers.
[[noreturn]] void stuck(std::string_view what) {
    std::string open;
    for (const std::string& name : Driver::open()) {
        if (!name.starts_with("Rw") || name == "Rw_list") open += " " + name;
    }
    throw std::runtime_error(cat(what, "; scene ", +Game::zt, ", battle ", +Main::zt, ", script ",
                                 +PlotMC::zt, ", turn ", +Main::turn, ", round ", Main::round,
                                 ", open:", open, ", talk: ", Driver::talk()));
}

// A path that finds nothing and one that finds another kind of node fail alike, because
// dynamic_cast gives null for both.
const Text& fieldAt(std::string_view path) {
    const auto* field = dynamic_cast<const Text*>(Driver::find(path));
    if (!field) stuck(cat("the text ", path, " is not shown"));
    return *field;
}

bool battleSceneIsUp() { return Game::zt == SceneBattle && !Game::turn; }

}  // namespace

// The callback holds `this`, so the object must stay where it is until its destructor runs.
// `Draws({0.1}, 0.9)` yields 0.1 once and 0.9 from then on, and `made_` counts both kinds.
Draws::Draws(std::initializer_list<double> draws, double then) : waiting_(draws) {
    platform::overrideRandom([this, then] {
        ++made_;
        if (waiting_.empty()) return then;
        const double draw = waiting_.front();
        waiting_.pop_front();
        return draw;
    });
}

Draws::~Draws() { platform::overrideRandom({}); }

// Builds its own map of sides from the units, then compares it with the occupant codes. The first
// disagreement ends the search.
std::string occupancyFault() {
    const auto nameOf = [](Cell cell) { return cat("cell ", cell.row, ",", cell.col); };
    Grid<SideCode> standing(Main::h, Main::w);
    for (const SideCode side : kSides) {
        for (const auto& unit : Main::side(side)) {
            if (!Main::isOnField(*unit)) continue;
            const Cell cell = unit->cell();
            if (!standing.has(cell)) return cat(unit->id, " is off the map, on ", nameOf(cell));
            // The exchange writes this unit's side and returns what stood there before, so the
            // second unit on a cell is the one reported.
            if (std::exchange(standing[cell], side) != SideNone) {
                return cat(unit->id, " shares ", nameOf(cell));
            }
        }
    }
    // Every cell is compared, not just those with units, so a code left behind on an empty cell
    // shows up too.
    for (int row = 0; row < Main::h; ++row) {
        for (int col = 0; col < Main::w; ++col) {
            const Cell cell{row, col};
            if (Main::occupant(cell) == standing[cell]) continue;
            return cat(nameOf(cell), " has the code ", +Main::occupant(cell),
                       ", its unit the side ", +standing[cell]);
        }
    }
    return "";
}

// An asset is recognised by the address of its bytes, not by their content. A copy of the same
// sound would match no name and go unrecorded.
void SoundRecorder::play(int channel, std::string_view ogg, const platform::Playback& playback) {
    for (const std::string& name : platform::package().list("sound/")) {
        if (platform::package().get("sound/" + name).data() != ogg.data()) continue;
        channels[channel] = {name, playback};
        heard.push_back(name);
    }
}

void SoundRecorder::setVolume(int channel, double volume) {
    const auto sound = channels.find(channel);
    if (sound != channels.end()) sound->second.playback.volume = volume;
}

Driver::Options GameTest::usualOptions() {
    return {.packageFolder = MISTIDE_PACKAGE_FOLDER, .debugControls = true};
}

// `store` is declared before `game`, so it exists when its address is passed on and is destroyed
// after the driver.
GameTest::GameTest(Driver::Options options) : game(storingIn(store, std::move(options))) {}

void GameTest::tap(std::string_view path) {
    if (!game.tap(path)) stuck(cat(path, " is not shown"));
}

bool GameTest::shown(std::string_view path) { return Driver::find(path) != nullptr; }

std::string GameTest::textOf(std::string_view path) { return fieldAt(path).text; }

Color GameTest::colorOf(std::string_view path) { return fieldAt(path).color; }

// The condition is tested before the first frame, so one that already holds costs no frames.
void GameTest::until(const std::function<bool()>& condition, int mostFrames) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == mostFrames) stuck("waited in vain");
        game.frames();
    }
}

void GameTest::untilShown(std::string_view path) {
    until([path] { return shown(path); });
}

// Returns at once when neither sign of a load is there, so the load must have begun before the
// call.
void GameTest::untilLoaded() {
    until([] { return !Game::sl->loaded && !shown("Gd"); });
}

void GameTest::toTitle() {
    if (Game::zt == SceneTitle) return;
    tap("b_startGame");
    tap("b_know");
    until([] { return Game::zt == SceneTitle; });
}

void GameTest::newGame(int job) {
    toTitle();
    tap("newGame");
    tap(cat("JobMC.b", job));
    tap("JobMC.ok");
    // Without a prologue there is no battle to wait for. `toCamp` relies on this early return.
    if (!Game::qianyan) return;
    clickTalk();
    clickTalk();
    until(battleSceneIsUp);
}

void GameTest::toCamp(int stagesWon, int job) {
    toTitle();
    // The field takes the stage to start with, one past those won: 3 won types 4. It has to be
    // filled in before `newGame` presses the button.
    if (!game.type("xg.t", cat(stagesWon + 1))) stuck("the title has no start-stage field");
    newGame(job);
    game.frames(kCurtainFrames);
}

void GameTest::depart() {
    const Point ok = Driver::centreOf(Game::MC->child("ok"));
    game.click(ok);
    proceedUntil(battleSceneIsUp);
}

void GameTest::toStage(int stage, int job) {
    // No camp comes before stage 1. Stage 4 goes through the camp with 3 stages won.
    if (stage == 1) return newGame(job);
    toCamp(stage - 1, job);
    depart();
}

Node& GameTest::groundPicture() {
    for (const auto& layer : Main::map->children()) {
        if (layer->className() == "MapMC") return *layer;
    }
    throw std::runtime_error("the map layer has no picture");
}

void GameTest::toBattle(int stage, int job) {
    toStage(stage, job);
    proceedUntil(playersMove);
}

void GameTest::departForSideStage(int slot) {
    tap("fb");
    tap(cat("FB.m", slot));
    tap("FB.tips.ok");
    // Plain frames are enough here, whereas `depart` has a story to click through.
    until(battleSceneIsUp);
}

void GameTest::enterSideStage(int slot) {
    departForSideStage(slot);
    proceedUntil(playersMove);
}

void GameTest::untilCampOrTitle() {
    // The condition also acts: it clicks the defeat screen away, which `proceed` does not handle.
    proceedUntil([this] {
        if (shown("GameOver")) game.click(platform::kView.centre());
        const bool there = Game::zt == SceneCamp || Game::zt == SceneTitle;
        return there && !Game::turn && !shown("GameOver");
    });
    game.frames(kCurtainFrames);
}

void GameTest::placePartyInRow(int row) {
    proceedUntil([] { return PlotMC::zt == ScriptPlacing; });
    game.frames();
    // Clicks one cell per column until the DingWei window appears. The edge is tested first, so no
    // click goes past the map.
    for (int col = 2; !shown("DingWei"); ++col) {
        if (col == Main::w || !game.cell({row, col})) stuck("the party does not fit into the row");
    }
    tap("DingWei.t1");
    proceedUntil(playersMove);
}

// Rows are numbered from 0 without gaps, so the first missing number ends the list. With no menu
// open it is empty.
GameTest::Lines GameTest::menuRows() {
    Lines rows;
    while (shown(cat("Menu.b", rows.size()))) rows.push_back(textOf(cat("Menu.b", rows.size())));
    return rows;
}

void GameTest::command(std::string_view label) {
    const Lines rows = menuRows();
    const auto row = std::find(rows.begin(), rows.end(), label);
    if (row == rows.end()) stuck(cat("no menu offers ", label));
    tap(cat("Menu.b", row - rows.begin()));
}

void GameTest::endTurn() {
    tap("b_menu.fin");
    tap("Tips.tt");
}

void GameTest::autoBattle() {
    tap("b_menu.AI");
    tap("Tips.tt");
}

Rw& GameTest::addUnit(Rw& unit, SideCode side, Cell cell) {
    unit.setCell(cell);
    Plot::enlist(unit, side);
    // The new unit is taken to be the last of its side, so this must follow `enlist`.
    Main::showMan(Main::side(side), side, Main::side(side).size() - 1);
    return unit;
}

void GameTest::moveUnit(Rw& unit, Cell cell) {
    // The old cell is cleared before the new one is set, so a move onto the unit's own cell still
    // leaves its code there.
    Main::setOccupant(unit.cell(), SideNone);
    Main::setOccupant(cell, unit.zu_name);
    unit.setCell(cell);
    unit.moveTo(Main::corner(cell));
}

void GameTest::moveBeside(Rw& unit, const Rw& other) {
    moveUnit(unit, Plot::change_wz(unit, other.cell()).value());
}

void GameTest::defeatAll(SideCode side) {
    // Walks a copy, so a death that changes the side's list cannot upset the loop.
    for (const auto& unit : Units(Main::side(side))) unit->f_die();
}

bool GameTest::playersMove() {
    return battleSceneIsUp() && Main::zt == BattleIdle && !Main::AI && !Main::gd &&
           PlotMC::zt == ScriptIdle;
}

void GameTest::deployEveryone() {
    constexpr int kRowsOnPage = 8;
    // The page turns before each row whose index is a multiple of 8: unit 8 is reached by one turn
    // and then b0.
    for (size_t listed = 0; listed < Rw::t_rw.size(); ++listed) {
        if (listed > 0 && listed % kRowsOnPage == 0) tap("Rw_list.b_down");
        tap(cat("Rw_list.b", listed % kRowsOnPage));
    }
    tap("Rw_list.ok");
}

void GameTest::proceed() {
    const bool inStory = Game::zt == SceneStoryBefore || Game::zt == SceneStoryAfter;
    if (Game::zt == SceneBattle) {
        // Looking only where these windows lie keeps long battles quick.
        for (const Node* layer : {Game::STAGE.get(), Game::MC.get()}) {
            // Each answered window ends the step, because a tap may change the very list being
            // walked.
            for (const auto& window : layer->children()) {
                const std::string_view name = window->className();
                if (name == "Rw_list") return deployEveryone();
                if (name == "AimMC") return tap("AimMC.back");
                if (name == "TongJi") return tap("TongJi.ok");
                if (name == "ZLP") return tap("ZLP.ok");
                // On the player's own turn the forecast is left to the test. If its button cannot
                // be tapped yet, the search goes on and a frame may run instead.
                if (name == "DzWindow" && Main::turn != SidePlayer && game.tap("DzWindow.b_ok"))
                    return;
            }
        }
    }
    if ((inStory || Game::zt == SceneBattle) && PlotMC::zt == ScriptWaitClick) {
        return clickTalk();
    }
    game.frames();
}

void GameTest::proceedUntil(const std::function<bool()>& condition, int mostSteps) {
    for (int step = 0; !condition(); ++step) {
        if (step == mostSteps) stuck("played on in vain");
        proceed();
    }
}
