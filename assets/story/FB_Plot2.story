// The four floors under 恶魔山.
title 探索·恶魔山地牢

[round 1]
> 探索恶魔山地牢。
showList Rw_list
drawQu 0,12 出口位置
aim 探索完成后从出口撤离。 / 我方被击退。
