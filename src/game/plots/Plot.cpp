// The stage's life, its story, and what lies on its map.

#include "game/plots/Plot.h"

#include "game/Main.h"
#include "game/SL.h"
#include "game/Sounds.h"
#include "game/plots/Speakers.h"
#include "game/rws/Rw.h"
#include "game/table/GetInfo.h"
#include "game/table/Menu.h"
#include "game/table/Produce.h"
#include "game/table/ZLP.h"

namespace {

std::string* wordsOf(ScriptLine& line) {
    if (auto* speech = std::get_if<script::Speech>(&line)) return &speech->text;
    if (auto* narration = std::get_if<script::Narration>(&line)) return &narration->text;
    return nullptr;
}

/// Hands a box's contents to the party and notes them for the loot panel. Returns the keys.
int takeContents(const BoxRow& box) {
    // Stands in for a list that the box lacks, so that its loop runs zero times.
    const std::vector<int> none;
    Game::money += box.boxMoney;
    for (const int zbId : box.boxZb.value_or(none)) {
        Rw::t_zb.push_back(Game::all_zb.at(zbId));
        ZLP::zb.push_back(Game::all_zb.at(zbId));
    }
    for (const int material : box.boxCl.value_or(none)) {
        ++Produce::cl.at(material).clCount;
        ++ZLP::cl.at(material);
    }
    int keys = 0;
    // Keys are noted for the loot panel like other items: a box with items 0, 0 and 3 notes three
    // things and returns 2.
    for (const int item : box.boxDj.value_or(none)) {
        keys += item == Plot::kKeyItem;
        ++ZLP::dj[item];
    }
    return keys;
}

void announceContents(const BoxRow& box) {
    const bool holdsThings = box.boxZb || box.boxCl || box.boxDj;
    // A box with money alone gets the notice but no loot panel; one with nothing stays silent.
    if (box.boxMoney == 0 && !holdsThings) return;
    Sounds::f_sound("确定");
    make<GetInfo>()->info_2(*Main::player, box);
    if (holdsThings) Main::zlp_mc = make<ZLP>();
}

}  // namespace

void Plot::init() {
    aim = NoEvent;
    re = {};
    shuode.clear();
    em_lv = 1;
    em_rcq = 0;
    aim_done = round_done = FB_aim_done = FB_round_done = XZC_aim_done = XZC_round_done = {};
    id.assign(kSpeakers.begin(), kSpeakers.end());
}

Plot::Plot(int stageIndex, std::string_view story)
    : index(stageIndex),
      story_(platform::package().read(cat("story/", story, ".story"),
                                      [](std::string_view text) { return Story::parse(text); })) {
    plotName = story_.title;
    t_page = 1;
    // With `loaded` set, the page must stay as it is, or the party would be put back on page 0.
    if (!Game::sl->loaded) nowPage = 0;
}

// Called from the stage's own constructor, because `mapName`, `setGroups`, `setBox` and `setLock`
// are virtual and this class's constructor would not reach the overrides. The boxes are counted
// once `setBox` has filled them and before `getBox` erases any.
void Plot::build() {
    if (Game::zt == SceneBattle) Main::turn = firstTurn;
    getMap();
    setBox();
    t_box = static_cast<int>(box.size());
    setLock();
    f_gcl();
}

void Plot::f_gcl() {
    const bool richInOre = index == 10 || index == (Game::fb ? 4 : 5);
    // The numbers are running totals: 10, 45, 90, 100 gives the four materials 10, 35, 45 and 10
    // percent, against 50, 35, 10 and 5 elsewhere. Index 10 counts with or without `fb`; 4 counts
    // only with it and 5 only without.
    gcl = richInOre ? std::array{10, 45, 90, 100} : std::array{50, 85, 95, 100};
}

std::string Plot::storyMapName(int stage) {
    // Two stages return to an earlier battlefield.
    return cat("Map", stage == 7 ? 4 : stage == 11 ? 8 : stage);
}

std::string Plot::mapName() const {
    // The `xzc` flag matters only while `fb` is set.
    return Game::fb ? cat(Game::xzc ? "XZC_Map" : "FB_Map", index) : storyMapName(index);
}

MapFile Plot::readMap(std::string_view name) {
    return platform::package().read(cat("maps/", name, ".map"), MapFile::parse);
}

void Plot::getMap() {
    const MapFile file = readMap(mapName());
    map = file.terrain();
    // A page change runs this again on the same object: the old page's chests must go, while `man`
    // must not be filled a second time.
    chests.clear();
    for (const MapFile::Mark& mark : file.marks) {
        if (mark.kind == "box") chests.push_back(mark.cell);
    }
    if (!Main::changePage) setGroups();
}

void Plot::beforePlot() { offer("before"); }
void Plot::mainPlot() { offer(cat("round ", Main::round)); }
void Plot::aimPlot() { offer(cat("event ", aim)); }
void Plot::afterPlot() { offer("after"); }

// `queue` fails on an unknown section, so this test is what makes the sections of the four hooks
// optional.
void Plot::offer(std::string_view section) {
    if (story_.sections.contains(section)) queue(section);
}

void Plot::queue(std::string_view section, const std::vector<int>& numbers) {
    constexpr std::string_view kGap = "{}";
    const auto found = story_.sections.find(section);
    if (found == story_.sections.end()) platform::fail(cat("the story has no [", section, "]"));
    auto number = numbers.begin();
    for (const ScriptLine& line : found->second) {
        // The gaps are filled in the queued copy, so the story keeps its own for the next time.
        // The numbers run on from line to line: 3 and 5 fill two gaps in one line, or one gap in
        // each of two lines. Gaps beyond the last number stay as they are.
        std::string* words = wordsOf(tt.emplace_back(line));
        while (words && number != numbers.end() && words->find(kGap) != words->npos) {
            words->replace(words->find(kGap), kGap.size(), cat(*number++));
        }
    }
}

int Plot::notedNumber() {
    // An empty note and a list both read as 0.
    const int* number = std::get_if<int>(&re);
    return number ? *number : 0;
}

// `aimPlot` builds its section name from `aim`, so after `fire(3)` it offers "event 3".
bool Plot::fire(int event) {
    aim = event;
    return true;
}

std::optional<DoorRow> Plot::getDoor() const {
    for (const DoorRow& row : door) {
        if (row.doorFrom == nowPage && row.doorCell == Main::player->cell()) return row;
    }
    return std::nullopt;
}

bool Plot::getExit() const {
    const ExitCell here{Main::player->cell(), nowPage};
    if (std::find(exit.begin(), exit.end(), here) != exit.end()) Menu::showLeave = true;
    return Menu::showLeave;
}

// The pointer leads into `lock` and is good only until that vector is changed.
LockRow* Plot::searchLock(Cell cell) {
    for (LockRow& row : lock) {
        if (row.lockCell == PagedCell{cell, nowPage}) return &row;
    }
    return nullptr;
}

// Opens at most one box per call. Its contents are used before the erase, which invalidates
// `found`. `t_box` stays as it was, so 5 there with 3 left in `box` means 2 opened.
void Plot::getBox() {
    const auto found = std::find_if(box.begin(), box.end(), [](const BoxRow& row) {
        return row.isAt({Main::player->cell(), nowPage});
    });
    if (found == box.end()) return;
    key += takeContents(*found);
    announceContents(*found);
    box.erase(found);
}
