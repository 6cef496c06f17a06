/*
 * Draws a text over an optional plate, which may change while hovered. The laid-out text is cached
 * and redone only when the public text or style differs from what was last laid out.
 */
#include "platform/Text.h"

#include "platform/Baked.h"
#include "platform/Painter.h"
#include "platform/PictureData.h"

namespace platform {

namespace {

/// No channel reaches half its strength.
bool isGreyedOut(Color color) { return (color & 0x808080) == 0; }

}  // namespace

void Text::setPlates(std::string_view plate, std::string_view lit) {
    plate_ = plate.empty() ? nullptr : &baked<PictureData>(plate);
    lit_ = lit.empty() ? nullptr : &baked<PictureData>(lit);
}

const TextLayout& Text::layout() const {
    if (text != laidOutText_ || style != laidOutStyle_) {
        layout_ = font().layOut(text, box_, style);
        laidOutText_ = text;
        laidOutStyle_ = style;
    }
    return layout_;
}

void Text::paint(Painter& painter) const {
    // An empty text hides its plate too, unless it is an input field.
    if (text.empty() && !editable) return;
    // A greyed-out text keeps its plain plate under the pointer.
    const bool lit = lit_ && !isGreyedOut(color) && hovered();
    if (const PictureData* plate = lit ? lit_ : plate_) painter.picture(*plate, ownBounds());
    painter.text(layout(), style, color);
}

}  // namespace platform
