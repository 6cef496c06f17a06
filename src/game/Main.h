#pragma once

#include "game/Common.h"
#include "game/Side.h"
#include "game/maps/Camera.h"
#include "game/maps/Terrain.h"

class Arrow;
class Gd;
class Plot;
class PlotMC;
class S_map;
class ZLP;
struct Area;
struct Decision;

/// Numbered in tenths: some states lie between two others.
enum BattleState {
    BattleHeld = -20,  ///< No input, no AI, no round script.
    BattleDrag = -10,
    BattleBusy = 0,  ///< A menu, window, curtain, effect or script has the input.
    BattleIdle = 10,
    BattleMoveRange = 20,  ///< Also while an AI unit walks.
    BattleWalking = 25,
    BattleTargeting = 30,
    BattleAreaPreview = 39,
    BattleForecast = 40,
    BattleCounterPick = 45,
    BattleConfirmed = 49,  ///< The fight waits for its talk.
    BattleStrike = 50,
};

/// The battle scene. Its state is static, for the windows, rules, scripts and saves that share it.
/// Its functions are spread over battle/ by topic.
class Main : public Object {
public:
    Main();

    static constexpr int ww = 800;  ///< The view.
    static constexpr int hh = 500;
    static constexpr int wh = camera::kCell;  ///< A cell.

    // The map root, whose position is the camera, and its layers from the bottom up.
    static inline Ref<Node> MC;
    static inline Ref<Node> map;  ///< The picture.
    static inline Ref<Node> xg;   ///< Effects on the ground.
    static inline Ref<Shape> dm;  ///< Fields.
    static inline Ref<Shape> wg;  ///< Grid lines.
    static inline Ref<Shape> qu;  ///< Ranges, and as children the objective marks.
    static inline Ref<Clip> xk;   ///< The cell cursor.
    static inline Ref<Node> js;   ///< Units.

    static inline Ref<S_map> s_map;  ///< The minimap.
    static inline Ref<PlotMC> plotMC;
    static inline Ref<Timer> timer;  ///< Runs the AI's units and ends phases.
    static inline Ref<Gd> gd;        ///< The curtain, while one is up.
    static inline Ref<Arrow> arrowMC;
    static inline Ref<ZLP> zlp_mc;  ///< The loot panel, while it is open.

    static inline BattleState zt = BattleBusy;
    static inline int round = 1;
    static inline SideCode turn = SidePlayer;
    static inline bool AI = true;     ///< The timer runs the acting side.
    static inline int now_mc = 0;     ///< The next unit it will run.
    static inline Ref<Rw> player;     ///< The selected or acting unit.
    static inline int moveZt = 0;     ///< Walks that it has made in this action.
    static inline bool test = false;  ///< Test mode: units never count as having acted.
    static inline bool testWin = false;
    static inline bool back = false;         ///< The player gives the stage up.
    static inline bool changePage = false;   ///< A door is being passed.
    static inline bool showWG = false;       ///< Grid lines are on.
    static inline bool mustClearQu = false;  ///< Clear the ranges on the next frame.

    static inline Units p_arr;              ///< The player's units,
    static inline Units mc_arr;             ///< enemies,
    static inline Units pp_arr;             ///< allies
    static inline Units mmc_arr;            ///< and the third force.
    static inline Units die_arr;            ///< The fallen.
    static inline std::vector<int> sp_arr;  ///< The characters exploring a dungeon.
    static inline std::vector<int> fj_arr;  ///< The weapon rows that the last `canBeat` found.

    static inline int w = 0;  ///< Columns.
    static inline int h = 0;  ///< Rows.
    static inline Grid<MapCell> mapArr;
    static inline Grid<RangeMark> md;
    static inline std::vector<FieldRow> s_dm;   ///< The active fields.
    static inline Grid<std::optional<int>> mu;  ///< The type of the field on each cell.

    static Units& side(SideCode code);
    /// The four lists in one: player, enemies, allies, third force.
    static Units everyone();
    static void clearSides();
    /// Alive and, in a dungeon, on the page that is shown.
    static bool isOnField(const Rw& unit);
    /// Who stands on a cell of the grid. May be null.
    static Rw* unitAt(Cell cell);
    /// The stage being fought.
    static Plot& plot();
    static SideCode occupant(Cell cell) { return mapArr[cell].dx.dxSide; }
    static void setOccupant(Cell cell, SideCode code) { mapArr[cell].dx.dxSide = code; }
    /// A cell's top left corner, in map pixels.
    static Point corner(Cell cell) { return {1.0 * cell.col * wh, 1.0 * cell.row * wh}; }
    static Point centre(Cell cell) { return corner(cell) + Point{wh / 2, wh / 2}; }
    /// May lie outside the grid.
    static Cell pointerCell();
    static bool pointerOnBar();
    static bool pointerOnMinimap();
    /// Idle, and the next frame has nothing left to do first: no round's script to look for, no
    /// action to end or undo. A click that comes sooner is dropped.
    static bool awaitsOrder();
    /// The player is choosing a unit, a destination or a target, and may scroll the map meanwhile.
    static bool playerIsLooking();

