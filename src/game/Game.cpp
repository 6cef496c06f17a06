/*
 * Moves the game from scene to scene and resets the campaign at the title. switchTo only records
 * the wanted scene; f, which runs on the frames of STAGE, then shows that scene's frame and builds
 * its object. Clicks are handled here only during the intro, and saves arriving from the portal
 * are passed to the store.
 */
#include "game/Game.h"

#include <cstdlib>

#include "game/Main.h"
#include "game/PlotMC.h"
#include "game/SL.h"
#include "game/Setting.h"
#include "game/Sounds.h"
#include "game/Title.h"
#include "game/clips/FrameScripts.h"
#include "game/plots/Plot.h"
#include "game/rws/Rw.h"
#include "game/table/Produce.h"

// Defined here because SL and SaveSlot are only declared in the header.
std::unique_ptr<SL> Game::sl;
SaveSlot Game::ss;
SaveSlot Game::ss_mota;

namespace {

constexpr int kLastStartStage = 13;

/// The optional debug field of the title, which chooses the stage that a new game starts before.
void readStartStage(Text& field) {
    // The field keeps the keyboard beneath the prologue and the curtain, when the stage is settled.
    if (Game::qianyan || Game::sl->loaded || Game::turn) return;
    char* rest = nullptr;
    const double number = std::strtod(field.text.c_str(), &rest);
    // The whole text must be a number from 1 up to, but not including, 14. So 5 sets both stages
    // to 4 and 13.9 sets them to 12, while 14 or a word puts 1 back in the field and sets 0.
    const bool valid = *rest == '\0' && number >= 1 && number < kLastStartStage + 1;
    if (!valid) field.text = "1";
    Game::gameStage = Game::nowStage = valid ? static_cast<int>(number) - 1 : 0;
}

/// Nothing reads the last campaign's units again, but they would go on breathing behind the title.
void forgetLastCampaign() {
    Rw::t_rw.clear();
    Game::plotMC = nullptr;
    Main::forget();
}

}  // namespace

Game::Game() : Clip("Game", 0) {
    defineCurtainScripts();
    defineSceneScripts();
    defineCombatScripts();
    defineBodyScripts();
    // Comes after the script definitions, so that the first frame shown can already use them.
    show(1);
    ROOT = this;
    STAGE = &clip("mc");
    MC = &STAGE->clip("mc");
    AND = checkPlatform();
    sl = std::make_unique<SL>();
    rwjj = RWJJ::init();
    onFrame(*STAGE, f);
    onRelease(*STAGE, f_mouseUp);
    // Left until sl exists, because an arriving event uses it.
    initQuarn();
}

bool Game::checkPlatform() { return platform::version().find("AND") != std::string::npos; }

void Game::shutDown() { sl->close(); }

void Game::switchTo(Scene scene) {
    // Changes at once, while the old scene stays up until the next frame. Code that needs the
    // scene to be really there must also check that turn is false.
    zt = scene;
    turn = true;
    // The scene that is being left takes no click in the frame that remains to it.
    MC->ignoresPointer = true;
}

void Game::f() {
    Sounds::step();
    if (zt == SceneIntro && MC->atLastFrame()) {
        // The intro's music plays on.
        zt = SceneTitle;
        // Drops a pending switch, which would otherwise enter a scene a second time in this frame.
        turn = false;
        showSceneFrame();
        enterTitle();
    }
    // Cleared before the scene is entered, so that a switch requested during the entry is kept for
    // the next frame.
    if (std::exchange(turn, false)) {
        showSceneFrame();
        Sounds::f_bgm("clear");
        enterScene();
    }
}

void Game::showSceneFrame() {
    STAGE->show(zt + 1);
    // Fetched again after the frame change, since the content clip belongs to the frame. The talk
    // box went with the old content, and only a battle sets a new one.
    MC = &STAGE->clip("mc");
    MC->ignoresPointer = false;  // A scene entered again keeps its clip.
    tf = nullptr;
}

void Game::enterScene() {
    switch (zt) {
        case SceneIntro: break;
        case SceneTitle:
            enterTitle();
            Sounds::f_bgm("m_片头曲");
            break;
        case SceneStoryBefore:
        case SceneStoryAfter:
            plotMC = make<PlotMC>();
            Sounds::f_bgm("m_过场音乐");
            break;
        case SceneBattle:
            drop(qianyan);
            // Set before Main is made, so that the battle finds its talk box in place.
            tf = &MC->clip("tf");
            make<Main>();
            Sounds::getStageBGM();
            break;
        case SceneCamp:
            make<Setting>();
            Sounds::f_bgm("m_休整音乐");
            break;
    }
}

void Game::enterTitle() {
    // Runs before the title is built, so that it starts from a reset campaign.
    init();
    make<Title>();
}

void Game::init() {
    nowStage = gameStage = 0;
    nowStageName = gameStageName = "";
    money = kStartingMoney;
    t_round = t_kill = t_die = t_loaded = t_score = kill = die = score = 0;
    // Taken from the store and not zeroed, as the serial runs on across campaigns.
    num = sl->battleCount();
    forgetLastCampaign();
    Plot::init();
    Produce::init();
    all_zb = Equipment::init();
    Rw::getValue();
    if (const Node* xg = MC->find("xg")) {
        Text* field = &xg->field("t");
        // The field owns this handler, so the plain pointer lives as long as it is needed.
        field->onKeyRelease(*field, [field] { readStartStage(*field); });
    }
}

void Game::f_mouseUp() {
    if (zt != SceneIntro) return;
    const Node* start = MC->find("b_startGame");
    const Node* know = MC->find("b_know");
    // While the start button is visible it takes the click, even one that misses it, and the other
    // button is not tried.
    if (start && start->visible) {
        MC->field("t_netError").text.clear();
        if (!start->pointerOnShape()) return;
        MC->showNext();
        // Looked up after showNext, so that it is the tips clip of the new frame.
        if (AND) MC->clip("tips").show(2);
    } else if (know && know->pointerOnShape()) {
        Sounds::f_bgm("m_片头曲");
        MC->play();
    }
}

void Game::submitScore() {
    if (serviceHold) serviceHold->showRefer(t_score);
    if (openTilvoService) openTilvoService->submitScore(t_score);
}

void Game::save_Quarn() {
    if (serviceHold) serviceHold->saveData("存档", sl->cloudSlotJson());
}

void Game::load_Quarn() {
    if (serviceHold) serviceHold->getData(true, 0);
}

void Game::initQuarn() { portalEvents = saveProcess; }

void Game::saveProcess(const PortalEvent& event) {
    if (event.type != PortalEvent::kSlotArrived) return platform::warn("portal: " + event.type);
    // A slot that arrives once the store is loaded is ignored, so a late answer cannot replace
    // what is in use.
    if (event.result && !sl->loaded) sl->receiveCloudSlot(event.result->index, event.result->json);
}
