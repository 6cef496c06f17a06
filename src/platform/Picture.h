#pragma once

#include "platform/Node.h"

namespace platform {

struct PictureData;

/// A baked picture, by its name: "items/08_glider", "maps.Map1".
class Picture : public Node {
public:
    explicit Picture(std::string_view picture);

    /// What to show instead while the pointer is on it.
    void setLit(std::string_view picture);
    void setWidth(double width) override;
    void setHeight(double height) override;
    void paint(Painter& painter) const override;

private:
    Rect ownBounds() const override { return area_; }

    const PictureData& data_;
    const PictureData* lit_ = nullptr;
    Rect area_;
};

}  // namespace platform
