#pragma once

#include <memory>

#include "game/Common.h"
#include "game/Portal.h"
#include "game/rws/Equipment.h"
#include "game/rws/RWJJ.h"

class PlotMC;
class SL;
struct SaveSlot;

/// Each is shown on the scene clip's frame of its number plus one.
enum Scene { SceneIntro, SceneTitle, SceneStoryBefore, SceneBattle, SceneStoryAfter, SceneCamp };

/// The one object that a host makes: the scene machine, and the campaign's state.
class Game : public Clip {
public:
    Game();

    // The three layers that screens add themselves to, top first.
    static inline Ref<Clip> ROOT;
    static inline Ref<Clip> STAGE;  ///< The scene clip.
    static inline Ref<Clip> MC;     ///< The content of the scene shown; its children go with it.

    static inline Ref<Clip> tf;                      ///< The battle's talk box.
    static inline Ref<Clip> qianyan;                 ///< The prologue, while it plays.
    static std::unique_ptr<SL> sl;                   ///< The save store.
    static inline Ref<PlotMC> plotMC;                ///< The script player of a story scene.
    static inline std::vector<EquipmentRow> all_zb;  ///< The equipment templates.
    static inline std::vector<Profile> rwjj;         ///< By character.

    static inline PortalService* serviceHold = nullptr;
    static inline SisterService* openTilvoService = nullptr;
    // The portal's identifiers for this game. Hosts set them; only the portal reads them.
    static inline std::string _Quarn_function_store_id;
    static inline std::string _Quarn_function_score_id;
    static inline std::string _Quarn_function_gameList_id;
    static inline bool AND = false;  ///< Running on a phone.

    static inline Scene zt = SceneIntro;
    static inline bool turn = false;  ///< Switch to `zt` on the next frame.

    static constexpr int totalStage = 20;  ///< The highest stage number that has done marks.
    static inline int nowStage = 0;        ///< The story stage being played, or the last one won.
    static inline std::string nowStageName;
    static inline int gameStage = 0;  ///< The story stage or, with `fb`, side-stage slot in play.
    static inline std::string gameStageName;
    static constexpr int kStartingMoney = 10000;
    static inline int money = kStartingMoney;
    static inline bool fb = false;    ///< In a side stage.
    static inline bool mota = false;  ///< Exploring a dungeon.
    static inline bool xzc = false;   ///< In a dungeon's small battle.
    static SaveSlot ss;               ///< The camp as it was left; a defeat brings it back.
    static SaveSlot ss_mota;          ///< The dungeon as it was when the small battle began.

    // This battle's figures, and with t_ the campaign's totals.
    static inline int num = 0;  ///< The battle's serial among all ever begun.
    static inline int kill = 0;
    static inline int die = 0;
    static inline int score = 0;
    static inline int t_round = 0;
    static inline int t_kill = 0;
    static inline int t_die = 0;
    static inline int t_loaded = 0;
    static inline int t_score = 0;

    /// Sets `zt` and `turn`.
    static void switchTo(Scene scene);
    /// Offers `t_score` to whichever portal services there are.
    static void submitScore();

    // For hosts.
    static void setHold(PortalService* service) { serviceHold = service; }
    static void setService(SisterService* service) { openTilvoService = service; }
    static void save_Quarn();
    static void load_Quarn();
    /// Where the portal's events go. Empty until the game has started.
    static inline std::function<void(const PortalEvent&)> portalEvents;
    /// Writes the store a last time, as the program ends.
    static void shutDown();

private:
    static void initQuarn();
    static void saveProcess(const PortalEvent& event);
    static bool checkPlatform();
    static void f();
    static void f_mouseUp();
    static void showSceneFrame();
    static void enterScene();
    static void enterTitle();
    static void init();
};
