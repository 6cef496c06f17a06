// The story stages against the level designer's sheets: who stands where at what level, the boxes,
// the cells that the scripts and the layouts name, and the outline of every script.
//
// The sheets are written out here by hand, and never copied from the game's own tables.
// Characters are numbers, and so are terrain codes:
//   0 平地  1 高地  2 树  3 水体  5 阻碍物  6 障碍物  7 屏障  8 建筑  9 坡地  11 悬崖
//
// stage N COLSxROWS maxM day|dusk|night TITLE
// gG SIDE [hold|stand|exit] | squad | squad …     SIDE is p, mc, pp or mmc
//   squad: CHARACTER LEVEL[/DQ[/WEAPON]] [hp=N] [mp=N] [drop=N] [zb=A,B,C] [landed] ROW,COL …
// box ROW,COL [$MONEY] [cl=N] [zb=N]
// t CODE AREA …        AREA is ROW,COL with a range (A-B) in either place; later lines win
// same N               the grid of stage N, cell for cell
// codes A,B,…          the terrain codes that the grid uses, all of them and no others
// count CODE AREA N    so many cells of the area have the code
// talk C               a fight between the party and character C first plays a talk
// call C               character 19 may call to character C
// [SECTION] ITEM | ITEM …, going on over lines that begin with |:
//   K=A,B,…            K lines by exactly these speakers, in this order (n for a narration)
//   K:A,B,…;nN         K lines, N of them narrations, the rest by these speakers and all of them;
//                      ^A first means that A says the first line
//   K                  K speech lines by anyone
//   n, nK              one, or K, narrations
//   >TEXT              a narration of exactly that text
//   {A,B,…}            the speakers of the whole section, all of them and no others
//   WIN, LOSE          the ends of a won and a lost battle
//   anything else      an op, written as in the story files

#include <cctype>
#include <cstring>
#include <sstream>

#include "StageTest.h"
#include "game/plots/Script.h"
#include "game/plots/Speakers.h"
#include "platform/Runtime.h"

