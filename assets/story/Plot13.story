// Stage 13: a bare arena that the campaign never starts.

[before]
> 欢迎来到游戏的世界。
> 游戏正式开始！

[round 1]
showList Rw_list
aim 击败全部敌人。 / 我方全灭。

// Won.
[event 1]
> 战斗胜利！
> 通关

// Lost.
[event 2]
> 战斗失败……
> 作战失败

[after]
> 进入下一关！
