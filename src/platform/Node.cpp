/*
 * Keeps the display tree and answers questions of geometry and pointer by walking it. Parents hold
 * their children by counted references, while a child points back with a plain pointer, so
 * whatever changes one side changes the other too. Maps to the view are composed upwards through
 * the parents; boxes and hit tests go down through the children, with points taken into each
 * child's coordinates by the inverse of its map.
 */
#include "platform/Node.h"

#include "platform/Clip.h"
#include "platform/Runtime.h"
#include "platform/Strings.h"
#include "platform/Text.h"

namespace platform {

namespace {

std::string describe(const Node& node) {
    const std::string own = node.name.empty() ? std::string(node.className()) : node.name;
    return node.parent() ? cat(describe(*node.parent()), "/", own) : own;
}

}  // namespace

// Children may live on through other references, and must not keep a pointer to this parent.
Node::~Node() { removeChildren(); }

void Node::insert(Ref<Node> child, size_t depth) {
    // Detaching comes first, so `depth` counts the children without this one. If the first of
    // three is added again, depth is 3 but two remain, and the clamp puts it last. The parameter
    // keeps the child alive in between.
    child->detach();
    child->parent_ = this;
    children_.insert(children_.begin() + std::min(depth, children_.size()), std::move(child));
}

void Node::removeChildren() {
    for (const auto& each : children_) each->parent_ = nullptr;
    children_.clear();
}

void Node::detach() {
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::dismiss() {
    Object::dismiss();
    detach();
}

void Node::toFront() {
    if (parent_) parent_->add(this);
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Node::onDisplay() const { return isWithin(display()); }

// The first child with a matching name decides: a later namesake is not tried, even if the rest of
// the path fails under the first.
Node* Node::find(std::string_view path) const {
    const size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    for (const auto& each : children_) {
        if (each->name != first) continue;
        return dot == path.npos ? each.get() : each->find(path.substr(dot + 1));
    }
    return nullptr;
}

template <class Kind>
Kind& Node::childOfKind(std::string_view path, std::string_view kind) const {
    // The cast gives null both for a missing child and for one of another kind, so both end in the
    // same failure.
    if (auto* found = dynamic_cast<Kind*>(find(path))) return *found;
    fail(cat(describe(*this), " has no ", kind, " named ", path));
}

Node& Node::child(std::string_view path) const { return childOfKind<Node>(path, "child"); }
Clip& Node::clip(std::string_view path) const { return childOfKind<Clip>(path, "clip"); }
Text& Node::field(std::string_view path) const { return childOfKind<Text>(path, "text"); }

void Node::moveTo(Point to) {
    x = to.x;
    y = to.y;
}

Transform Node::toView() const { return parent_ ? parent_->toView() * toParent() : toParent(); }

Rect Node::bounds() const {
    Rect all = ownBounds();
    for (const auto& each : children_) {
        if (each->visible) all = all.united(each->toParent()(each->bounds()));
    }
    // Cut last, so the window limits the children as well. If nothing overlaps, the result has no
    // positive size and counts as empty.
    return window ? all.overlap(*window) : all;
}

void Node::setWidth(double width) {
    // `bounds` leaves out this node's own scale, so repeated calls do not add up: a box 50 wide
    // set to 100 gives a scale of 2 each time. An empty box keeps the old scale and avoids a
    // division by zero.
    if (const Rect box = bounds(); !box.empty()) scaleX = width / box.width;
}

void Node::setHeight(double height) {
    if (const Rect box = bounds(); !box.empty()) scaleY = height / box.height;
}

void Node::centreInView() { moveTo(kView.centre() - Point{width() / 2, height() / 2}); }

Point Node::pointer() const { return toView().inverse(platform::pointer()); }

bool Node::canBeHit() const {
    return visible && (parent_ ? parent_->canBeHit() : this == &display());
}

bool Node::pointerInBox() const {
    return canBeHit() && toView()(bounds()).contains(platform::pointer());
}

bool Node::pointerOnShape() const { return canBeHit() && shapeHas(pointer()); }

bool Node::shapeHas(Point local) const {
    if (window && !window->contains(local)) return false;
    return ownShapeHas(local) ||
           std::any_of(children_.begin(), children_.end(), [local](const Ref<Node>& each) {
               // A child scaled to nothing has no inverse and yields NaN, which no box contains.
               return each->visible && each->shapeHas(each->toParent().inverse(local));
           });
}

Node* Node::pick(Point inParent) {
    if (!visible || ignoresPointer) return nullptr;
    const Point local = toParent().inverse(inParent);
    if (window && !window->contains(local)) return nullptr;
    // Backwards, because later children lie in front, and before the node itself, which lies
    // behind them all.
    for (auto each = children_.rbegin(); each != children_.rend(); ++each) {
        if (Node* hit = (*each)->pick(local)) return hit;
    }
    return ownShapeHas(local) ? this : nullptr;
}

bool Node::hovered() const {
    if (alpha < 1 || !pointerInBox()) return false;
    const Node* top = display().pick(platform::pointer());
    // Being within the parent is enough, so a sibling lying over this node, such as a label, does
    // not stop it lighting up.
    return top && top->isWithin(*parent_);
}

}  // namespace platform