namespace {

// The raw string opens with an empty line and has one between stages; joinedLines() skips both. A
// line that begins with two spaces carries on the line above, even in the middle of a squad: the
// second line of stage 9's g0 holds only more cells for character 30. Rows come before columns in
// cells and areas, but the stage line gives columns first. Spacing inside an op counts, because
// ops are compared as whole strings.
constexpr std::string_view kSheets = R"(
stage 2 27x32 max0 day 解围·未知的危机
codes 0,2,5,8
g0 mc | 25 3 16,4 16,10 16,16 18,7 20,13 23,16 27,13 13,20 10,22
g1 mc hold | 26 5 27,4 | 25 3 27,6 25,4 27,2 29,4
g2 mmc | 13 3 drop=25 3,21 | 14 3 drop=13 3,23 | 28 3 1,20 0,22 1,24 3,19 3,25
g3 p | 0 1 27,21 | 5 1 27,23
g4 p | 7 1 10,10 | 6 1 10,4 | 8 1 10,16
g5 mmc | 25 3 2,22
box 29,25 $5000
box 9,26 cl=3
t 2 30-31,0-26 0-1,0 3-6,0 8-11,0 14-15,0 19-20,0 23-28,0
t 2 0-1,26 4-7,26 10-17,26 20-25,26 28-29,26
t 0 2,0 7,0 12-13,0 16-18,0 21-22,0 29,0 2-3,26 8,26 18-19,26 26-27,26
t 0 0-7,1-25 14-22,1-25
t 5 9,26 8,1-25 8-13,1 9-12,7 9-12,13 9-12,19 9-12,25
t 5 13,1-2 13,5-8 13,11-15 13,19-21 13,24-25
t 0 13,3-4 13,9-10 13,16-18 13,22-23
t 8 9-11,3-5 9-11,9-11 9-11,15-17 9-11,21-23 24-26,21-23
t 5 15,20-24 16,20-22 22,7 22,13 22,19
t 5 23,20-25 23-29,25 29,20-25 28,24
[before] n | 显示地图动画
[round 1] 4=6,8,7,6 | addMan 3 | 8:5,0,6,8 | aim 击败全部敌人。 / 我方全灭。
[round 3] changeAI mc_arr 1 move=1
[event 0] music clear | addMan 2 | music m_危机音乐1 | 1=7 | subMan p_arr 7 die | n
  | 7:0,6,5,8,13 | n | 7:6,8,13 | n | 2=5,0 | select 针锋相对 避其锋芒
[event 1] LOSE
[event 2] 4=0,6,5,13 | aim 击败全部敌人。 / 我方全灭。
[event 3] 2=0,6 | n | addMan 5 | 2=25,13 | subMan mmc_arr | 4=0,5,6,8 | WIN
[event 4] 7=6,0,13,0,6,5,8 | addMan 5 | 2=25,13 | subMan mmc_arr | 4=0,5,6,8 | WIN
[event 5] WIN
[after] pic 小木屋2 | n | 5=6,0,5,8,0 | n | 1=0 | n | 25:7,0,6,8 | n | 5=7,0,7,6,0

stage 3 32x32 max5 dusk 掩护·失落的姐妹
codes 0,2,3,5,8
g0 mc | 25 4 5,5 5,25 10,2 13,4 13,28 16,26 18,20 | 28 4 0,15 1,9 2,20 | 26 4 26,4
  | 25 4 13,14 10,21 | 26 4 24,17 | 25 4 22,11
g1 mc hold | 28 4 21,3 19,5 17,3 19,1 | 15 6 drop=23 19,3
g2 pp exit | 1 3 hp=95 mp=90 5,14 | 2 3 hp=90 5,17
g3 p | 0 1 22,27 24,26 21,29 24,28 23,30
g6 mc | 26 4 29,17 27,15 29,13 31,15
box 3,4 $20000
box 21,1 zb=1
t 3 0,8-23 1,9-22
t 0 13,9-22 14-15,11-12 14-15,15-16 14-15,23-24 22-25,26-31 21-24,25-30 29,14-15
t 2 13,8 26,31
t 8 18-19,3-4 20-21,23-24 22-23,9-10 24-25,17-18 26-27,3-4 26-27,23-24
t 5 1,6 2,25 3,4 3,25 4,9 4,22 5,11 21,1
[before] pic 森林1 | 4=5,6,7,8 | music clear | 1=1 | music m_危机音乐1 | 7:0,5,6,7,8 | 显示地图动画
[round 1] 3=1,2,15 | showList | 5:0,1,2,6 | drawQu 22,31 23,31 24,31 25,31 26,31 突围方向
  | >提示：请善用阿跃和笛芽的“医治”策略，为友军施以紧急救治
  | aim 掩护丹若和白露顺利突围。 / 丹若或白露被击退。 我方全灭。
[round 3] changeAI mc_arr 1 move=1
[round 5] addMan 6 | 1=26
[breakout1] subMan pp_arr 1 die | >丹若突围成功。
[breakout2] subMan pp_arr 2 die | >白露突围成功。
[event 0] WIN
[event 1] WIN
[event 2] LOSE
[after] pic 小木屋2 | n | 6:0,1,2 | n2 | 18:0,1,2,5,6,7,8

stage 4 50x50 max7 day 据点·恶魔山战役
codes 0,1,2,3,5,8,9,11
g0 mc hold | 25 5 33,18 32,37 | 26 6 29,20 28,32 21,19 21,33 | 27 8 20,26 | 28 5 38,19 33,23 35,33
  | 25 5 12,14 10,12 12,10 14,12 | 26 6 12,12
g1 mc | 28 5 11,19 11,26 11,33 18,10 22,9 22,45 32,46 11,40
g2 mmc | 16 7 drop=1 6,7
g3 p | 0 5 45,30 45,32 47,31 47,29 47,33 49,30 49,32
box 39,10 $5000
box 20,45 cl=3
talk 16
t 3 0,0-12
t 8 11-12,11-12 17-20,22-29 20-21,18-19 20-21,32-33 26-28,31-33 27-29,19-21 31-33,17-19
t 8 9-10,40-41 31-32,36-37 32-33,48-49 41-42,16-17 20-22,44-46
t 9 15-16,11-12 11,10 14,24-26 8,40 9,39 17,19 17,31 18,34 20,14 30,25-26 30,31 31,22
t 9 31,25-26 31,31 32,22 35-36,40-41 46-48,20 19,48 20,49 25-26,45
t 5 12,24-33 38-43,38-49 37,26 39,26 38,25 38,27 39,10
t 0 38,26 45,30 45,32 47,31 47,29 47,33 49,30 49,32
[before] n | 显示地图动画
[round 1] showList | 4=7,0,1,6 | addMan 2 | 6:16,0,6,1 | aim 击败全部敌人。 / 我方全灭。
[event 3] 8:0,16,6,7 | changeAI mc_arr 0 move=1
[event 0] 1=16 | subMan mmc_arr
[event 4] 5:16,0,1 | subMan mmc_arr | 3:6,1
[event 1] WIN
[event 2] LOSE
[after] pic 森林3 | 11:0,6,1,8,2

stage 5 30x40 max7 day 解咒·墨苔篇
codes 0,5,7
count 5 0-39,0-29 2
g0 mc hold | 25 6 30,15 27,10 36,18 16,22 16,26 6,20 6,11 11,11 9,2 9,8 33,8 | 26 7 20,24 6,24
  | 25 6 12,23 | 26 7 9,15 6,5 35,12 | 27 7 17,19 22,19 | 9 8/150 19,12
g1 mc | 25 6 18,5 20,3 22,5 20,7 | 26 7 20,5 | 28 6 18,24 20,22 20,26 22,24
g3 p | 0 6 34,22 34,24 34,26 36,22 36,24 36,26
g4 p | 6 6 32,24
box 4,27 $5000
box 23,12 cl=3
talk 9
t 7 0-3,0-29 38-39,0-29 0-39,0-1 0-39,28-29
t 0 6-9,2-27 10-15,4-6 10-15,23-25 10-12,11-18 16-37,2-8 16-23,21-27 16-23,10-19 19-20,20
t 0 27-37,10-19 27-37,21-27 28-29,20 35-36,9 5,27 22,12 19,12
t 7 16-17,11 16-17,13 22-23,11 22-23,13 16-18,20 21-23,20 24-26,9-29 16-34,9 37,9
t 7 27-29,12 33-35,17-20 27,20 30-32,20 36-37,20
t 5 4,27 23,12
[before] pic 森林3 | 4=0,0,1,5 | n | pic 地窖 | 1=7 | n | 2=6,0 | n | 显示地图动画
[round 1] 3=1,0,5 | addMan 0 1 | n | 10=2,5,6,9,9,0,6,0,1,0 | addMan 4 | 1=6 | showList
  | aim 击败墨苔。 / 我方全灭。
[event 2] 12=9,6,7,0,7,6,1,2,1,6,0,6
[event 0] WIN
[event 1] LOSE
[after] pic 地窖 | 4=5,1,5,2 | n | 21=9,5,0,9,6,7,1,0,1,1,1,7,1,7,8,7,6,2,0,0,8

stage 6 50x50 max8 day 解咒·蔷歌篇
codes 0,1,2,3,5,8,11
g0 mc hold | 30 7 17,26 19,24 19,28 21,26 | 3 9/150 19,26
g1 mc hold | 31 8 26,25 25,29 22,31 19,32 13,31 19,19
g2 mc hold | 30 7 31,20 30,25 29,29 27,33 24,36 33,31
g3 p | 0 1 41,43 43,41 43,43 43,45 45,40 45,42 45,44 45,46
g4 mc | 30 7 32,46 34,44 36,46 34,48 | 31 8 34,46 | 30 7 44,28 46,26 46,30 48,28 | 31 8 46,28
box 31,17 $5000
box 2,4 $5000 cl=3
t 8 9-10,37-38 11-12,35-36 24-25,1-2 41-42,1-2 16-18,26-28 19-21,23-25
t 5 2,4 31,17
t 3 0-4,40-49
t 0 41,43 43,41 43,43 43,45 45,40 45,42 45,44 45,46
[before] pic 地窖 | n | 14:0,2,5,6,7,8,9 | n | 显示地图动画
[round 1] showList | 5:1,6,8 | n | 1=6 | addMan 2 | 10:0,1,3,6,7,9 | aim 击败蔷歌。 / 我方全灭。
[event 2] addMan 4 | 3=3,6,0
[event 0] WIN
[event 1] LOSE
[after] pic 水音乡 | 9:0,2,3,6 | n | 12:0,1,6,7,8 | n2 | 2=0,2

stage 7 50x50 max9 night 坚守·敌军来袭
same 4
g0 mc | 30 8 36,26 38,24 40,26 38,28 | 19 10/150 zb=8,15,-1 38,26
g2 mc | 25 10 4,14 6,20 8,27 6,32 4,39 4,46 | 26 11 4,24 4,30 2,43 4,35
g3 p | 0 1 28,26 27,24 27,28 23,24 23,26 23,28 22,20 20,26 22,31
g4 mc hold | 28 10 0,19 1,17 1,21 | 13 13 drop=25 2,19
g5 mc hold | 28 10 0,26 1,24 1,28 | 12 14 drop=23 2,26
g6 mc hold | 28 10 1,31 0,33 1,35 | 14 13 drop=28 2,33
box 39,10 $5000
box 20,45 cl=3
[before] pic 森林3 | n | 12:3,0,1 | music clear | n | music m_危机音乐1 | 4:0,5,3 | 显示地图动画
[round 1] showList | 5:0,19,6 | aim 击败全部敌人。 / 我方全灭。
[event 0] 1=6 | addMan 2 4 5 6 | music m_危机音乐1 | 18:6,0,7,1,12,13,14,8,9,5,3
  | aim 坚守阵地，击退敌人的进攻。 / 我方全灭。
[advance] changeAI mc_arr * move=1
[hint] 4=3,7,1,0
[event 3] 7:12,14,13 | subMan mc_arr | 10:7,1,8,6,0,3 | WIN
[event 2] LOSE
[after] pic 森林3 | 9 | n | 12 | n | 18 | n | 3 | n | 5 | n | {19,0,6,1,7,5,8,2,9,3}

stage 8 40x60 max10 dusk 挑战·岳峥的战书
codes 0,1,2,3,5,8,9,11
g0 mc hold | 33 12 12,16 14,19 12,23 16,15 | 34 13 17,19 | 33 12 16,23 10,26 10,13 9,7 9,1 9,31 10,37
  | 34 13 13,2 12,6 15,10 21,11 24,16 23,20 24,23 21,26 15,28 12,32 13,36 | 18 14 27,21
g1 mc hold | 17 15 27,18
g3 p | 0 0 4,19 3,18 3,20 2,17 2,19 2,21 1,16 1,18 1,20 1,22
g4 p | 4 11 29,19
g5 mc stand | 40 12 26,16 26,23
box 20,0 cl=3
box 48,20 $10000
t 8 25,18 25,21 26-27,17-22
t 5 15-18,14-24 35,0-39 37-38,0-39 36,14-25 20,0 48,20
t 3 41,0-39
t 0 1-2,17-21 55-59,17-21
t 1 29,19
[before] n | 显示地图动画
[round 1] showList | 8:19,0,18;n1 | addMan 1 | 5:17,18,5;n1
  | duiqi 29 19 | 3:^4,0;n1 | duiqi 29 19 | 4:^4,1 | duiqi 29 19 | 7:^4,2,6,0,17
  | duiqi 29 19 | 4:^4,0 | duiqi 29 19 | 2:^4,9 | duiqi 29 19 | 3:^4,17
  | duiqi 29 19 | 9:^4,0,17,6,9,5;n2 | aim 击败岳峥。 / 我方全灭。
[event 1] 1=0 | duiqi 29 19 | 1=4 | addMan 4 | 15:4,17,0,6,5,9,1,8;n2 | WIN
[event 2] LOSE
[event 3] changeAI mc_arr 0 move=1
[after] n

stage 9 51x50 max10 day 鏖战·双叶镇之殇
codes 0,1,2,3,5,6,8
g0 mc hold | 30 13 39,45 39,32 39,28 39,16 39,12 39,0 33,0 33,12 33,16 33,28 33,32 33,45
  24,0 24,12 24,16 24,28 24,32 24,45 18,0 18,12 18,16 18,28 18,32 15,45 9,45 3,45
g1 mc hold | 31 14 landed 37,6 37,22 37,38 22,38 18,38 | 22 16 landed 14,38
  | 31 14 landed 22,6 22,22 | 20 16 landed 7,6 | 21 16 landed 7,22
g2 mc | 30 13 3,2 7,1 11,3 2,25 7,27 11,25 5,14 7,16 9,14 7,12 | 24 17 7,14
  | 30 13 4,36 2,38 4,40 6,38 | 23 17 4,38
g3 p | 0 1 46,13 46,15 48,12 48,14 48,16 46,29 46,31 48,28 48,30 48,32
g4 p | 10 14 46,3 | 33 10 47,1 47,5 48,3
box 10,13 $5000
box 6,40 cl=3
call 20
call 21
call 22
t 6 0-49,48
t 1 0-49,49-50
t 5 13,0-28 28,0-47 43,0-47 10,13 6,40
t 3 14-16,0-31 0-3,29-31 5-16,29-31
t 5 0-3,28 5-12,28 0-3,32 5-12,32
t 0 14-16,13-15 4,29-31 29-31,0-47 44-46,0-47
t 0 17-27,12-16 17-27,28-32 32-42,12-16 32-42,28-32 47-49,12-16 47-49,28-32
t 8 37,6 37,22 37,38 22,38 18,38 14,38 22,6 22,22 7,6 7,22
[before] pic 军营 | n | 9=2,5,19,0,19,5,1,19,0 | n | 1=17 | n | 显示地图动画
[round 1] showList | 4=19,8,7,9 | n | 8=20,21,22,19,9,19,5,0 | aim 击败樱珠、樱玉和雪莓。 / 我方全灭。
  | hide | 6=19,19,19,19,19,19
[round 2] addMan 4 | 12=10,6,0,9,9,10,10,9,4,6,10,33
[round 10] addMan 2 | music m_危机音乐1 | 11=23,24,9,19,7,19,23,24,6,0,6
  | aim 击败樱珠、樱玉、雪莓、青柠和橙夏。 / 我方全灭。
[event 3] 4=19,20,20,19
[event 4] 4=19,21,21,19
[event 5] 4=19,22,19,19
[event 1] WIN
[event 2] LOSE
[after] pic 双叶镇
  | 45=6,0,19,20,19,20,21,22,8,19,23,24,23,0,0,1,19,23,24,10,5,23,5,1,1,1,10,5,0,23,24,0,19,0,19,0,24,23,0,33,6,33,6,10,33
  | n
[closing20] n | 7=20,19,20,20,19,0,20
[closing21] n | 7=21,19,21,21,19,0,21
[closing22] n | 8=22,0,19,22,22,19,0,22

stage 10 50x50 max10 day 强击·蝙蝠巢穴
codes 0,5,7
count 5 20-31,3-16 76
g0 mc hold | 27 17 10,24 26,40
  | 26 16/100/2 8,24 10,22 10,26 12,24 24,40 26,38 26,42 28,40 25,9
  | 36 17 24,24 26,22 26,26 28,24
  | 25 15/100/2 6,18 6,31 14,18 14,31 20,12 21,6 21,15 29,7 29,15 21,18 29,18 20,37 20,44
  36,37 36,44 40,38 40,41 40,44 44,38 44,41 44,44
g1 mc hold | 15 19 41,7 | 26 16/100/2 38,15 46,15 | 27 17 41,24 | 26 16/100/2 39,24 41,22 41,26 43,24
  | 25 15/100/2 36,21 36,28 38,31 46,31
g2 mc | 28 14/100/2 37,24 39,22 39,26 41,20 41,28 43,22 43,26 45,24
  37,36 37,39 37,42 37,45 41,36 41,39 41,42 41,45 45,36 45,39 45,42 45,45
g3 p | 0 1 11,40 11,42 10,39 10,41 10,43 10,6 10,8 10,10 11,7 11,9
g4 pp | 30 15 6,6 5,8 6,10 6,39 5,41 6,43 | 23 16 7,8 | 24 16 7,41
box 24,32 $5000
box 30,3 cl=3
t 7 0-3,0-49 48-49,0-49 0-49,0-1 0-49,48-49 20-31,47-49 20-31,33
t 7 4-8,16-17 11-15,16-17 4-8,32-33 11-15,32-33 36-40,16-17 43-47,16-17 36-40,32-33 43-47,32-33
t 7 20-24,16-17 27-31,16-17 20-31,2 4,18-31 16-19,2-7 16-19,10-39 16-19,42-47
t 7 32-35,2-39 32-35,42-47
t 0 9-10,16-17 9-10,32-33 26,16 25,17 26,17 41-42,16-17 41-42,32-33
t 0 16-19,8-9 16-19,40-41 32-35,40-41 32,22-27 33-35,24-25 19,22-23 19,26-27 25-27,32
t 5 25,16 24,32 30,3 41-42,5 37-38,36 37-38,39 37-38,42 37-38,45 41-42,36 41-42,39 41-42,42
t 5 41-42,45 45-46,36 45-46,39 45-46,42 45-46,45
[before] n | 显示地图动画 | 3:0,19 | 显示地图动画
[round 1] showList | 18:5,15,19,2,1,10,0,6 | addMan 4 | 6:23,24,0 | aim 击败绛罗。 / 我方全灭。
[event 0] changeAI mc_arr 0 move=1
[event 1] 17:15,10,6,24,7,1,0,2,5 | n | 8:6,0,1,10 | WIN
[event 2] LOSE
[after] pic 地牢 | n | 13:0,11,10,5 | n | 3:6,24,0

stage 11 40x60 max10 dusk 拯救·星遥之瞳
same 8
g0 mc hold | 33 17 12,16 14,19 12,23 16,15 | 34 18 17,19 | 33 17 16,23 10,26 10,13 9,7 9,1 9,31 10,37
  | 17 21/120 27,18 | 18 20/120 27,21
g1 mc hold | 34 18 13,2 12,6 15,10 21,11 24,16 23,20 24,23 21,26 15,28 12,32 13,36
g2 mc | 35 19 41,2 41,7 41,12 41,17 41,22 41,27 41,32 41,37
g3 p | 0 1 57,19 57,21 59,17 59,19 59,21
g4 p | 0 1 2,19 | 6 1 1,17 | 19 1 1,21
g5 mc stand | 40 17 15,17 15,21 14,6 14,32 26,16 26,23
g6 p | 1 1 55,19 | 7 1 57,17
box 48,20 $5000
box 20,0 cl=3
[before] pic 卧室 | 50:0,2,23,5,4,6,24,11;n3 | hide | pic 森林2 | n | 显示地图动画
  | 17:1,2,6,0,19;n1 | 显示地图动画
[round 1] n | addMan 4 | 19:17,0,6,18 | addMan 6 | 2=1,7 | showList | aim 击败岳峥。 / 我方全灭。
[ambush] addMan 2 | 4=17,17,35,1 | changeAI mc_arr 1 move=1
[alarm] changeAI mc_arr * move=1 attack=1
[event 1] WIN
[event 2] LOSE
[after] pic 帐篷 | 31:6,17,19,18,8,0,1,9,3

stage 12 50x50 max12 day 进军·岩浆盆地
codes 0,1,3,6,9,11
g0 mc hold | 25 20/100/2 21,2 24,5 28,9 30,15 31,23 31,31 30,37 28,43 25,48
g1 mc hold | 26 21/100/2 8,5 12,9 16,11 21,14 24,18 25,24 24,31 21,39 18,43 14,46 10,48
  | 14 23 21,26 | 13 23 21,23
g2 mc | 28 19/100/2 3,24 5,19 9,17 13,19 15,24 13,29 9,31 5,29
g3 p | 0 1 43,24 44,22 44,26 46,21 45,23 45,25 46,27 48,20 47,22 47,24 47,26 48,28
g4 mc | 29 20/100/2 2,7 1,9 2,11 | 15 23 3,9 | 29 20/100/2 2,40 1,42 2,44
  | 16 23 zb=8,-1,-1 drop=8 3,42
g5 mc stand | 12 24 9,24
g9 mc | 12 25 9,24
t 11 0,17-32
t 3 35,0-49 49,6-11 49,36-40
t 0 8-10,21-28 6-12,23-26 15,24 36,24-27 49,12-35
t 1 2,7 1,9 2,11 3,9 2,40 1,42 2,44 3,42
t 6 3,24 5,19 9,17 13,19 13,29 9,31 5,29
[before] pic 卧室 | n | 16:23,0,11,5,2,6 | hide | pic 双叶镇 | 17:0,6,9,5,1,2,8,3,11,10,4,7,19
  | 显示地图动画
[round 1] n | showList | 6:0,11,10,5 | addMan 5 | n | 3:7,12 | addMan 4 | 14:16,15,1,6,8,7 | n
  | 16:7,9,15,6,11,4,2,0,12 | aim 击败霜华。 / 我方全灭。
[event 0] changeAI mc_arr 0 move=1
[event 3] changeAI mc_arr 1 move=1
[event 4] 2=5,0 | music clear | addMan 9 | music m_危机音乐1 | 10:5,0,7,1,6,13,15,16,12
[event 1] 9:12,1,13,14 | n | 5:15,16,12 | n | 5=5,6,15,1,16 | WIN
[event 2] LOSE
[after] 2=7,0 | music clear | n | pic 结界之门 | music m_危机音乐1 | pic 结界之门震动 hide | n
  | 14:5,0,6,1,2,8,10,11,4,3,7,9 | n | 2=0,0 | pic 进入结界之门 hide | >逃脱结局达成。
)";

