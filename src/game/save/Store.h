#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The player's store "slg": `arr`, the slots; `num`, the battles begun; and `loaded`, the loads of
/// each battle. It holds each slot as its text, so that a write neither spends time on the slots
/// that did not change nor alters one that this game cannot read.
class Store {
public:
    /// Reads it. What is no store at all, or names one of its keys twice, is set aside, and this
    /// one starts empty.
    Store();

    /// Slots 0 to 10; "{}" is an empty one.
    std::string& slotText(int number) { return arr_.at(number); }

    int battleCount() const { return num_; }
    int beginBattle();
    int loadCount(int battleSerial) const;
    void countLoad(int battleSerial);

    /// All or nothing.
    bool write();
    /// The last write. It is left out when there is nothing new, so that an idle window does not
    /// undo what another one has saved meanwhile.
    void close();

private:
    bool read(std::string_view text);
    std::string text() const;
    std::string loadsText() const;

    std::vector<std::string> arr_;
    int num_ = 0;
    std::map<int, int> loaded_;  ///< By serial, which in a slot from elsewhere may be anything.
    std::string settled_;        ///< `text()` as of the last read or write.
};
