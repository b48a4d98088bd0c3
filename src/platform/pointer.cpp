/*
 * Keeps the chain of objects under the pointer, from the target up to the root, and bubbles events
 * along it. Moves, presses and releases bring that chain up to date first, so over and out events
 * come before the event that caused them. Chains share ownership of their objects, so one that a
 * handler takes off the tree stays alive while its events are under way.
 */
#include "platform/pointer.h"

#include <algorithm>
#include <utility>

namespace platform {

void Pointer::move(Vec position) {
    const bool moved = std::exchange(position_, position) != position;
    moving_ = moving_ || moved;
    inside_ = true;
    hover(!moved);
    if (moved) send(EventType::Move, hovered_);
}

void Pointer::press() {
    refresh();
    down_ = true;
    restedAt_ = position_;
    // Held weakly, so that a press does not keep a removed object alive.
    pressed_ = hovered_.empty() ? nullptr : hovered_.front();
    send(EventType::Press, hovered_);
}

void Pointer::release() {
    if (!down_) return;
    refresh();
    // This must come before down_ is cleared, or cancel() would tell the root nothing.
    if (hovered_.empty()) return cancel();

    down_ = false;
    send(EventType::Release, hovered_);
    // A Release handler may have taken the target off the tree, and then no click follows.
    if (hovered_.front() == pressed_.lock() && onStage(*hovered_.front())) send(EventType::Click, hovered_);
}

void Pointer::cancel() {
    if (std::exchange(down_, false)) send(EventType::Release, chainOf(&stage_.root()));
}

void Pointer::leave() {
    cancel();
    inside_ = false;
    refresh();
}

void Pointer::gesture(const Event& event) {
    bubble(event, chainOf(stage_.hit(event.position)));
}

void Pointer::endFrame() {
    // While movement goes on from frame to frame, restedAt_ keeps the place where it began.
    if (!std::exchange(moving_, false)) restedAt_ = position_;
    if (stage_.root().changed()) refresh();
}

void Pointer::hover(bool slid) {
    // Twice at most: a roll-over handler may swap its object for another, which must then learn that it is
    // under the pointer, or it would never hear of the pointer leaving.
    if (updateHover(slid)) updateHover(true);
}

bool Pointer::updateHover(bool slid) {
    const Chain before = std::exchange(hovered_, chainOf(inside_ ? stage_.hit(position_) : nullptr));
    if (before == hovered_) return false;

    const auto roll = [&](EventType type, const std::shared_ptr<Container>& object, const Chain& unless) {
        if (std::ranges::count(unless, object) == 0 && onStage(*object)) send(type, {object});
    };
    // From A to its sibling B in P, Out bubbles from A, A gets RollOut, B gets RollOver, and Over
    // bubbles from B. P is in both chains and gets no roll events.
    if (!before.empty() && onStage(*before.front())) send(EventType::Out, before, slid);
    for (const auto& object : before) roll(EventType::RollOut, object, hovered_);
    // Backwards, so that containers hear of it before their contents.
    for (auto object = hovered_.rbegin(); object != hovered_.rend(); ++object) {
        roll(EventType::RollOver, *object, before);
    }
    if (!hovered_.empty() && onStage(*hovered_.front())) send(EventType::Over, hovered_);
    return true;
}

Pointer::Chain Pointer::chainOf(Container* target) {
    Chain chain;
    for (; target; target = target->parent()) {
        chain.push_back(std::static_pointer_cast<Container>(target->shared_from_this()));
    }
    return chain;
}

void Pointer::bubble(Event event, const Chain& chain) {
    for (const auto& object : chain) {
        event.target = chain.front().get();
        object->handle(event);
    }
}

void Pointer::send(EventType type, const Chain& chain, bool slid) const {
    bubble({.type = type, .position = position_, .modifiers = modifiers, .restedAt = restedAt_, .slid = slid},
           chain);
}

bool Pointer::onStage(const Container& object) const {
    return object.parent() ? onStage(*object.parent()) : &object == &stage_.root();
}

} // namespace platform
