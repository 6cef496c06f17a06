// The dungeon under the cabin.
title 探索·小木屋地下室

[round 1]
> 探索神秘图书馆。
showList Rw_list
drawQu 24,9 24,10 24,11 24,12 24,13 24,14 24,15 出口位置
aim 抵达地图下方出口。 / 我方被击退。
