/*
 * Keeps a page number within the pages that exist and turns it.
 */
#include "game/camp/Pager.h"

void Pager::show(Node& panel, int count) {
    constexpr double kDeadEndAlpha = 0.35;
    // With 10 entries a page, 10 entries give 0 and 11 give 1; an empty list still shows "1/1".
    const int last = lastPage(count);
    page = std::min(page, last);
    panel.field("tf_page").text = cat(page + 1, "/", last + 1);
    panel.child("b_up").alpha = page > 0 ? 1 : kDeadEndAlpha;
    panel.child("b_down").alpha = page < last ? 1 : kDeadEndAlpha;
}

bool Pager::click(const Node& panel, int count) {
    const int before = page;
    if (page > 0 && panel.child("b_up").pointerInBox()) --page;
    if (page < lastPage(count) && panel.child("b_down").pointerInBox()) ++page;
    return page != before;
}
