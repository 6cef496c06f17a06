// The open forest, which the party may leave at any time.
title 探索·妖精森林

[round 1]
showList Rw_list
> 探索妖精森林。
aim 探索完成后安全撤离。 / 我方全灭。

// Lost.
[event 2]
> 战斗失败……
> 作战失败

// Each of three regions wakes a band of fairies.
[event 3]
addMan 0
> 敌人出现。

[event 4]
addMan 1
> 敌人出现。

[event 5]
addMan 2
> 敌人出现。
