#pragma once

#include <array>
#include <string_view>

/// The names under which characters speak, by character. Those after the last never do.
inline constexpr std::array<std::string_view, 36> kSpeakers{
    "云澈", "丹若", "白露",     "蔷歌", "铁岚",   "阿跃",     "小满", "墩墩",   "笛芽",
    "墨苔", "惊蛰", "星遥",     "霜华", "夜巡",   "赤爪",     "绛罗", "幽涡",   "岳峥",
    "飞隼", "朱果", "樱珠",     "樱玉", "雪莓",   "青柠",     "橙夏", "小恶魔", "大恶魔",
    "魔王", "蝙蝠", "吸血蝙蝠", "妖精", "大妖精", "妖精队长", "兵士", "炮兵",   "特种兵",
};
