#pragma once

#include "platform/Font.h"
#include "platform/Node.h"

namespace platform {

struct PictureData;

/// A text field. Its whole box can be hit, empty or not.
class Text : public Node {
public:
    Text(Point box, const TextStyle& style) : style(style), box_(box) {}

    std::string text;
    Color color = 0xFFFFFF;
    TextStyle style;
    bool editable = false;  ///< Takes the keyboard when pressed.

    /// Pictures stretched behind the text while there is any, which make a button of it: `lit`
    /// under the pointer unless the text is greyed out or faded, `plate` otherwise. Either may be
    /// empty.
    void setPlates(std::string_view plate, std::string_view lit);
    const TextLayout& layout() const;
    void paint(Painter& painter) const override;

private:
    Rect ownBounds() const override { return {0, 0, box_.x, box_.y}; }

    Point box_;
    const PictureData* plate_ = nullptr;
    const PictureData* lit_ = nullptr;
    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
};

}  // namespace platform
