#pragma once

#include "game/Common.h"
#include "game/plots/Script.h"
#include "game/script/TalkBox.h"

class PartyPlacement;
class Plot;
class WorldMap;

enum ScriptState {
    ScriptIdle = -1,
    ScriptCheck,      ///< The scene's or the round's script is to be looked for.
    ScriptWaitClick,  ///< The next click goes on.
    ScriptBusy,       ///< An op runs; whoever finishes it sets ScriptWaitClick.
    ScriptPlacing,
    ScriptChoice,
};

/// The script player: plays a stage's scripts, tests its events and ends it. `dismiss` stops it.
/// Its functions are spread over script/ by topic.
class PlotMC : public Object {
public:
    PlotMC();

    static inline ScriptState zt = ScriptCheck;
    static inline int n = -1;            ///< The line shown last.
    static inline int select = -1;       ///< The choice just clicked, from 1.
    static inline bool b_zdqdh = false;  ///< A fight waits for its talk.

    /// A new object of the stage that `Game` names.
    static Ref<Plot> createPlot();

    /// Ends an op whose line needs no click: the line after it becomes the current one, unshown.
    static void finishAndStep();

    Ref<Plot> _plot;

    void dismiss() override;

private:
    // The flow of scripts: Flow.cpp.
    void f();
    void mouseUp();
    void check();
    void startScene();
    void checkRound();
    bool readyForEvent() const;
    void checkEvent();
    void choose(int choice);
    void endScript();
    void clearScript();
    void showCue();
    const ScriptLine* currentLine() const;
    bool standsOn(std::string_view token) const;

    // The lines: Lines.cpp.
    void showPlot();
    void play(const script::Speech& line);
    void play(const script::Narration& line);
    void play(const script::Hide& line);
    void play(const script::Sound& line);
    void play(const script::Music& line);
    void play(const script::LookAtCell& line);
    void play(const script::LookAtUnit& line);
    void play(const script::ChangeAi& line);
    void play(const script::Background& line);
    void play(const script::Select& line);
    void play(const script::AddMan& line);
    void play(const script::SubMan& line);
    void play(const script::SetWeiZi& line);
    void play(const script::DrawQu& line);
    void play(const script::Aim& line);
    void play(const script::ShowList& line);
    void beginOp();
    void march();

    // The end of a stage: Outcome.cpp.
    bool stageIsOver() const;
    void endStage();
    static void changeMan();

    const bool inBattle_;
    TalkBox tf;                ///< The scene's talk box.
    int round_;                ///< The round seen last.
    bool fightWaits_ = false;  ///< The running script has interrupted a confirmed attack.
    Ref<Clip> cue_;            ///< Asks for a click while no talk box does.
    Ref<WorldMap> worldMap_;
    Ref<PartyPlacement> placement_;
};
