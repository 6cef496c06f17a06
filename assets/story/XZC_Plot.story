// The small battles of every dungeon.

[round 1]
aim 击败全部敌人。 / 我方任一角色被击退。
> 各就各位，准备战斗！
setWeiZi
> 注意：当前战场不支持存档功能。

// Won.
[event 1]
> 战斗胜利！
> 通关

// Lost.
[event 2]
> 战斗失败……
> 作战失败
