// The wave challenge.
title 封印·异次元梦魇

[round 1]
addMan 4
showList Rw_list
> 消灭异次元梦魇。
aim 击败全部敌人。 / 我方全灭。

// After the class has brought in a wave that is not the last: its number, then the waves to come.
[wave]
> 第 {} 轮梦魇，还剩 {} 轮梦魇。

// After the class has brought in the last wave.
[lastWave]
> 最后一轮梦魇。

// Won.
[event 100]
> 战斗胜利！
> 显示战报
> 通关

// Lost.
[event -100]
> 战斗失败……
> 作战失败
