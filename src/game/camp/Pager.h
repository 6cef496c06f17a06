#pragma once

#include <algorithm>

#include "game/Common.h"

/// The page shown of a list. Its panel has `tf_page`, `b_up` and `b_down`.
class Pager {
public:
    explicit Pager(int line) : line_(line) {}

    int page = 0;

    /// The position in the list of the page's first entry.
    int top() const { return page * line_; }

    /// Shows the page's number. If the list has shrunk, it first goes back to a page that exists.
    void show(Node& panel, int count);
    /// Turns the page when the pointer is on a button that leads to another. True when it did.
    bool click(const Node& panel, int count);

private:
    int lastPage(int count) const { return std::max(count - 1, 0) / line_; }

    int line_;  ///< Entries a page.
};
