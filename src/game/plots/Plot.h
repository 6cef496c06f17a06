#pragma once

#include <set>
#include <variant>

#include "game/Common.h"
#include "game/Game.h"
#include "game/maps/MapFile.h"
#include "game/plots/Script.h"
#include "game/rws/Orders.h"

struct ManStats {
    int level = 1;  ///< Like `weaponLevel`, only for a unit that is not from the roster.
    int dq = 100;
    int weaponLevel = 0;
    bool landed = false;  ///< A flier starts on the ground.
};

/// One unit that a stage places.
struct ManRow {
    SideCode manSide = SideEnemy;
    int manUnit = 0;  ///< The character.
    ManStats manStats;
    Cell cell;
    AiOverride manAi;
    std::optional<std::array<int, 3>> manZb;  ///< Worn templates.
    std::optional<std::vector<int>> manDrops;
    std::optional<int> page;  ///< In a dungeon.
    int manHp = 100;          ///< The percentage of its HP that it keeps.
    int manMp = 100;
};
using ManGroup = std::vector<ManRow>;

/// A cell on one page of a map.
struct PagedCell {
    Cell cell;
    int page = 0;

    bool operator==(const PagedCell&) const = default;
};
using ExitCell = PagedCell;

struct BoxRow {
    Cell boxCell;
    std::optional<int> page = 0;  ///< None: on every page.
    int boxMoney = 0;
    std::optional<std::vector<int>> boxZb;  ///< Equipment templates.
    std::optional<std::vector<int>> boxCl;  ///< Materials.
    std::optional<std::vector<int>> boxDj;  ///< Items; 0 is a key.

    bool isAt(PagedCell at) const {
        return boxCell == at.cell && page.value_or(at.page) == at.page;
    }
};

struct DoorRow {
    int doorFrom = 0;  ///< Pages.
    Cell doorCell;
    int doorTo = 0;
    Cell doorArrive;
};

struct LockRow {
    PagedCell lockCell;
    int lockNeed = 0;  ///< Keys to have found; they are not spent.
    bool lockOpen = false;
};

/// Two parties, each a side or a character, whose first fight begins with a talk.
using ZdqdhPair = std::array<std::variant<SideCode, int>, 2>;

/// A persuasion that one character can try on another.
struct ShuodeRow {
    int target = 0;
    bool used = false;
    int talker = 0;
};

enum class TimeOfDay { Day, Dusk, Night };

/// By stage number: the events, or rounds, whose scripts have played.
using DoneMarks = std::array<std::set<int>, Game::totalStage + 1>;

/// A stage: its map, units and boxes, and the hooks that fill its script queue. An object is built
/// for every scene and every load, so whatever must last lives in the statics.
class Plot : public Object {
public:
    static constexpr int NoEvent = -1;
    static constexpr int kNobody = -1;
    static constexpr int kKeyItem = 0;
    static constexpr size_t kGroups = 10;      ///< Only the wave challenge has another number.
    static constexpr int kDeploySlots = 3;     ///< The group that holds the deployment places.
    static constexpr int kWaveChallenge = 11;  ///< Its side-stage slot.

    /// The running stage's own note: nothing, a number or a list.
    static inline std::variant<std::monostate, int, std::vector<int>> re;
    static inline int aim = NoEvent;  ///< The latest event.
    static inline Objective t_aim;
    static inline DoneMarks aim_done, round_done;          ///< Of story stages,
    static inline DoneMarks FB_aim_done, FB_round_done;    ///< side stages
    static inline DoneMarks XZC_aim_done, XZC_round_done;  ///< and small battles.
    static inline std::optional<DoorRow> nowDoor;          ///< Being passed.
    static inline bool XZC_win = false;                    ///< A small battle has just been won.
    static inline std::vector<std::string> id;             ///< Speakers' names, by character.
    static inline int t_page = 1;
    static inline int nowPage = 0;
    static inline bool leave = false;  ///< The party asks to withdraw.
    static inline std::vector<ShuodeRow> shuode;
    static inline int nowShuode = kNobody;  ///< The character just talked to.
    static inline int em_lv = 1;            ///< The wave challenge's level
    static inline int em_rcq = 0;           ///< and tickets.