// ---- The sheets, read.

struct SheetSquad {
    // Compared with manUnit of the built row.
    int who = 0;
    // Starts with the defaults of ManStats and takes over only what the sheet gives. A squad
    // written without DQ or weapon level therefore demands that its rows keep those defaults too.
    ManStats stats;
    // A sheet that is silent on hp or mp expects 100, so a row with any other value needs hp= or
    // mp= on its squad.
    int hp = 100, mp = 100;
    // Empty when the sheet has no drop=, and then the row must have none set either; an unexpected
    // drop fails the comparison just as a wrong one does.
    std::optional<std::vector<int>> drops;
    // Exactly three numbers when given, with -1 allowed as a value: zb=8,15,-1 is kept as {8, 15,
    // -1}. Empty means that the row must leave its gear unset.
    std::optional<std::array<int, 3>> gear;
    // In the order of the sheet, which is also the order in which expectGroups() looks for the
    // rows.
    std::vector<Cell> cells;
};

// One g line. The side and the orders belong to the whole group, so expectRow() holds every row of
// the group to the same ones, whatever its squad.
struct SheetGroup {
    // The index into Plot::man, and the number that addMan uses in the scripts.
    int number = 0;
    SideCode side{};
    // The bare word hold, stand or exit, or empty for a group that must have no orders of its own.
    // expectOrders() turns it into values.
    std::string orders;
    std::vector<SheetSquad> squads;
};

