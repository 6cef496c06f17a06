#pragma once

#include "game/Common.h"

/// A confirm dialog.
class Tips : public Clip {
public:
    enum Mode {
        EndTurn,      ///< 回合终了
        AutoBattle,   ///< 自动作战
        QuitStage,    ///< 退出关卡
        Withdraw,     ///< 安全撤离
        BackToTitle,  ///< 回主菜单
        Guide,        ///< 攻略交流: only informs.
    };

    explicit Tips(Mode mode);

private:
    void mouseUp();
    void confirm() const;

    Mode mode_;
};
