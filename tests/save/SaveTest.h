#pragma once

#include "GameTest.h"
#include "game/SL.h"
#include "game/save/SlotJson.h"
#include "game/table/SL_MC.h"

using Json = nlohmann::ordered_json;

/// A game whose slots are saved, edited and loaded.
class SaveTest : public GameTest {
protected:
    /// What a save would hold now, but for its stamp.
    static Json slotNow() {
        SaveSlot slot;
        Game::sl->f_save(slot);
        slot.b_d = "now";
        return toJson(slot);
    }

    Json stored() { return Json::parse(store.texts.at("slg")); }

    /// As if the program had been started again, with the game left where it is.
    static void reopenStore() { Game::sl = std::make_unique<SL>(); }

    /// Picks a slot in the open save window and confirms.
    void confirm(int number) {
        tap(cat("SL_MC.b", number));
        tap("SL_MC.yes");
    }

    /// Hands the text over as a cloud slot and tries to load it. Returns the line that refuses it,
    /// or nothing once the load is over.
    std::string refusalOf(const std::string& text) {
        Game::sl->receiveCloudSlot(7, text);
        make<SL_MC>(SL_MC::Load);
        tap("SL_MC.b8");
        std::string refusal = "empty";
        if (game.tap("SL_MC.yes")) {
            if (!shown("SL_MC")) return untilLoaded(), "";
            refusal = textOf("SL_MC.tt");
            tap("SL_MC.no");
        }
        tap("SL_MC.back_btn");
        return refusal;
    }

    void load(const Json& slot) {
        const std::string refusal = refusalOf(slot.dump());
        if (!refusal.empty()) throw std::runtime_error("refused: " + refusal);
    }
};

/// Shows only where two slots differ.
#define EXPECT_SAME_SLOT(expected, actual) EXPECT_EQ(Json::diff(expected, actual).dump(), "[]")
