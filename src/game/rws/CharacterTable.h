#pragma once

#include <vector>

#include "game/rws/Skills.h"
#include "game/rws/WeaponRow.h"

// What each character is at level 1. The leader, character 0, has a row for each job instead.

/// Indexes `Rw::jobName`.
enum Job { Warrior, Archer, Wizard, Guardian, Priest, Monster };

/// Every field is explained at its namesake in `Rw`.
struct CharacterRow {
    struct SpecialLevels {
        int dlg, heihua, didang, zyj, yj, fenshen, xishou, dixiao;
    };

    int index;
    Job job;
    int boss;
    int b_speed;
    bool canFly;
    int ll, zl, mj;
    double mjj;
    int tl;
    SpecialLevels special;
};

const CharacterRow& characterRow(int character);
std::vector<SkillSlot> characterSkills(int character);
/// Fully loaded, without upgrades and not yet sorted.
std::vector<WeaponRow> characterWeapons(int character, int form);

const CharacterRow& leaderRow(int job);
std::vector<SkillSlot> leaderSkills(int job);
std::vector<WeaponRow> leaderWeapons(int job);
