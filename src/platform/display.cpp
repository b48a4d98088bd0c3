/*
 * Keeps a display tree in which parents share ownership of their children and children point back
 * without owning. Stage points are carried down by undoing each transform in turn, while changes
 * are passed up and recorded at the root. A hit ends at a container, since a plain shape answers
 * with its parent.
 */
#include "platform/display.h"

#include <algorithm>

#include "platform/painter.h"

namespace platform {

void DisplayObject::detach() {
    if (!parent_) return;
    // This must come before the parent is cleared, so that the mark reaches the root of the tree
    // being left.
    markChanged();
    // Keeps the object alive while the parent drops what may be the last reference to it.
    const auto self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void DisplayObject::setPosition(Vec position) {
    transform_.position = position;
    markChanged();
}

void DisplayObject::setScale(Vec scale) {
    transform_.scale = scale;
    markChanged();
}

void DisplayObject::setRotation(double degrees) {
    transform_.rotation = degrees;
    markChanged();
}

// The size is measured before the object's own scale: 50 by 20 asked to be 100 by 60 gets scales
// of 2 and 3. With no width or no height the scale stays as it was.
void DisplayObject::setSize(Vec size) {
    const Vec own = ownBounds().size();
    if (own.x > 0 && own.y > 0) setScale({size.x / own.x, size.y / own.y});
}

Rect DisplayObject::bounds() const {
    Rect bounds;
    if (const Rect own = ownBounds(); !own.empty()) {
        // All four corners are needed, because a rotation can make any of them the outermost.
        for (const Vec corner : outline(own)) bounds.include(transform_.toParent(corner));
    }
    return bounds;
}

Vec DisplayObject::fromStage(Vec point) const {
    return transform_.fromParent(parent_ ? parent_->fromStage(point) : point);
}

Vec DisplayObject::toStage(Vec point) const {
    point = transform_.toParent(point);
    return parent_ ? parent_->toStage(point) : point;
}

void DisplayObject::markChanged() {
    DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    root->changed_ = true;
}

void Shape::draw(Drawing drawing) {
    drawing_ = std::move(drawing);
    markChanged();
}

Container* Shape::hit(Vec point) {
    return drawing_.covers(point) ? parent() : nullptr;
}

void Shape::paint(Painter& painter) const {
    painter.draw(drawing_);
}

Container::~Container() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

DisplayObject* Container::child(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() ? nullptr : found->get();
}

void Container::add(std::shared_ptr<DisplayObject> object) {
    // Detaching first also covers an object that is already a child here, which then moves to the
    // top instead of being listed twice.
    object->detach();
    object->parent_ = this;
    children_.push_back(std::move(object));
    markChanged();
}

void Container::removeChildren() {
    for (const auto& child : std::exchange(children_, {})) child->parent_ = nullptr;
    markChanged();
}

void Container::off(EventType type) {
    std::erase_if(handlers_, [type](const auto& entry) { return entry.first == type; });
}

void Container::handle(const Event& event) const {
    // Copied, since a handler may add or drop handlers, itself included.
    std::vector<Handler> due;
    for (const auto& [type, handler] : handlers_) {
        if (type == event.type) due.push_back(handler);
    }
    for (const Handler& handler : due) handler(event);
}

Container* Container::hit(Vec point) {
    // Goes backwards because the last child is painted on top. This container's own drawing lies
    // below them all and is tried last.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Container* target = (*child)->hit((*child)->transform().fromParent(point))) return target;
    }
    return drawing().covers(point) ? this : nullptr;
}

void Container::paint(Painter& painter) const {
    Shape::paint(painter);
    for (const auto& child : children_) painter.draw(*child);
}

Rect Container::ownBounds() const {
    Rect bounds = Shape::ownBounds();
    for (const auto& child : children_) {
        if (const Rect part = child->bounds(); !part.empty()) {
            bounds.include(part.min);
            bounds.include(part.max);
        }
    }
    return bounds;
}

} // namespace platform
