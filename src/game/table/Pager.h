#pragma once

#include <optional>

#include "game/Common.h"

/// Pages through a list on a panel that has `tf_page`, `b_up` and `b_down`.
class Pager {
public:
    Pager(Node& panel, int entriesPerPage) : panel_(panel), line(entriesPerPage) {}

    int page = 0;

    /// Takes the list's length and shows the page's number. If the list has shrunk, it first goes
    /// back to a page that exists.
    void show(size_t count);
    /// Turns the page when the pointer is on a button that leads to another. True when it did.
    bool click();
    /// The position in the list of what a row of this page shows; none past the end.
    std::optional<int> entryIn(int row) const;

private:
    int lastPage() const { return std::max(count_ - 1, 0) / line; }

    Node& panel_;    ///< Outlives the pager.
    const int line;  ///< Entries a page.
    int count_ = 0;
};