// What a box line leaves out is also checked: money must then be 0, and materials and gear must be
// unset.
struct SheetBox {
    Cell cell;
    int money = 0;
    std::optional<std::vector<int>> materials, gear;
};

// One stage as the designer wrote it. Terrain, counts and groups are parsed while reading, but the
// script sections stay plain text until OutlineReader walks them beside the script.
struct Sheet {
    int stage = 0, columns = 0, rows = 0, maxRw = 0;
    TimeOfDay time{};
    std::string title;
    // 0 means that the stage has a grid of its own. The sheets that name another stage, 7 and 11,
    // have no terrain or codes lines, as the comparison of the whole grids covers those.
    int sameGridAs = 0;
    std::vector<SheetGroup> groups;
    std::vector<SheetBox> boxes;
    std::vector<int> talks, calls;
    // Keyed by row, then column. It holds only the cells that some t line names; the rest of the
    // grid is checked through the codes and counts alone.
    std::map<std::pair<int, int>, int> terrain;
    // Empty means that the sheet makes no claim, not that the grid uses no codes.
    std::set<int> codes;
    struct Count {
        int code = 0;
        // Both ends belong to the area, so 20-31,3-16 spans 12 rows of 14 columns, 168 cells.
        std::pair<int, int> rows, columns;
        int cells = 0;
    };
    std::vector<Count> counts;
    // A vector and not a map, so failures are reported in the order of the sheet.
    std::vector<std::pair<std::string, std::string>> sections;  ///< Name, items.
};

// Trims spaces from both ends of each piece and drops pieces that are blank, so runs of spaces and
// the padding around | do no harm. Split at |, "g0 mc | 25 3 16,4" gives "g0 mc" and "25 3 16,4",
// with the inner spaces kept for a second split.
std::vector<std::string> wordsOf(std::string_view text, char separator = ' ') {
    std::vector<std::string> words;
    std::string word;
    std::istringstream stream{std::string(text)};
    while (std::getline(stream, word, separator)) {
        // A blank piece has no first character to cut from; without the test below, substr() would
        // be called with npos and throw.
        const size_t first = word.find_first_not_of(' ');
        if (first == word.npos) continue;
        words.push_back(word.substr(first, word.find_last_not_of(' ') + 1 - first));
    }
    return words;
}

// std::stoi throws on a piece that does not begin with a number, so a misspelt entry ends the test
// instead of being passed over. It does ignore what follows the digits, so callers cut off
// suffixes such as ;n1 first.
std::vector<int> numbersOf(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& word : wordsOf(text, ',')) numbers.push_back(std::stoi(word));
    return numbers;
}

// Row first. The at() calls throw when the column is missing, so a lone number is never taken for
// a cell.
Cell cellOf(std::string_view text) {
    const std::vector<int> numbers = numbersOf(text);
    return {numbers.at(0), numbers.at(1)};
}

/// "4" or "3-7", as the first and last.
std::pair<int, int> rangeOf(std::string_view text) {
    // The search begins at the second character so that a leading minus sign is not taken for the
    // dash of a range. "10-17" gives 10 and 17; "26" has no dash and gives 26 twice.
    const size_t dash = text.find('-', 1);
    if (dash == text.npos) return {std::stoi(std::string(text)), std::stoi(std::string(text))};
    return {std::stoi(std::string(text.substr(0, dash))),
            std::stoi(std::string(text.substr(dash + 1)))};
}

// Knows the short names of the g lines only. The ops in the outlines write sides as the script
// does, such as mc_arr, and are compared as text without coming through here.
SideCode sideOf(std::string_view name) {
    if (name == "p") return SidePlayer;
    if (name == "mc") return SideEnemy;
    if (name == "pp") return SideAlly;
    if (name == "mmc") return SideThird;
    throw std::runtime_error(cat("no side ", name));
}

// The first two words are fixed: the character, then the level with its optional parts. "26
// 16/100/2 8,24" is character 26 at level 16 with dq 100 and weapon level 2, on row 8, column 24;
// "8/150" sets level and dq and leaves the weapon level at its default.
SheetSquad squadOf(std::string_view text) {
    const std::vector<std::string> words = wordsOf(text);
    SheetSquad squad{.who = std::stoi(words.at(0))};
    std::vector<int> levels;
    for (const std::string& part : wordsOf(words.at(1), '/')) levels.push_back(std::stoi(part));
    squad.stats.level = levels.at(0);
    if (levels.size() > 1) squad.stats.dq = levels[1];
    if (levels.size() > 2) squad.stats.weaponLevel = levels[2];
    // From the third word on, options and cells may come in any order. Options apply to the whole
    // squad, even to cells written before them.
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "landed") {
            squad.stats.landed = true;
        } else if (word.starts_with("hp=")) {
            squad.hp = std::stoi(word.substr(3));
        } else if (word.starts_with("mp=")) {
            squad.mp = std::stoi(word.substr(3));
        } else if (word.starts_with("drop=")) {
            squad.drops = numbersOf(word.substr(5));
        } else if (word.starts_with("zb=")) {
            const std::vector<int> gear = numbersOf(word.substr(3));
            squad.gear = {gear.at(0), gear.at(1), gear.at(2)};
        } else {
            // Whatever is no known option must be a cell. A mistyped option ends up here too and
            // makes cellOf() throw, so it cannot go unnoticed.
            squad.cells.push_back(cellOf(word));
        }
    }
    return squad;
}

