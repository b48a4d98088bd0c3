#pragma once

#include <memory>
#include <optional>

#include "platform/display.h"
#include "platform/signal.h"

namespace platform {

/// The window as a program sees it: the root of the display tree, measured in pixels from the top left
/// corner, and the events that belong to no single object.
class Stage {
public:
    explicit Stage(Vec size) : size_(size) {}

    Container& root() const { return *root_; }

    Vec size() const { return size_; }
    void resize(Vec size);

    /// The top left part of the stage outside which nothing is shown or hit; at first, all of it.
    Vec shownSize() const { return shown_.value_or(size_); }
    void showOnly(Vec size) { shown_ = size; }

    /// What takes the pointer at this point, or null.
    Container* hit(Vec point) const;

    Signal<> resized;
    Signal<> frame;
    Signal<const KeyEvent&> keyDown;
    Signal<const KeyEvent&> keyUp;

private:
    std::shared_ptr<Container> root_ = std::make_shared<Container>();
    Vec size_;
    std::optional<Vec> shown_;
};

} // namespace platform
