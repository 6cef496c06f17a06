/*
 * Feeds small story texts to the story checker and the prologue checker and compares what they
 * refuse, then parses one story and looks at the result. `verdict` turns a thrown `SourceError`
 * into one string of line and reason, so accepted and refused texts are compared in the same way.
 * The checks share one mounted package, which the parsing test doesn't need.
 */
#include "bake/StoryCheck.h"

#include <gmock/gmock.h>

#include "bake/Sources.h"
#include "game/plots/Script.h"
#include "platform/SourceError.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// `count` counts pieces, not bytes: 雾 takes three bytes in UTF-8, yet eighty pieces of it are
// eighty characters. Zero or less gives an empty string.
std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

// Mounted on the first call and then kept for the rest of the run, so the many cases below don't
// read the file again.
const platform::Package& package() {
    static const platform::Package package = [] {
        platform::Package baked;
        baked.mount(bake::readFile(MISTIDE_PACKAGE_FOLDER "/mistide.pak"));
        return baked;
    }();
    return package;
}

/// The line and reason of the refusal; empty when the text passes.
std::string verdict(const std::string& source, auto check) {
    // Just a `SourceError` counts as a refusal; another exception passes through to the test.
    try {
        check(source, package());
    } catch (const platform::SourceError& error) {
        return std::to_string(error.line) + ": " + error.what();
    }
    return "";
}

std::string verdict(const std::string& source) { return verdict(source, bake::checkStory); }

TEST(StoryCheck, RefusesWithTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"云澈：早了。", "1: only the title"},
        {"[before]\n\n// 谁？\n路人：你好。", "4: unknown speaker 路人"},
        {"[before]\n暗影：……", "2: unknown speaker"},
        {"[before]\ndance 3", "2: unknown op"},
        {"[before]\n[before]", "2: a second section"},
        {"[round one]", "1: one is not a number"},
        {"[round 1]\nmusic clear\nduiqi 1 2", "3: two instant ops"},
        {"[event 0]\nselect 去 留\n云澈：走吧。", "3: nothing may follow a choice"},
        {"[event 0]\nselect 一 二 三 四 五", "2: unknown op, or the wrong arguments"},
        {"[event 1]\n> 显示战报\n> 战斗胜利！", "3: 通关 must follow"},
        {"[event 1]\n> 显示战报\n\n[after]", "2: 通关 must follow"},
        {"[event 1]\n> 显示战报\n", "2: 通关 must follow"},
        {"[event 1]\n> 通关\nhide", "3: nothing may follow the end"},
        {"[round 1]\naddMan", "2: unknown op, or the wrong arguments"},
        {"[round 1]\naddMan 10", "2: 10 is not a number from 0 to 9"},
        {"[round 1]\nsubMan die", "2: unknown side"},
        {"[round 1]\ndrawQu 出口", "2: drawQu needs a cell"},
        {"[round 1]\nchangeAI * * speed=1", "2: unknown order"},
        {"[round 1]\naim 赢。 /", "2: aim needs"},
        {"[round 1]\npic 地窖", "2: this line only works in a story scene"},
        {"[after]\naddMan 1", "2: this line only works in a battle"},
        {"[before]\npic 地窖\npic 月球 hide", "3: unknown background 月球"},
        {"[before]\n云澈：" + repeated("雾", 80), "2: the line is too long"},
        {"[before]\n> " + repeated("雾", 80), "2: the line is too long"},
        {"[event 0]\nselect 走 " + repeated("雾", 14), "2: the line is too long"},
    };
    for (const auto& [source, refusal] : cases) {
        // An accepted text gives an empty verdict, which contains none of the expected refusals,
        // so it fails here too.
        EXPECT_THAT(verdict(source), HasSubstr(refusal)) << source;
    }
    EXPECT_EQ(verdict("[before]\n妖精队长：" + repeated("雾", 60)), "");
}

TEST(StoryCheck, HoldsThePrologueLineByLineAgainstItsField) {
    const auto verdictOf = [](const std::string& text) {
        return verdict(text, bake::checkPrologue);
    };
    EXPECT_EQ(verdictOf(bake::readFile(MISTIDE_ASSETS "/story/prologue.txt")), "");
    EXPECT_EQ(verdictOf("雾\n\n" + repeated("雾", 24)), "");
    EXPECT_EQ(verdictOf("雾\n\n" + repeated("雾", 34)), "3: the line is too long for the prologue");
    EXPECT_EQ(verdictOf(repeated("雾\n", 60)), "61: the prologue is too long for its field");
}

TEST(StoryCheck, ReadsTheArgumentsOfOps) {
    const Story story = Story::parse(
        "title 试·验\r\n[event -2]\r\n"
        "丹若：疑点之一：锅盖 呢？\n"
        "changeAI * 2 move=0 attack=4\n"
        "subMan pp_arr 1 2 die\n"
        "subMan mmc_arr\n"
        "drawQu 3,4 5,6 出口\n"
        "aim 突围。 / 被击退。 全灭。\n");
    // The title line ends in "\r\n" and others in "\n"; no carriage return may stay in the title.
    EXPECT_EQ(story.title, "试·验");
    const Script& lines = story.sections.at("event -2");
    EXPECT_EQ(std::get<script::Speech>(lines[0]).speaker, 1);
    // The first wide colon alone splits off the speaker; the second one and the space belong to
    // the text.
    EXPECT_EQ(std::get<script::Speech>(lines[0]).text, "疑点之一：锅盖 呢？");
    const auto& change = std::get<script::ChangeAi>(lines[1]);
    // A `*` and an order that isn't named both leave their field empty, whereas `move=0` sets one.
    EXPECT_FALSE(change.side || change.orders.ai_fanji);
    EXPECT_EQ(change.group, 2);
    EXPECT_EQ(change.orders.ai_move, AiHold);
    EXPECT_EQ(change.orders.ai_attack, AiAttackInPlace);
    EXPECT_THAT(*std::get<script::SubMan>(lines[2]).indexes, ElementsAre(1, 2));
    EXPECT_TRUE(std::get<script::SubMan>(lines[2]).die);
    // Without numbers the indexes are absent, which differs from an empty list.
    EXPECT_FALSE(std::get<script::SubMan>(lines[3]).indexes);
    EXPECT_THAT(std::get<script::DrawQu>(lines[4]).cells, ElementsAre(Cell{3, 4}, Cell{5, 6}));
    EXPECT_EQ(std::get<script::DrawQu>(lines[4]).caption, "出口");
    EXPECT_THAT(std::get<script::Aim>(lines[5]).objective.lose, ElementsAre("被击退。", "全灭。"));
}

}  // namespace