/// The lines of the sheets, each with those that go on from it.
std::vector<std::string> joinedLines() {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(kSheets)};
    for (std::string line; std::getline(stream, line);) {
        if (line.empty()) continue;
        if (line.starts_with("  ")) {
            // Drops one of the two leading spaces and keeps the other, so that the last word of
            // the line above and the first word of this one stay apart. There must be a line
            // above: the text cannot begin with a continuation.
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

/// stage N COLSxROWS maxM day|dusk|night TITLE
Sheet headOf(const std::vector<std::string>& words) {
    Sheet sheet;
    // The word "stage" itself is words[0].
    sheet.stage = std::stoi(words.at(1));
    // Columns stand before the x and rows after it: 27x32 is 27 columns wide and 32 rows high, the
    // reverse of the order in cells.
    const size_t by = words.at(2).find('x');
    sheet.columns = std::stoi(words[2].substr(0, by));
    sheet.rows = std::stoi(words[2].substr(by + 1));
    sheet.maxRw = std::stoi(words.at(3).substr(3));
    sheet.time = words.at(4) == "day" ? TimeOfDay::Day
                 : words[4] == "dusk" ? TimeOfDay::Dusk
                                      : TimeOfDay::Night;
    // Only one word is taken, so a title must contain no space.
    sheet.title = words.at(5);
    return sheet;
}

/// gG SIDE [ORDERS] | squad | squad …
SheetGroup groupOf(std::string_view line) {
    // Split in two passes, first at the bars into head and squads, then each part at its spaces.
    // For "g1 mc hold | 26 5 27,4" the head gives number 1, the enemy side and the orders hold,
    // and the one remaining part goes to squadOf().
    const std::vector<std::string> parts = wordsOf(line, '|');
    const std::vector<std::string> head = wordsOf(parts.at(0));
    SheetGroup group;
    group.number = std::stoi(head.at(0).substr(1));
    group.side = sideOf(head.at(1));
    if (head.size() > 2) group.orders = head[2];
    for (size_t i = 1; i < parts.size(); ++i) group.squads.push_back(squadOf(parts[i]));
    return group;
}

/// box ROW,COL [$MONEY] [cl=N] [zb=N]
SheetBox boxOf(const std::vector<std::string>& words) {
    SheetBox box{.cell = cellOf(words.at(1))};
    // The three options are independent and may come together, as in "2,4 $5000 cl=3". A single
    // number such as cl=3 still becomes a list, {3}, to match the type of the row's field.
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i].starts_with('$')) box.money = std::stoi(words[i].substr(1));
        if (words[i].starts_with("cl=")) box.materials = numbersOf(words[i].substr(3));
        if (words[i].starts_with("zb=")) box.gear = numbersOf(words[i].substr(3));
    }
    return box;
}

/// t CODE AREA …
void paintTerrain(Sheet& sheet, const std::vector<std::string>& words) {
    // Writes straight into the map, so a cell named twice keeps the last code. In stage 2 the area
    // 14-22,1-25 is first painted 0, and the later 16,20-22 then turns three of its cells into 5.
    // A sheet can thus paint a wide area and correct the exceptions after it.
    const int code = std::stoi(words.at(1));
    for (size_t i = 2; i < words.size(); ++i) {
        const size_t comma = words[i].find(',');
        const auto [top, bottom] = rangeOf(words[i].substr(0, comma));
        const auto [left, right] = rangeOf(words[i].substr(comma + 1));
        // Both ends are included: 9-11,3-5 paints nine cells. A range written backwards would
        // paint nothing.
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) sheet.terrain[{row, col}] = code;
        }
    }
}

/// count CODE AREA N
Sheet::Count countOf(const std::vector<std::string>& words) {
    // at(2) comes before the unchecked words[1] and words[2], so a line that is too short throws
    // before either of them is read.
    const size_t comma = words.at(2).find(',');
    return {.code = std::stoi(words[1]),
            .rows = rangeOf(words[2].substr(0, comma)),
            .columns = rangeOf(words[2].substr(comma + 1)),
            .cells = std::stoi(words.at(3))};
}

/// Any line of a sheet but its first.
void readLine(Sheet& sheet, const std::string& line) {
    // Sorts a line by its first word and adds the result to the sheet. Every kind but codes, same
    // and t appends, so the order of groups, boxes and talks is that of the sheet and is compared
    // as such later.
    const std::vector<std::string> words = wordsOf(line);
    // Tested first because a section's items are free text. The name is kept without its brackets,
    // since Story::sections is keyed that way: "[event 0] WIN" gives "event 0" and " WIN".
    if (line.starts_with('[')) {
        const size_t close = line.find(']');
        sheet.sections.emplace_back(line.substr(1, close - 1), line.substr(close + 1));
    } else if (line.starts_with('g')) {
        sheet.groups.push_back(groupOf(line));
    } else if (words[0] == "box") {
        sheet.boxes.push_back(boxOf(words));
    } else if (words[0] == "t") {
        paintTerrain(sheet, words);
    } else if (words[0] == "codes") {
        for (const int code : numbersOf(words.at(1))) sheet.codes.insert(code);
    } else if (words[0] == "count") {
        sheet.counts.push_back(countOf(words));
    } else if (words[0] == "same") {
        sheet.sameGridAs = std::stoi(words.at(1));
    } else if (words[0] == "talk") {
        sheet.talks.push_back(std::stoi(words.at(1)));
    } else if (words[0] == "call") {
        sheet.calls.push_back(std::stoi(words.at(1)));
    } else {
        // An unknown keyword must stop the test, otherwise a typing slip in a sheet would quietly
        // drop a check.
        throw std::runtime_error(cat("cannot read the sheet's line ", line));
    }
}

// A stage line opens a sheet and the lines after it fill that one, so the text has to begin with a
// stage line: back() needs a sheet to exist.
std::vector<Sheet> readSheets() {
    std::vector<Sheet> sheets;
    for (const std::string& line : joinedLines()) {
        if (line.starts_with("stage ")) {
            sheets.push_back(headOf(wordsOf(line)));
        } else {
            readLine(sheets.back(), line);
        }
    }
    return sheets;
}

// ---- The scripts, outlined.

/// One line of a script as the sheets speak of it.
struct Said {
    // Op is the default so that said() can build an op from its text alone. The three kinds decide
    // which outline items may read a line: take() accepts speech and narration and refuses ops.
    enum Kind { Speech, Narration, Op } kind = Op;
    // Stays -1 for narrations and ops; only a Speech has a number that rendered() may look up.
    int speaker = -1;
    std::string text;  ///< Of a narration, or an op as written.
};

// The text must come out as the outlines write it, for example mc_arr in "changeAI mc_arr 1
// move=1".
std::string sideWord(SideCode side) { return std::string(sideName(side)); }

// Lists only the orders that are set, and in this fixed order, which the sheets have to follow: "
// move=1 attack=1" matches, the reverse would not. The braces turn the enumerators into the plain
// numbers used there.
std::string written(const AiOverride& orders) {
    std::string text;
    if (orders.ai_move) text += cat(" move=", int{*orders.ai_move});
    if (orders.ai_attack) text += cat(" attack=", int{*orders.ai_attack});
    if (orders.ai_fanji) text += cat(" fanji=", *orders.ai_fanji);
    return text;
}

// Joins one lambda per kind of script line into a single visitor for std::visit. There is no
// catch-all among them in said(), so a new kind of ScriptLine does not compile until it is given a
// written form.
template <class... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};

