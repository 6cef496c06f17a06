// The cube maze beside the bat cave.
title 探索·蝙蝠巢穴偏殿

[round 1]
> 探索魔方迷宫。
showList Rw_list
drawQu 11,8 出口位置
aim 探索完成后从出口撤离。 / 我方被击退。
