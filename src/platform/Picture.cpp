/*
 * Shows one baked picture stretched to a settable size, with an optional second picture while
 * hovered.
 */
#include "platform/Picture.h"

#include "platform/Baked.h"
#include "platform/Painter.h"
#include "platform/PictureData.h"

namespace platform {

Picture::Picture(std::string_view picture) : data_(baked<PictureData>(picture)), area_(data_.box) {}

void Picture::setLit(std::string_view picture) { lit_ = &baked<PictureData>(picture); }

void Picture::setWidth(double width) {
    // The offset scales with the width, always from the baked box, so repeated calls do not add
    // up: x −10 at width 40 becomes −20 at width 80.
    area_.x = data_.box.x * width / data_.box.width;
    area_.width = width;
}

void Picture::setHeight(double height) {
    area_.y = data_.box.y * height / data_.box.height;
    area_.height = height;
}

void Picture::paint(Painter& painter) const {
    painter.picture(lit_ && hovered() ? *lit_ : data_, area_);
}

}  // namespace platform