// Reduces a script line to what an outline can speak of. For an op, the text built here is the
// exact string that the sheet must contain, so changing a format below means changing the sheets
// with it.
Said said(const ScriptLine& line) {
    using namespace script;
    return std::visit(
        Overloaded{
            [](const script::Speech& speech) {
                return Said{Said::Speech, speech.speaker, speech.text};
            },
            [](const script::Narration& told) {
                // The fixed lines that end a battle or show a standard screen are stored as
                // narrations but count as ops here. That keeps n items from swallowing them, lets
                // WIN and LOSE match them by text, and exempts them from NoLineIsSaidTwice, where
                // they are bound to recur from stage to stage.
                constexpr std::string_view kEnds[] = {"战斗胜利！", "战斗失败……", kWon,
                                                      kLost,        kReport,      kMarch};
                const bool isEnd =
                    std::find(std::begin(kEnds), std::end(kEnds), told.text) != std::end(kEnds);
                return Said{isEnd ? Said::Op : Said::Narration, -1, told.text};
            },
            [](const Hide&) { return Said{.text = "hide"}; },
            [](const Sound& sound) { return Said{.text = cat("sound ", sound.key)}; },
            [](const Music& music) { return Said{.text = cat("music ", music.key)}; },
            [](const LookAtCell& look) {
                return Said{.text = cat("duiqi ", look.cell.row, " ", look.cell.col)};
            },
            [](const LookAtUnit& look) {
                return Said{.text = cat("duiqi ", sideWord(look.side), " ", look.index)};
            },
            [](const ChangeAi& change) {
                // A side or group that the script leaves open is written as *, so "changeAI mc_arr
                // * move=1" speaks to every enemy group, while a number in that place names one.
                return Said{.text = cat("changeAI ", change.side ? sideWord(*change.side) : "*",
                                        " ", change.group ? cat(*change.group) : "*",
                                        written(change.orders))};
            },
            [](const Background& picture) {
                return Said{.text = cat("pic ", picture.label, picture.hidesBox ? " hide" : "")};
            },
            [](const Select& choice) {
                // Empty labels are left out, so the item shows only choices with a text, joined by
                // single spaces.
                std::string text = "select";
                for (const std::string& label : choice.choices) {
                    if (!label.empty()) text += " " + label;
                }
                return Said{.text = text};
            },
            [](const AddMan& add) {
                std::string text = "addMan";
                for (const int group : add.groups) text += cat(" ", group);
                return Said{.text = text};
            },
            [](const SubMan& sub) {
                // Without indexes only the side is written, as in "subMan mmc_arr"; with them they
                // follow it, and die comes last, as in "subMan p_arr 7 die".
                std::string text = cat("subMan ", sideWord(sub.side));
                for (const int who : sub.indexes.value_or(std::vector<int>{})) {
                    text += cat(" ", who);
                }
                return Said{.text = text + (sub.die ? " die" : "")};
            },
            [](const SetWeiZi&) { return Said{.text = "setWeiZi"}; },
            [](const DrawQu& marks) {
                // The cells come first and the caption last, always after a space, as in "drawQu
                // 22,31 23,31 … 突围方向".
                std::string text = "drawQu";
                for (const Cell cell : marks.cells) text += cat(" ", cell.row, ",", cell.col);
                return Said{.text = text + " " + marks.caption};
            },
            [](const script::Aim& aim) {
                // Winning lines, a slash, then losing lines. The slash is written even when one of
                // the lists is empty, so the two can never be confused.
                std::string text = "aim";
                for (const std::string& line : aim.objective.win) text += " " + line;
                text += " /";
                for (const std::string& line : aim.objective.lose) text += " " + line;
                return Said{.text = text};
            },
            [](const ShowList&) { return Said{.text = "showList"}; },
        },
        line);
}

// Serves failure messages and is also the key by which NoLineIsSaidTwice knows a line. As the
// speaker's name is part of it, the same words from two speakers are two different lines.
std::string rendered(const Said& line) {
    if (line.kind == Said::Speech) return cat(kSpeakers.at(line.speaker), "：", line.text);
    if (line.kind == Said::Narration) return cat("> ", line.text);
    return line.text;
}

// Order and repeats are lost on purpose: these lists say who speaks, not how often.
std::set<int> setOf(std::string_view text) {
    const std::vector<int> numbers = numbersOf(text);
    return {numbers.begin(), numbers.end()};
}

/// Reads a script along its outline, item by item.
class OutlineReader {
public:
    // Converts the whole script at once, so that the items can look at kinds and texts by index.
    explicit OutlineReader(const Script& script) {
        for (const ScriptLine& line : script) lines_.push_back(said(line));
    }

    /// What is wrong with the script against the outline, if anything.
    std::optional<std::string> fault(std::string items) {
        // Must come before the split at the bars, because one WIN stands for three items. The
        // parameter is a copy, so the sheet's own text stays as it was.
        spellOutEnds(items);
        // Each item reads on from where the one before stopped, and the first that does not fit
        // ends the reading. The position and the speakers carry over from item to item, so an
        // object is good for one outline only.
        for (const std::string& item : wordsOf(items, '|')) {
            // Kept from before the check, since take() may already have moved next_ when an item
            // fails. The message thus points to the first line that the item tried to read.
            const size_t at = next_;
            if (const Why why = check(item)) {
                return cat(*why, " at the item `", item, "`, line ", at + 1, " of the script, `",
                           at < lines_.size() ? rendered(lines_[at]) : "(the end)", "`");
            }
        }
        // An outline has to cover the script to its end; lines left over are a fault as much as
        // missing ones.
        if (next_ != lines_.size()) {
            return cat("the script goes on with `", rendered(lines_[next_]), "`, line ", next_ + 1);
        }
        return std::nullopt;
    }

private:
    using Why = std::optional<std::string>;
    using Run = std::vector<Said>;

    // WIN becomes three items and LOSE two, each then matched as an op, which works because said()
    // files these texts under Op. The search starts from the beginning after each replacement, so
    // a replacement text must never contain the word it replaces, or the loop would not end.
    static void spellOutEnds(std::string& items) {
        for (const auto& [end, lines] : {std::pair{"WIN", "战斗胜利！ | 显示战报 | 通关"},
                                         {"LOSE", "战斗失败…… | 作战失败"}}) {
            for (size_t at; (at = items.find(end)) != items.npos;) {
                items.replace(at, strlen(end), lines);
            }
        }
    }

    static bool allAre(const Run& run, Said::Kind kind) {
        return std::all_of(run.begin(), run.end(),
                           [kind](const Said& line) { return line.kind == kind; });
    }

    // The first character decides how an item is read, and what is left over is taken as an op.
    // This works because none of the op texts that said() builds begins with n, a digit, > or {; a
    // new op has to respect that.
    Why check(const std::string& item) {
        if (item.starts_with('{')) return sectionSpeakers(item.substr(1, item.size() - 2));
        if (item.starts_with('>')) return narration(item.substr(1));
        if (item.starts_with('n')) {
            return narrations(item.size() > 1 ? std::stoul(item.substr(1)) : 1);
        }
        // The cast is needed because items may begin with a Chinese character, whose bytes can be
        // negative as char, and std::isdigit is undefined for such values.
        if (std::isdigit(static_cast<unsigned char>(item[0]))) return lineRun(item);
        return op(item);
    }

    /// The next `count` lines, if there are so many before the next op.
    std::optional<Run> take(size_t count) {
        // Checked before the iterators are formed, as a run past the end of lines_ would be
        // undefined.
        if (next_ + count > lines_.size()) return std::nullopt;
        Run run(lines_.begin() + next_, lines_.begin() + next_ + count);
        next_ += count;
        for (const Said& line : run) {
            // An op inside the run means that fewer spoken or narrated lines come before it than
            // the item claims. With three lines and then addMan, an item for four lines fails
            // here. The position has already moved by then, which does not matter because a failed
            // item ends the reading.
            if (line.kind == Said::Op) return std::nullopt;
            // The one place where speakers are gathered. Speech can be read only through take(),
            // so the set covers every speech line read so far.
            if (line.kind == Said::Speech) speakers_.insert(line.speaker);
        }
        return run;
    }

    bool nextIs(Said::Kind kind, std::string_view text) const {
        return next_ < lines_.size() && lines_[next_].kind == kind && lines_[next_].text == text;
    }

    /// {A,B,…}: of the lines read so far.
    Why sectionSpeakers(std::string_view list) const {
        // Reads no lines of its own; it compares the set gathered since the start of the section.
        // To speak for the whole section it has to be the last item, as in stage 7's [after].
        if (setOf(list) != speakers_) return "other speakers in the section";
        return std::nullopt;
    }

    /// >TEXT
    Why narration(std::string_view text) {
        // Checks the text itself, unlike n, which only counts. Nothing is consumed on a mismatch.
        if (!nextIs(Said::Narration, text)) return "another narration";
        ++next_;
        return std::nullopt;
    }

    /// n, nK
    Why narrations(size_t count) {
        const auto run = take(count);
        if (!run || !allAre(*run, Said::Narration)) return "not so many narrations";
        return std::nullopt;
    }

    /// K, K=…, K:…
    Why lineRun(const std::string& item) {
        // The first = or : parts the count from the speakers. "8:5,0,6,8" takes 8 lines and then
        // checks for these four speakers; a bare "9" has no mark, so substr() yields the whole
        // item and the run must be speech only.
        const size_t mark = item.find_first_of("=:");
        const auto run = take(std::stoul(item.substr(0, mark)));
        if (!run) return "not so many lines";
        if (mark == item.npos) {
            if (!allAre(*run, Said::Speech)) return "a narration among";
            return std::nullopt;
        }
        const std::string rest = item.substr(mark + 1);
        return item[mark] == '=' ? speakersInOrder(*run, wordsOf(rest, ','))
                                 : speakersAmong(*run, rest);
    }

