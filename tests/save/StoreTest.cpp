/*
 * Checks what survives when the stored text is damaged, a write fails or the program is killed.
 * Most tests put text into the fake store or make its writes fail, then call reopenStore so that
 * Game::sl has to read everything afresh. The last test instead runs the real FileStorage in a
 * child process on a temporary folder.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "hosts/common/FileStorage.h"
#include "save/SaveTest.h"

namespace {

using StoreTest = SaveTest;
using testing::HasSubstr;

TEST_F(StoreTest, WhatIsNoStoreIsSetAsideWhole) {
    const std::string slot = slotNow().dump();
    const std::string texts[] = {"", R"({"arr":[{"saved":1)", "[1,2]", R"({"arr":7})", "\xFF",
                                 // Either of two would be lost at the next write.
                                 cat(R"({"arr":[{}],"num":1,"arr":[{},)", slot, "]}"),
                                 R"({"num":1,"loaded":[],"num":2})",
                                 cat(R"({"arr":[{},)", slot, R"(],"\u0061rr":[]})")};
    // The last text spells the a of its second arr as an escape, so that duplicate shows only
    // after the keys are decoded.
    for (const std::string& text : texts) {
        store.texts = {{"slg", text}};
        reopenStore();
        ASSERT_TRUE(Game::sl->flush());
        ASSERT_TRUE(store.texts.contains("slg.damaged")) << "kept: " << text.substr(0, 60);
        EXPECT_EQ(store.texts.at("slg.damaged"), text);
        EXPECT_EQ(stored().dump(),
                  R"({"arr":[{},{},{},{},{},{},{},{},{},{},{}],"num":0,"loaded":[""]})");
    }
}

TEST_F(StoreTest, DamagedSlotsHideNoOtherAndSurviveWrites) {
    toBattle(1);
    // The first has a string for its money, with quotes and brackets inside, and a 1.50 that would
    // come out as 1.5 if parsed and written again. The second nests deep enough to exhaust the
    // stack of a recursive parser. The third is no object.
    const std::string damaged[] = {
        R"({ "saved": 1, "money": "a \"lot\" ]}\\", "x": 1.50 })",
        std::string(200'000, '[') + std::string(200'000, ']'),
        "17",
    };
    store.texts["slg"] = cat(R"({ "num": "many", "arr" : [ {}, {}, )", damaged[0], ",\n",
                             damaged[1], ",", damaged[2], ",", slotNow().dump(2), "] }\n");
    reopenStore();
    Game::sl->autoSave();
    // This write covers the whole store, so the damaged texts in slots 2 to 4 must be carried
    // along byte for byte.
    ASSERT_TRUE(Game::sl->saveTo(8));

    for (const std::string& text : damaged) EXPECT_THAT(store.texts["slg"], HasSubstr(text));
    reopenStore();
    for (const int number : {2, 3, 4}) EXPECT_TRUE(Game::sl->memorySlot(number).damage);
    for (const int number : {1, 5, 8}) EXPECT_FALSE(faultOf(Game::sl->memorySlot(number)));
}

TEST_F(StoreTest, EveryLoadCountsWhateverItsSerial) {
    toBattle(1);
    Json slot = slotNow();
    load(slot);
    load(slot);
    slot["num"] = 4;
    load(slot);
    slot["num"] = 2'000'000'000;
    load(slot);
    EXPECT_EQ(Game::sl->loadCount(Game::num), 1);
    // Entry n counts the loads of serial n: two for 1, one for 4, and zeros filling 2 and 3. Two
    // billion must not stretch the array.
    EXPECT_EQ(stored()["loaded"].dump(), R"(["",2,0,0,1])");

    reopenStore();
    EXPECT_EQ(Game::sl->loadCount(1), 2);
    EXPECT_EQ(Game::sl->beginBattle(), 2);
}

TEST_F(StoreTest, AnAutosaveThatFailedGoesOutWithTheNextWrite) {
    toBattle(1);
    EXPECT_EQ(stored()["arr"][1]["gameStage"], 1);
    Game::money = 5;
    store.failWrites = true;
    Game::sl->autoSave();
    store.failWrites = false;
    // The failed autosave stays in memory as slot 1, and saving slot 2 takes it along. A save by
    // hand that fails is taken back instead.
    ASSERT_TRUE(Game::sl->saveTo(2));
    EXPECT_EQ(stored()["arr"][1]["money"], 5);
}

TEST_F(StoreTest, TheLastWriteIsLeftOutWhenNothingIsNew) {
    const std::string fromAnotherWindow = R"({"num":7})";
    store.texts["slg"] = fromAnotherWindow;
    // Nothing has changed since the last write, so shutting down must not replace the newer text
    // with its own.
    Game::shutDown();
    EXPECT_EQ(store.texts["slg"], fromAnotherWindow);

    reopenStore();
    Game::sl->beginBattle();
    store.failWrites = true;
    // A flush that fails must not count as done: the number raised from 7 to 8 is still owed to
    // the store at shutdown.
    Game::sl->flush();
    store.failWrites = false;
    Game::shutDown();
    EXPECT_EQ(stored()["num"], 8);
}

TEST_F(StoreTest, AFullDiskDoesNotStopALoad) {
    toBattle(1);
    const Json saved = slotNow();
    Game::money = 1;
    store.failWrites = true;
    // Loading also records a count in the store. That write fails here, and load would throw if
    // the slot were refused for it.
    load(saved);
    EXPECT_EQ(Game::money, saved["money"]);
}

TEST(FileStorageTest, AKillAtAnyMomentLeavesTheOldStoreOrTheNew) {
    // mkdtemp replaces the six X in place, so the string must be writable.
    std::string folder = testing::TempDir() + "mistide-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    // They differ in letter and in length, so a cut or mixed file equals neither.
    const std::string texts[] = {std::string(900'000, 'a'), std::string(700'000, 'b')};
    FileStorage storage(folder);
    ASSERT_TRUE(storage.write("slg", texts[0]));

    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Never ends by itself; the child leaves this loop only by being killed.
            for (int turn = 1;; ++turn) storage.write("slg", texts[turn % 2]);
        }
        // The wait grows by 250 microseconds a round, from 0 to 14750, so the kills fall at
        // different points of a write.
        usleep(250 * round);
        kill(writer, SIGKILL);
        // Waits until the writer is gone, so that nothing writes during the read below.
        waitpid(writer, nullptr, 0);

        const std::string found = storage.read("slg").value_or("");
        ASSERT_TRUE(found == texts[0] || found == texts[1]) << found.size() << " bytes";
    }
    EXPECT_TRUE(storage.write("slg", "after")) << "a draft that was left behind is in the way";
    std::filesystem::remove_all(folder);
}

}  // namespace
