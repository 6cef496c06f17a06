#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Object.h"

namespace platform {

class Clip;
class Painter;
class Text;

/// A soft halo behind a node.
struct Glow {
    Color color = 0xFFFFFF;
    double blur = 0;  ///< Roughly how much wider than the node the halo is.

    bool operator==(const Glow&) const = default;
};

/// A member of the display tree. A plain node draws nothing and groups its children.
class Node : public Object {
public:
    Node() = default;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;     ///< Has no say in hit tests.
    bool visible = true;
    bool ignoresPointer = false;  ///< Presses and releases go through it and its children.
    bool additive = false;        ///< Drawn as light.
    bool raised = false;          ///< Drawn over all else in its layer, if it is in one.
    bool isLayer = false;
    Tint tint;
    std::vector<Glow> glows;
    std::optional<Rect> window;  ///< Only this much of it shows. Must not be turned.

    /// The class that the game made it from; empty for the parts of a clip.
    virtual std::string_view className() const { return {}; }

    // The tree. Later children lie in front.

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// Puts `child` in front of the others, taking it from where it was.
    void add(Ref<Node> child) { insert(std::move(child), children_.size()); }
    void insert(Ref<Node> child, size_t depth);
    void removeChildren();
    /// Leaves the parent, if any, and goes on listening.
    void detach();
    void dismiss() override;
    void toFront();
    bool isWithin(const Node& ancestor) const;
    bool onDisplay() const;

    // Children by name. A path may be dotted: "info.hp_mc.mc". A missing child is fatal to all but
    // `find`, which is for the optional ones.

    Node* find(std::string_view path) const;
    Node& child(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    Text& field(std::string_view path) const;

    // Geometry.

    Point position() const { return {x, y}; }
    void moveTo(Point to);
    Transform toParent() const { return Transform::place(position(), scaleX, scaleY, rotation); }
    Transform toView() const;
    /// Around all that it and its visible children draw, in its own coordinates.
    Rect bounds() const;
    double width() const { return toParent()(bounds()).width; }
    double height() const { return toParent()(bounds()).height; }
    /// Pictures stretch by their slices; other nodes are scaled.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    /// For windows whose box begins at their origin.
    void centreInView();

    // The pointer. Only what is on the display and visible can be hit.

    /// In this node's coordinates.
    Point pointer() const;
    bool pointerInBox() const;
    bool pointerOnShape() const;
    /// The topmost node that takes a press at a point given in the parent's coordinates.
    Node* pick(Point inParent);

    /// Draws the node itself, without its children.
    virtual void paint(Painter&) const {}

protected:
    ~Node() override;

    virtual Rect ownBounds() const { return {}; }
    virtual bool ownShapeHas(Point local) const { return ownBounds().contains(local); }
    /// For buttons that light up: the pointer is in the box and no other window is in the way.
    /// A faded button does nothing, and so never lights up.
    bool hovered() const;

private:
    bool canBeHit() const;
    bool shapeHas(Point local) const;
    template <class Kind>
    Kind& childOfKind(std::string_view path, std::string_view kind) const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
};

}  // namespace platform
