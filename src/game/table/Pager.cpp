/*
 * Keeps the page within the list and maps rows to positions; `show` must follow a change of the
 * list, since the other methods use the count it stored.
 */
#include "game/table/Pager.h"

void Pager::show(size_t count) {
    constexpr double kDeadEndAlpha = 0.35;
    count_ = static_cast<int>(count);
    page = std::min(page, lastPage());
    panel_.field("tf_page").text = cat(page + 1, "/", lastPage() + 1);
    panel_.child("b_up").alpha = page > 0 ? 1 : kDeadEndAlpha;
    panel_.child("b_down").alpha = page < lastPage() ? 1 : kDeadEndAlpha;
}

bool Pager::click() {
    const int before = page;
    if (page > 0 && panel_.child("b_up").pointerInBox()) --page;
    if (page < lastPage() && panel_.child("b_down").pointerInBox()) ++page;
    return page != before;
}

std::optional<int> Pager::entryIn(int row) const {
    // With 8 entries a page, row 3 of page 2 is position 19, which needs at least 20 entries.
    const int position = page * line + row;
    return position < count_ ? std::optional(position) : std::nullopt;
}
