#pragma once

#include "game/Common.h"

/// The curtain. It covers the view, does its mode's work at the label "change", and is gone after
/// 60 frames.
class Gd : public Clip {
public:
    enum Mode {
        Phase,         ///< 一般: between phases; changes the music.
        LoadInBattle,  ///< 战场中读取游戏
        NewPage,       ///< 进入新场景: through a dungeon's door.
        Load,          ///< 读取游戏: from the title.
        SideStage,     ///< 副本关卡
        SmallBattle,   ///< 进入小战场
    };

    explicit Gd(Mode mode = Phase);

private:
    void change();
    void finish();

    Mode mode_;
};