    /// K=A,B,…
    static Why speakersInOrder(const Run& run, const std::vector<std::string>& who) {
        // For the = form the count and the list say the same thing twice. If they disagree, the
        // slip is in the sheet, and the message says so before the script is blamed; the test also
        // keeps who[i] in range below.
        if (who.size() != run.size()) return "the sheet miscounts";
        for (size_t i = 0; i < run.size(); ++i) {
            const Said& line = run[i];
            // "n" has to be tested first, since std::stoi would throw on it. In "3=0,n,5" the
            // second line must be a narration and the others speech by 0 and 5.
            const bool fits = who[i] == "n"
                                  ? line.kind == Said::Narration
                                  : line.kind == Said::Speech && line.speaker == std::stoi(who[i]);
            if (!fits) return cat("another speaker for line ", i + 1);
        }
        return std::nullopt;
    }

    /// K:[^]A,B,…[;nN]
    static Why speakersAmong(const Run& run, std::string rest) {
        // The copy of the text is cut down step by step. From "^4,0,17,6,9,5;n2" the part after ;n
        // gives 2 narrations, then the ^ is removed and 4 noted as the first speaker, which leaves
        // "4,0,17,6,9,5" as the full list. Without a ;n part, no narration is allowed in the run.
        size_t narrations = 0;
        if (const size_t semi = rest.find(';'); semi != rest.npos) {
            narrations = std::stoul(rest.substr(semi + 2));
            rest.resize(semi);
        }
        std::optional<int> first;
        if (rest.starts_with('^')) {
            rest.erase(0, 1);
            // Reads just the first number, as std::stoi stops at the comma. The number stays in
            // the list, because the first speaker is one of the speakers too.
            first = std::stoi(rest);
        }
        std::set<int> heard;
        size_t told = 0;
        for (const Said& line : run) {
            if (line.kind == Said::Narration) {
                ++told;
            } else {
                heard.insert(line.speaker);
            }
        }
        if (told != narrations) return cat(told, " narrations, not ", narrations);
        // Equality works both ways: a listed speaker who says nothing is a fault, and so is one
        // who speaks without being listed.
        if (heard != setOf(rest)) return "other speakers";
        // run[0] exists whenever this is reached with a first speaker: the list then has at least
        // one number, and an empty run would have failed the comparison above.
        if (first && (run[0].kind != Said::Speech || run[0].speaker != *first)) {
            return "another first speaker";
        }
        return std::nullopt;
    }

    /// Anything else.
    Why op(const std::string& item) {
        // The whole item must equal the op's text, arguments and spacing included, so "addMan 1"
        // does not pass for "addMan 2".
        if (!nextIs(Said::Op, item)) return "another op";
        ++next_;
        return std::nullopt;
    }

    std::vector<Said> lines_;
    size_t next_ = 0;         ///< The first line that no item has read.
    std::set<int> speakers_;  ///< Of the lines read.
};

/// What is wrong with the script against its outline, if anything.
std::optional<std::string> outlineFault(const Script& script, std::string items) {
    return OutlineReader(script).fault(std::move(items));
}

// Parses the story file straight from the package, independently of the Plot that build() makes.
// The title is therefore checked in both places.
Story storyOf(int stage) {
    return Story::parse(platform::package().get(cat("story/Plot", stage, ".story")));
}

// ---- The outline's own checks.

TEST(ScriptOutline, FindsWhatDiffers) {
    // Seven lines: speech by 0, a narration, speech by 5, an op, and the three lines of a won
    // battle. The cases below describe this one script rightly or wrongly in a single point, so
    // that the reader is known to reject what it should before the sheets rely on it.
    const Story story = Story::parse(
        "[event 0]\n云澈：走。\n> 雾散了。\n阿跃：好。\naddMan 2\n> 战斗胜利！\n> 显示战报\n> "
        "通关\n");
    const Script& script = story.sections.at("event 0");
    const std::pair<std::string, bool> cases[] = {
        {"3:0,5;n1 | addMan 2 | WIN", true},
        {"3=0,n,5 | addMan 2 | WIN", true},
        {"1=0 | n | 1=5 | addMan 2 | WIN | {0,5}", true},
        {"3:^0,5;n1 | addMan 2 | WIN", true},
        {"3:^5,0;n1 | addMan 2 | WIN", false},   // Another first speaker.
        {"3:0,5,6;n1 | addMan 2 | WIN", false},  // One of them says nothing.
        {"3:0;n1 | addMan 2 | WIN", false},      // One more speaks.
        {"3:0,5 | addMan 2 | WIN", false},       // The narration is not counted.
        {"2:0,5;n1 | addMan 2 | WIN", false},    // Fewer lines.
        {"3=5,n,0 | addMan 2 | WIN", false},     // Out of order.
        {"3:0,5;n1 | addMan 1 | WIN", false},    // Another op.
        {"3:0,5;n1 | addMan 2", false},          // The script goes on.
        {"3:0,5;n1 | addMan 2 | WIN | n", false},
        {"1=0 | >雾来了。 | 1=5 | addMan 2 | WIN", false},
    };
    for (const auto& [outline, fits] : cases) {
        // No fault means that the outline fits, hence the negation.
        EXPECT_EQ(!outlineFault(script, outline), fits) << outline;
    }
}

// ---- The stages against their sheets.

void expectOrders(const AiOverride& ai, const std::string& orders) {
    // No order word on the sheets stands for an attack aim, so it must be unset for every group.
    EXPECT_FALSE(ai.attack_aim);
    if (orders.empty()) {
        EXPECT_FALSE(ai.ai_move || ai.ai_attack || ai.ai_fanji || ai.move_aim);
    } else if (orders == "exit") {
        // Leaving means more than moving: the full set of orders is demanded, with the five cells
        // of column 31, rows 22 to 26, as the aim. They are the cells that stage 3's drawQu marks
        // in its first round, so the two have to be changed together.
        EXPECT_EQ(ai.ai_move, AiMove);
        EXPECT_EQ(ai.ai_attack, AiAttackAfterMove);
        EXPECT_EQ(ai.ai_fanji, 1);
        EXPECT_EQ(ai.move_aim,
                  (std::vector<Cell>{{22, 31}, {23, 31}, {24, 31}, {25, 31}, {26, 31}}));
    } else {
        // hold and stand share the order not to move. Only stand also sets an attack order; for
        // hold it must be left unset, as an explicit value would be a different row.
        EXPECT_EQ(ai.ai_move, AiHold);
        EXPECT_EQ(ai.ai_attack, orders == "stand" ? std::optional(AiAttackInPlace) : std::nullopt);
        EXPECT_FALSE(ai.ai_fanji || ai.move_aim);
    }
}

// Compares the whole row and not just what the sheet spells out: an optional that the squad leaves
// empty must be empty in the row as well.
void expectRow(const ManRow& row, const SheetGroup& group, const SheetSquad& squad, Cell cell) {
    EXPECT_EQ(row.manSide, group.side);
    EXPECT_EQ(row.manUnit, squad.who);
    EXPECT_EQ(row.cell, cell);
    EXPECT_EQ(row.manStats.level, squad.stats.level);
    EXPECT_EQ(row.manStats.dq, squad.stats.dq);
    EXPECT_EQ(row.manStats.weaponLevel, squad.stats.weaponLevel);
    EXPECT_EQ(row.manStats.landed, squad.stats.landed);
    EXPECT_EQ(row.manHp, squad.hp);
    EXPECT_EQ(row.manMp, squad.mp);
    EXPECT_EQ(row.manDrops, squad.drops);
    EXPECT_EQ(row.manZb, squad.gear);
    EXPECT_FALSE(row.page);
    expectOrders(row.manAi, group.orders);
}

/// Each squad's unit on each of its cells, in order, and no group that the sheet leaves out.
void expectGroups(const Plot& plot, const Sheet& sheet) {
    // Remembers which groups the sheet describes, so that the loop at the end can demand that the
    // others are empty.
    std::set<int> filled;
    for (const SheetGroup& group : sheet.groups) {
        SCOPED_TRACE(cat("group ", group.number));
        filled.insert(group.number);
        const ManGroup& rows = plot.man.at(group.number);
        // Runs on across the squads of the group. With "25 3 16,4 16,10 | 28 3 1,20", rows 0 and 1
        // belong to character 25 and row 2 to character 28, so a correct set of rows in another
        // order still fails.
        size_t at = 0;
        for (const SheetSquad& squad : group.squads) {
            for (const Cell cell : squad.cells) {
                SCOPED_TRACE(
                    cat("row ", at, ", character ", squad.who, " at ", cell.row, ",", cell.col));
                // An ASSERT and not an EXPECT, because the next line indexes the row. It leaves
                // this function only; the caller goes on with boxes and talks.
                ASSERT_LT(at, rows.size()) << "the group has fewer rows";
                expectRow(rows[at++], group, squad, cell);
            }
        }
        // Catches surplus rows, which the loop above would never look at.
        EXPECT_EQ(at, rows.size()) << "the group has more rows";
    }
    for (size_t group = 0; group < plot.man.size(); ++group) {
        if (!filled.contains(int(group))) {
            EXPECT_THAT(plot.man[group], testing::IsEmpty()) << "group " << group;
        }
    }
}