    /// Puts a side's units on the grid and the display, from `first` on.
    static void showMan(const Units& units, SideCode code, size_t first = 0);
    /// A unit's look for flight, water and form.
    static void showManZt(Rw& unit);
    static void showGlowFilter(Rw& unit);
    /// Centres the camera on a unit's position or a cell's corner.
    static void duiqi(Point corner);
    /// Clamps the camera. True when it had to move it.
    static bool bianJie();
    static void clearQu();
    /// Clears the acted marks.
    static void f_haveAction(const Units& units = everyone());
    /// Spreads and paints the fields of `s_dm` afresh.
    static void dm_init();
    /// Ends a unit's action: no undo, and unless in test mode it has acted.
    static void finishAction(Rw& unit);
    /// Lets go of all that the last battle left behind.
    static void forget();

private:
    // Scene.cpp: the scene's life, its frame and its curtains.
    static void beginFreshBattle();
    void f();
    static void showCursor();
    static void guideArrow();
    static bool all_haveAction();
    static void endAction();
    static void watchCurtain();
    static void turnPage();
    static void reload();
    static void finishLoad();
    static void removeBeatenEnemy();
    static void halt();
    static void endScene();

    // Grid.cpp: the map, its units and the camera.
    static void createMap();
    static void createLayers();
    static void showBar();
    static void showRound();
    static void replaceMinimap();
    static void setIndex();
    static void lookAtParty();

    // Input.cpp: the pointer.
    void mouseDown();
    void mouseUp();
    void drag();
    void endDrag();
    /// Ends a press whose release landed beyond the map.
    void letGo();
    static void clickBar();
    void explore(Cell cell);
    void clickCell(Cell cell);
    static void selectUnit(Cell cell);
    void chooseDestination(Cell cell);
    void chooseTarget(Cell cell);
    void chooseArea(Cell cell);
    static void leaveTargeting();

    // Commands.cpp: what the menu asks for, and the strikes that player and AI share.
    void carryOutCommand();
    static void beginTargeting();
    static void setFlight(bool flying);
    static void withdraw();
    static void persuade();
    void enterSmallBattle();
    void undoMove();
    static void openForecast(Rw& defender);
    static void support(Rw& target);
    static void strikeArea(std::optional<Cell> burstCentre);

    // Painting.cpp: ranges and fields. The ranges are those of `player`, and go into `md`.
    /// Also enters `BattleMoveRange`.
    static void drawMove();
    static void drawThreat();
    static void drawAttack(Direction facing);
    static void drawBurst(Cell burstCentre);
    static void showTargets(Area area);
    static Direction facingPointer();
    static void clearRangesForStrike();
    static void castField(std::optional<Cell> burstCentre);
    static void drawDm(const FieldRow& field);
    static void countFieldsDown();
    void f_dm();

    // Phases.cpp: whose turn it is, and the AI's units.
    void f_time();
    static void endPhase();
    static void endRound();
    static void beginPlayerPhase();
    void f_AI(const Units& units);
    void act(const Decision& decision);
    void attackAfterWalk();

    // Walking.cpp
    /// Starts `player` on its way, over the move range if `restricted`. False when there is none.
    bool search(Cell goal, bool restricted = true);
    void MC_play(std::vector<Cell> road);
    void goMap();
    void stepTowards(Cell next);
    static void putWalkerOn(Cell cell);
    void stopWalking();
    void arrive();
    bool isStoppedBy(Cell next) const;
    void stopInFrontOf(Cell next);
    void lookAround();

    static inline Ref<Main> running_;  ///< Outlives the scene's clip, to tidy up after it.

    bool mouseD = false;  ///< A press that may become a drag is held.
    bool pressedMinimap_ = false;
    double s_mx = 0;  ///< Where it began.
    double s_my = 0;
    BattleState s_zt = BattleIdle;  ///< The state before the drag.
    Cell dm_center;                 ///< Of the burst being previewed.
    double dm_alpha = -0.01;        ///< The step of the fields' pulse.

    Ref<Timer> roadTimer;
    std::vector<Cell> roadList;         ///< The cells of the walk, after its start.
    size_t timer_i = 0;                 ///< The one being walked to.
    static constexpr double spp = 0.5;  ///< The share of a step that one tick covers.
    double _sp = spp;                   ///< How far towards that cell the next tick leads.
    int s_px = 0;                       ///< The column and row where the walk began.
    int s_py = 0;
    SideCode s_dx3 = SideNone;  ///< The walker's code, which no cell holds during the walk.
    Ref<Rw> endMC;              ///< Whom the AI walks to attack, or the explorer has walked into.
};
