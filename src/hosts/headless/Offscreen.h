#pragma once

#include <memory>

#include "platform/render/Renderer.h"

/// A graphics context without a display, and a renderer that draws into it.
class Offscreen {
public:
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 1000;

    /// Null when the machine has no usable graphics.
    static std::unique_ptr<Offscreen> open();
    ~Offscreen();

    /// Draws the display tree.
    platform::Renderer& draw();
    platform::Bitmap pixels() const;

private:
    Offscreen() = default;

    void* display_ = nullptr;
    std::optional<platform::Renderer> renderer_;
};
