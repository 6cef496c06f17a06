#pragma once

#include <map>

#include "GameTest.h"
#include "playthrough/Planner.h"

/// Plays the game as it is shipped, without the debug controls. It reads the game's state to
/// decide, but acts only with the mouse. What it cannot do throws, which fails the test.
class ScriptedPlayer : public GameTest {
protected:
    explicit ScriptedPlayer(std::uint64_t seed = 1);

    enum class Outcome { Won, Lost };

    /// Plays the battle that is on until its scene, or a dungeon's small battle, is over.
    Outcome fight();
    /// Plays on until the player may give an order, or the battle is over. False in that case.
    bool untilMove();
    /// Gives orders to every unit that has not acted. False when that ends the battle.
    bool orderEveryone();

    /// Spends the money on the strongest weapons, and hands out the equipment in storage.
    void outfit();
    /// Opens every box of the dungeon, fighting the guards in the way, and leaves by an exit.
    void emptyDungeon();
    /// The fewest objects alive while a scene is left alone; its glitter comes and goes.
    int liveAtRest();
    /// Picks the open menu's row of that name, and counts the deed.
    void command(std::string_view label);

    int autoBattleEvery = 0;           ///< Hands over every round whose number this divides.
    std::map<std::string, int> deeds;  ///< How often it has done each thing.

private:
    // Battle.cpp
    void step();
    void answerAttack();
    void placeParty();
    void takeTurn(Rw& unit);
    void castSkill(const Rw& unit, const Cast& skill);
    void carryOut(const Rw& unit, const Order& order);
    void fire(const Rw& unit, const Order& order);

    // Dungeon.cpp
    void walk(const std::vector<Cell>& road);

    // ScriptedPlayer.cpp
    void openMember(int tab, int position);
    void upgradeWeapon(int position);
    void equip(int position);

    /// Lies directly on one of the three layers; much quicker to tell than `shown`.
    static bool isOpen(std::string_view window);
    /// At rest, the cells' occupant codes are exactly those of the units on the field.
    static void checkOccupants();

    int quietRounds_ = 0;
};
