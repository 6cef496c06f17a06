/*
 * Works the production window: crafting, selling, paging and the item panel, with each test adding
 * its own stock to the camp that toCamp(2) sets up. A storage page holds 28 items and units record
 * what they wear as indexes into Rw::t_zb, so stock sizes and cells are chosen around these two
 * facts.
 */
#include "camp/CampTest.h"

namespace {

using testing::ElementsAre;

class CraftingTest : public CampTest {
protected:
    CraftingTest() { toCamp(2); }
};

TEST_F(CraftingTest, WhatIsShortShowsRedAndStopsTheCraft) {
    setMaterials({1, 1, 0, 0});
    Game::money = 1999;
    tap("produce");
    EXPECT_EQ(colorOf("mc0.t0"), colors::kUnmet);
    EXPECT_EQ(colorOf("mc0.t1"), colors::kWhite);
    tap("mc0.btn");

    tap("list.b_down");
    EXPECT_EQ(textOf("mc3.money"), "皮帽  费用 2000");
    EXPECT_EQ(colorOf("mc3.money"), colors::kUnmet);
    tap("mc3.btn");

    // The point is taken while row 3 is still filled, so the later click on page 3/3 needs no
    // button to be found there.
    const Point unusedButton = Driver::centreOf(*Driver::find("mc3.btn"));
    tap("list.b_down");
    tap("list.b_down");
    EXPECT_EQ(textOf("list.tf_page"), "3/3");
    game.click(unusedButton);
    EXPECT_TRUE(Rw::t_zb.empty());
    EXPECT_EQ(Game::money, 1999);
}

TEST_F(CraftingTest, AnItemKeepsItsTemplatesRollAndTheViewFollowsItToANewPage) {
    stock({cast::LeatherCap}, 27);
    setMaterials({4, 2, 0, 0});
    // The first craft hands out the attributes already on the template; the draws held during it
    // show only in the second item.
    Game::all_zb[cast::SmallShield].fjxx = {1, 2, 3, 4};
    tap("produce");
    {
        const Draws noExtras({}, 0.9);
        craft(0);
    }
    EXPECT_EQ(textOf("Produce.tf_page"), "1/1");
    craft(0);
    EXPECT_EQ(textOf("Produce.tf_page"), "2/2");
    EXPECT_THAT(Rw::t_zb.at(27).fjxx, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Rw::t_zb.at(28).fjxx, ElementsAre(0, 0, 0, 0));
}

TEST_F(CraftingTest, ASaleKeepsEveryoneInTheItemsThatAreLeft) {
    stock({cast::WarBoots, cast::LeatherCap, cast::EmblemOfLuxury, cast::EmblemOfAuthority,
           cast::SmallShield, cast::LeatherShoes});
    // The units wear {1, -1, 5} and {3, 4, 0}. Selling index 3 empties the slot that held it and
    // lowers each higher index by one: 5 becomes 4, 4 becomes 3, and 0 stays.
    const Rw& first = open(Gear, 0);
    for (const int cell : {1, 5}) tapCell(cell);
    const Rw& second = open(Gear, 1);
    for (const int cell : {0, 3, 4}) tapCell(cell);
    const int money = Game::money;
    const int hp = second.t_hp;

    tap("produce");
    tapCell(3);
    tap("SellZb.back");
    EXPECT_EQ(Rw::t_zb.size(), 6u);

    sell(3);
    EXPECT_EQ(Game::money, money + 15000);
    EXPECT_THAT(first.zb, ElementsAre(1, -1, 4));
    EXPECT_THAT(second.zb, ElementsAre(-1, 3, 0));
    EXPECT_EQ(second.t_hp, hp - 500);
    EXPECT_EQ(second.hp, second.t_hp);
}

TEST_F(CraftingTest, SellingTheLastPagesOnlyItemTurnsBack) {
    // 57 is two full pages of 28 and one item over, so the sale empties page 3.
    stock({cast::LeatherCap}, 57);
    tap("produce");
    tap("Produce.b_down");
    tap("Produce.b_down");
    sell(0);
    EXPECT_EQ(textOf("Produce.tf_page"), "2/2");
}

TEST_F(CraftingTest, TheItemPanelFollowsThePointer) {
    stock({cast::WarBoots});
    tap("produce");
    const std::pair<const char*, const char*> steps[] = {
        {"mc1.pic", "战斗大盾牌"}, {"ck.c0", "战靴"}, {"ck.c1", "战靴"}, {"Produce.back", ""}};
    for (const auto& [place, name] : steps) {
        pointAt(place);
        EXPECT_EQ(Driver::find("Produce")->field("zb_info.id").text, name) << place;
    }
    game.move(Driver::centreOf(Driver::find("Produce")->child("cl2")));
    game.frames();
    EXPECT_EQ(textOf("zb_info.id"), "矿石");
}

}  // namespace
