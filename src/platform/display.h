#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/drawing.h"
#include "platform/events.h"

namespace platform {

class Painter;

/// A node of the display tree. Nodes are shared, so that one taken off the tree by a handler outlives the
/// event that is being delivered to it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(std::string name = {}) : name_(std::move(name)) {}
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    const std::string& name() const { return name_; }
    Container* parent() const { return parent_; }
    /// Takes the object off its parent, if it has one.
    void detach();

    const Transform& transform() const { return transform_; }
    void setPosition(Vec position);
    void setScale(Vec scale);
    void setRotation(double degrees);
    /// Scales the object until it is this wide and high.
    void setSize(Vec size);

    /// The extent of everything in the object, in its parent's coordinates.
    Rect bounds() const;
    Vec fromStage(Vec point) const;
    Vec toStage(Vec point) const;

    /// The container that takes the pointer at `point`, given in the object's own coordinates; null if
    /// nothing is drawn there.
    virtual Container* hit(Vec point) = 0;
    virtual void paint(Painter& painter) const = 0;

    /// Whether the tree that this object is the root of has changed since `takeChange` was last called.
    bool changed() const { return changed_; }
    bool takeChange() { return std::exchange(changed_, false); }

protected:
    virtual Rect ownBounds() const = 0;
    void markChanged();

private:
    friend class Container;

    std::string name_;
    Container* parent_ = nullptr;
    Transform transform_;
    bool changed_ = true;
};

/// A drawing. It has no events of its own: where it is hit, its container is.
class Shape : public DisplayObject {
public:
    explicit Shape(std::string name = {}, Drawing drawing = {})
        : DisplayObject(std::move(name)), drawing_(std::move(drawing)) {}

    const Drawing& drawing() const { return drawing_; }
    void draw(Drawing drawing);

    Container* hit(Vec point) override;
    void paint(Painter& painter) const override;

protected:
    Rect ownBounds() const override { return drawing_.bounds(); }

private:
    Drawing drawing_;
};

/// A shape that takes events and has children, stacked over its own drawing with the first lowest.
class Container : public Shape {
public:
    using Shape::Shape;
    ~Container() override;

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    /// The lowest child of this name, or null.
    DisplayObject* child(std::string_view name) const;

    /// Puts an object on top of the children, taking it from wherever it was.
    void add(std::shared_ptr<DisplayObject> object);
    /// Makes a new child, on top.
    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        add(object);
        return object;
    }
    void removeChildren();

    void on(EventType type, Handler handler) { handlers_.emplace_back(type, std::move(handler)); }
    /// Drops every handler of this type.
    void off(EventType type);
    /// Runs this container's own handlers.
    void handle(const Event& event) const;

    Container* hit(Vec point) override;
    void paint(Painter& painter) const override;

    bool handCursor = false;

protected:
    Rect ownBounds() const override;

private:
    friend class DisplayObject;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::vector<std::pair<EventType, Handler>> handlers_;
};

} // namespace platform
