#pragma once

#include "platform/Node.h"
#include "platform/Painter.h"
#include "platform/PictureData.h"
#include "platform/render/Batch.h"
#include "platform/render/Textures.h"

namespace platform {

/// Draws the display tree with OpenGL ES 2, the same on every host. Needs a current context for
/// all of its life.
class Renderer final : Painter {
public:
    Renderer();

    bool usable() const { return batch_.usable(); }
    /// Draws the view, letterboxed, onto a surface of that many pixels.
    void draw(const Node& root, int width, int height);

    /// Of the last `draw`.
    int drawCalls() const { return batch_.drawCalls(); }
    size_t textureBytes() const { return textures_.bytesInUse(); }

private:
    /// How the node being painted appears, its ancestors taken into account.
    struct State {
        Transform toSurface;
        Batch::Ink ink;
        Rect confines;
    };

    /// A node that waits for the rest of its layer, and the state in which it was met.
    struct Raised {
        const Node* node;
        State state;
    };

    void visit(const Node& node);
    void visitChildren(const Node& node);
    void visitLayer(const Node& layer);
    void glow(const Rect& around, const Glow& glow);
    void picture(const PictureData& picture, const Rect& area) override;
    void picturePart(const PictureData& picture, const Rect& part, const Rect& area);
    void fill(const Rect& area, Color color, double alpha) override;
    void line(Point from, Point to, double width, Color color, double alpha) override;
    void text(const TextLayout& layout, const TextStyle& style, Color color) override;
    /// `edge`: the outline's width in hundredths of the font size, or 0. `shift`: in the text's
    /// own coordinates.
    void glyphs(const TextLayout& layout, Color color, int edge, Point shift);
    void solid(const Transform& toSurface, const Rect& area, const Batch::Ink& ink);
    Batch::Ink inked(Color color, double alpha) const;
    bool inSight(const Rect& area) const;

    Batch batch_;
    Textures textures_;
    State state_;
    std::vector<Raised>* raised_ = nullptr;  ///< Of the layer being drawn.
    double viewScale_ = 1;
};

}  // namespace platform
