// What each kind of script line does.

#include "game/Game.h"
#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/Sounds.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/script/PartyPlacement.h"
#include "game/table/AimMC.h"
#include "game/table/Rw_list.h"
#include "game/table/TongJi.h"
#include "game/worldMap/WorldMap.h"

// Steps to the next line and plays it. After an instant line it steps once more, so that one click
// also brings up a speech behind it: from n = -1 it ends at 1. Past the last line nothing is
// played, and n at the size of `tt` makes the frame handler end the script.
void PlotMC::showPlot() {
    // The frame handler acts on an end token; a quick second click must not step over it first.
    if (zt != ScriptWaitClick || standsOn(script::kWon) || standsOn(script::kLost)) return;
    const auto playLine = [this](const auto& line) { play(line); };
    ++n;
    const ScriptLine* line = currentLine();
    if (line && script::isInstant(*line)) {
        std::visit(playLine, *line);
        ++n;
        line = currentLine();
    }
    if (line && !script::isInstant(*line)) std::visit(playLine, *line);
}

// While the script is busy showPlot returns at once, so clicks cannot step on until the op sets
// ScriptWaitClick again, as AimMC does on its button.
void PlotMC::beginOp() {
    tf.hide();
    zt = ScriptBusy;
}

void PlotMC::play(const script::Speech& line) {
    tf.show(line);
    if (!inBattle_) return;
    if (const Rw* speaker = Plot::search_Rw(line.speaker)) Main::duiqi(speaker->position());
}

void PlotMC::play(const script::Narration& line) {
    if (line.text == script::kReport) {
        beginOp();
        make<TongJi>();
    } else if (line.text == script::kMarch) {
        march();
    } else {
        tf.show(line);
    }
}

void PlotMC::march() {
    beginOp();
    // The first march makes the map; it stays in worldMap_ until the script is dismissed, so a
    // later march goes on from there.
    if (worldMap_) {
        worldMap_->walkOn();
    } else {
        worldMap_ = make<WorldMap>();
    }
}

void PlotMC::play(const script::Hide&) { tf.hide(); }

void PlotMC::play(const script::Sound& line) { Sounds::f_sound(line.key); }

void PlotMC::play(const script::Music& line) {
    Sounds::f_bgm("clear");
    Sounds::f_bgm(line.key);
}

void PlotMC::play(const script::LookAtCell& line) {
    tf.hide();
    Main::duiqi(Main::corner(line.cell));
}

void PlotMC::play(const script::LookAtUnit& line) {
    tf.hide();
    for (const auto& unit : Main::side(line.side)) {
        if (unit->index == line.index) Main::duiqi(unit->position());
    }
}

void PlotMC::play(const script::ChangeAi& line) {
    // No side means everyone, and no group means every unit on the chosen side.
    for (const auto& unit : line.side ? Main::side(*line.side) : Main::everyone()) {
        if (!line.group || unit->group == *line.group) unit->obey(line.orders);
    }
}

void PlotMC::play(const script::Background& line) {
    Game::MC->clip("bg").show(line.label);
    if (line.hidesBox) tf.hide();
}

void PlotMC::play(const script::Select& line) {
    tf.offer(line);
    // showPlot does nothing in this state. A click on a choice goes through choose, which sets n
    // back to -1, and the same click then plays the first line of what follows.
    zt = ScriptChoice;
}

void PlotMC::play(const script::AddMan& line) {
    beginOp();
    _plot->addMan(line.groups);
}

void PlotMC::play(const script::SubMan& line) {
    tf.hide();
    const Units& units = Main::side(line.side);
    if (units.empty()) return;
    _plot->subMan(line.side, line.indexes);
    if (!line.die) return;
    for (const int character : line.indexes.value_or(Plot::charactersOf(units))) {
        // changeMan also looks in die_arr, so a character who falls here can still join the party.
        if (Rw* unit = Plot::search_Rw(character, units)) Main::die_arr.push_back(unit);
    }
}

void PlotMC::play(const script::SetWeiZi&) {
    tf.hide();
    zt = ScriptPlacing;
    placement_ = make<PartyPlacement>([this] {
        zt = ScriptWaitClick;
        // After the last line this steps past the end, so the script ends without another click.
        if (n + 1 == std::ssize(_plot->tt)) ++n;
    });
}

void PlotMC::play(const script::DrawQu& line) {
    beginOp();
    // Comes after beginOp, which hides the box.
    if (!line.caption.empty()) tf.showCaption(line.caption);
    _plot->drawQu(line.cells);
}

void PlotMC::play(const script::Aim& line) {
    beginOp();
    Plot::t_aim = line.objective;
    make<AimMC>(line.objective);
    Main::qu->removeChildren();
}

void PlotMC::play(const script::ShowList&) {
    beginOp();
    make<Rw_list>(*_plot);
}