void expectBoxes(const Plot& plot, const Sheet& sheet) {
    // Both lists are indexed together below, so different sizes have to end the function here.
    ASSERT_EQ(plot.box.size(), sheet.boxes.size());
    for (size_t i = 0; i < sheet.boxes.size(); ++i) {
        const BoxRow& box = plot.box[i];
        EXPECT_EQ(box.boxCell, sheet.boxes[i].cell) << "box " << i;
        EXPECT_EQ(box.page, 0);
        EXPECT_EQ(box.boxMoney, sheet.boxes[i].money) << "box " << i;
        EXPECT_EQ(box.boxCl, sheet.boxes[i].materials) << "box " << i;
        EXPECT_EQ(box.boxZb, sheet.boxes[i].gear) << "box " << i;
        EXPECT_FALSE(box.boxDj);
    }
    // The plot keeps the number of boxes in a field of its own, which has to agree with the list.
    EXPECT_EQ(plot.t_box, int(sheet.boxes.size()));
}

/// The talks before fights, and the persuasions on offer.
void expectTalks(const Plot& plot, const Sheet& sheet) {
    // Each talk is expected with the player's side first and the character second. Vectors are
    // compared in order, so several talk lines would have to stand in the order of the plot's
    // table.
    std::vector<ZdqdhPair> talks;
    for (const int who : sheet.talks) talks.push_back({SidePlayer, who});
    EXPECT_EQ(plot.zdqdh, talks);
    std::vector<std::array<int, 3>> calls, offered;
    // Every call is expected from character 19, with the used mark still at 0.
    for (const int who : sheet.calls) calls.push_back({who, 0, 19});
    // Plot::shuode is a static member and not part of the plot that was built, so it is compared
    // for one stage only, the one whose sheet has call lines. For the others both lists stay empty
    // unless a sheet adds a call, which would then fail.
    if (sheet.stage == 9) {
        for (const ShuodeRow& row : Plot::shuode) {
            offered.push_back({row.target, row.used, row.talker});
        }
    }
    EXPECT_EQ(offered, calls);
}

class StageSheet : public StageTest {
protected:
    // GoogleTest constructs a fixture for each test, so toCamp(12) runs anew before each of the
    // tests below.
    StageSheet() { toCamp(12); }
};

// Builds each stage that has a sheet and compares what is there before any script runs.
// SCOPED_TRACE adds the stage number to the failures inside the helpers, which do not know it
// otherwise.
TEST_F(StageSheet, EveryStageOpensWithItsUnitsCellsLevelsAndBoxes) {
    for (const Sheet& sheet : readSheets()) {
        SCOPED_TRACE(cat("stage ", sheet.stage));
        const Ref<Plot> plot = build(cat("Plot", sheet.stage));
        EXPECT_EQ(plot->plotName, sheet.title);
        EXPECT_EQ(storyOf(sheet.stage).title, sheet.title);
        EXPECT_EQ(plot->maxRw, sheet.maxRw);
        EXPECT_EQ(plot->tianQi, sheet.time);
        EXPECT_EQ(plot->map.size(), size_t(sheet.rows));
        // Every row is measured, since the grid is a list of lists and a single short row would
        // not show in the number of rows.
        for (const auto& row : plot->map) EXPECT_EQ(row.size(), size_t(sheet.columns));

        expectGroups(*plot, sheet);
        expectBoxes(*plot, sheet);
        expectTalks(*plot, sheet);
        // No stage on the sheets has exits, doors or locks, not even stage 3, where the allies
        // break out: their way is given by the aim in their orders.
        EXPECT_THAT(plot->exit, testing::IsEmpty());
        EXPECT_THAT(plot->door, testing::IsEmpty());
        EXPECT_THAT(plot->lock, testing::IsEmpty());
    }
}

TEST_F(StageSheet, TheCellsThatTheStagesNameHoldTheirGround) {
    // All grids are built before any is checked, so a sheet may refer to any other stage, earlier
    // or later.
    std::map<int, TerrainGrid> grids;
    for (const Sheet& sheet : readSheets())
        grids[sheet.stage] = build(cat("Plot", sheet.stage))->map;
    for (const Sheet& sheet : readSheets()) {
        SCOPED_TRACE(cat("stage ", sheet.stage));
        const TerrainGrid& grid = grids[sheet.stage];
        if (sheet.sameGridAs) {
            EXPECT_EQ(grid, grids[sheet.sameGridAs]);
        }
        int wrong = 0;
        for (const auto& [cell, code] : sheet.terrain) {
            const int found = static_cast<int>(grid.at(cell.first).at(cell.second));
            // The count goes up for every wrong cell, but only the first 12 are printed. A shifted
            // map would otherwise flood the output, while the total still appears in the check
            // after the loop.
            if (found != code && ++wrong <= 12) {
                ADD_FAILURE() << "(" << cell.first << ", " << cell.second << ") is " << found
                              << ", not " << code;
            }
        }
        EXPECT_EQ(wrong, 0) << "cells of stage " << sheet.stage;

        std::set<int> used;
        for (const auto& row : grid) {
            for (const TerrainCode code : row) used.insert(static_cast<int>(code));
        }
        // Compared as sets, so a code that the sheet lists and the grid never uses is a failure
        // too. Sheets that only refer to another grid list no codes and skip this.
        if (!sheet.codes.empty()) {
            EXPECT_EQ(used, sheet.codes);
        }
        // Counts find strays outside the cells that the t lines name. Stage 5 allows two cells of
        // code 5 on its whole grid of 40 by 30, and its t lines already place both, so any further
        // one fails here.
        for (const Sheet::Count& count : sheet.counts) {
            int cells = 0;
            for (int row = count.rows.first; row <= count.rows.second; ++row) {
                for (int col = count.columns.first; col <= count.columns.second; ++col) {
                    cells += static_cast<int>(grid.at(row).at(col)) == count.code;
                }
            }
            EXPECT_EQ(cells, count.cells) << "cells of code " << count.code;
        }
    }
}

TEST_F(StageSheet, EveryScriptHasItsLinesOpsAndSpeakersInOrder) {
    for (const Sheet& sheet : readSheets()) {
        SCOPED_TRACE(cat("stage ", sheet.stage));
        const Story story = storyOf(sheet.stage);
        // Collects the names on the sheet for the check in the other direction below: a section of
        // the story that nobody outlined must not slip through.
        std::set<std::string> outlined;
        for (const auto& [name, items] : sheet.sections) {
            outlined.insert(name);
            const auto section = story.sections.find(name);
            if (section == story.sections.end()) {
                // Reported and skipped, because the iterator points to no section; the remaining
                // sections are still checked.
                ADD_FAILURE() << "no section [" << name << "]";
                continue;
            }
            if (const auto fault = outlineFault(section->second, items)) {
                ADD_FAILURE() << "[" << name << "]: " << *fault;
            }
        }
        for (const auto& [name, lines] : story.sections) {
            EXPECT_TRUE(outlined.contains(name)) << "[" << name << "] is on no sheet";
        }
    }
}

TEST_F(StageSheet, NoLineIsSaidTwice) {
    std::map<std::string, std::string> first;
    // Counts through the stages instead of reading the sheets, so that stage 1, which has no
    // sheet, is compared with the rest.
    for (int stage = 1; stage <= 12; ++stage) {
        for (const auto& [name, lines] : storyOf(stage).sections) {
            for (const ScriptLine& line : lines) {
                const Said told = said(line);
                // Ops repeat by nature, and so do the fixed ending lines that said() files with
                // them.
                if (told.kind == Said::Op) continue;
                const std::string where = cat("stage ", stage, " [", name, "]");
                // try_emplace leaves an existing entry alone, so each later repeat is reported
                // together with the place where the line first appeared.
                const auto [seen, isNew] = first.try_emplace(rendered(told), where);
                EXPECT_TRUE(isNew) << rendered(told) << " in " << where << " and " << seen->second;
            }
        }
    }
}

}  // namespace
