#pragma once

#include <memory>
#include <vector>

#include "platform/stage.h"

namespace platform {

/// The mouse or the first finger: turns its movements into events on the display tree. Objects that have
/// left the tree get no new events.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    /// Where it is, or was last seen, on the stage.
    Vec position() const { return position_; }
    bool overHandCursor() const { return !hovered_.empty() && hovered_.front()->handCursor; }

    void move(Vec position);
    void press();
    /// A release over nothing goes to the root, so that a listener there sees the end of every press.
    void release();
    void endTouch() { send(EventType::TouchEnd, hovered_); }
    /// Ends a press without effect: only the root hears of the release, and no click follows.
    void cancel();
    /// The pointer has left the window, or the window has lost the focus.
    void leave();
    /// Sends a gesture to whatever lies at its position.
    void gesture(const Event& event);
    /// Sends the over and out events for whatever has appeared or moved under the pointer.
    void refresh() { hover(true); }
    /// Notes whether the pointer has rested in this frame, and what the frame has moved under it.
    void endFrame();

    Modifiers modifiers;

private:
    /// A target and its containers, up to the root.
    using Chain = std::vector<std::shared_ptr<Container>>;

    static Chain chainOf(Container* target);
    static void bubble(Event event, const Chain& chain);
    void send(EventType type, const Chain& chain, bool slid = false) const;
    bool onStage(const Container& object) const;
    /// Finds what is under the pointer now. `slid` says that the pointer itself has not moved.
    void hover(bool slid);
    bool updateHover(bool slid);

    Stage& stage_;
    Vec position_;
    Vec restedAt_;
    bool moving_ = false; ///< It has moved in this frame.
    bool inside_ = false;
    bool down_ = false;
    Chain hovered_;
    std::weak_ptr<Container> pressed_;
};

} // namespace platform