    /// Resets the statics for a new campaign.
    static void init();
    /// Makes a stage by its class name: "plots.Plot3", "plots.FB_Plot2", "plots.XZC_Plot4".
    static Ref<Plot> create(std::string_view className);
    static bool exists(std::string_view className);
    static bool inWaveChallenge() { return Game::fb && Game::gameStage == kWaveChallenge; }
    /// The map file and picture of a story stage.
    static std::string storyMapName(int stage);
    /// The unit of that character in the list or, without one, on the field. May be null.
    static Rw* search_Rw(int index, const Units& units);
    static Rw* search_Rw(int index);
    static std::vector<int> charactersOf(const Units& units);

    int index = 0;
    std::string plotName;
    SideCode firstTurn = SideAlly;
    int maxRw = 0;  ///< The deployment limit; 0 for a stage without a list.
    TimeOfDay tianQi = TimeOfDay::Day;
    int t_box = 0;  ///< Boxes at the start.
    int key = 0;    ///< Keys found.
    Script tt;      ///< The script queue.
    std::vector<ZdqdhPair> zdqdh;
    TerrainGrid map;           ///< Of the current page.
    std::vector<Cell> chests;  ///< Painted on the current page, opened or not.
    std::vector<ManGroup> man = std::vector<ManGroup>(kGroups);
    std::vector<DoorRow> door;
    std::vector<BoxRow> box;  ///< Unopened.
    std::vector<ExitCell> exit;
    std::array<int, 4> gcl{};  ///< Cumulative chances of each material among the drops.
    std::vector<LockRow> lock;

    /// The map file and picture of the current page: "Map4", "FB_Map2_1".
    virtual std::string mapName() const;

    // Hooks.
    /// Reads `map` and `chests` from the map file and, unless a page is being changed, fills `man`.
    void getMap();
    virtual void setBox() {}
    virtual void setLock() {}
    /// Places the groups that stand on the field from the start, with anyone else whom the battle
    /// begins with. A load skips it, since the slot holds them all.
    virtual void getMan() {}
    /// Polled while the battle is idle. When an event is due it sets `aim` and answers true.
    virtual bool f_aim() { return false; }
    // These queue the story's section of the same meaning, if it has one.
    virtual void beforePlot();
    virtual void mainPlot();
    virtual void aimPlot();
    virtual void afterPlot();

    // Services. The three that take time end by setting the script player to ScriptWaitClick.
    void getMan_init(const ManGroup& group);
    void f_addMan(const ManGroup& group, size_t row, bool silent = true);
    void addMan(std::vector<int> groups);
    void subMan(SideCode side, const std::optional<std::vector<int>>& indexes = {});
    void drawQu(const std::vector<Cell>& cells);
    /// The cell is on the grid and free, and its ground bears the unit.
    static bool canStand(const Rw& unit, Cell cell);
    /// The free cell nearest to `from` on which the unit may stand.
    static std::optional<Cell> change_wz(const Rw& unit, Cell from);
    /// Appends a unit to a side's list.
    static void enlist(Rw& unit, SideCode side);
    /// Shows the unit at that position of its list, with its effect, and looks at it.
    static void showEntrance(SideCode side, size_t position);

    // These look at the cell of `Main::player`.
    std::optional<DoorRow> getDoor() const;
    bool getExit() const;
    void getBox();
    /// On the current page; may be null.
    LockRow* searchLock(Cell cell);

protected:
    /// Reads the title and scripts from assets/story/`story`.story. The stage's own constructor
    /// sets its fields, and `t_page` if it has several pages, and then calls `build`.
    Plot(int stageIndex, std::string_view story);

    /// Runs `getMap`, `setBox` and `setLock`, and counts the boxes.
    void build();
    /// The packaged map file of that name.
    static MapFile readMap(std::string_view name);
    /// Fills `man`.
    virtual void setGroups() {}
    /// Appends a section of the story to `tt`, with `numbers` in the places of its "{}".
    void queue(std::string_view section, const std::vector<int>& numbers = {});
    /// Places the groups at once, without their entrance.
    void place(std::initializer_list<int> groups);
    /// The number in `re`, or 0.
    static int notedNumber();
    /// Makes `event` the latest; true, for `f_aim` to return.
    static bool fire(int event);

private:
    void f_gcl();
    /// Queues a section that a story may leave out.
    void offer(std::string_view section);
    /// Runs `step` for 0 to `count` − 1, one a tick, and a tick later hands the script back.
    void pace(int milliseconds, size_t count, std::function<void(size_t)> step);

    Story story_;
    Ref<Timer> pacer_;
};
