/*
 * Paints a stage into a pixel buffer, so that two states can be compared or one pixel read. The
 * buffer keeps its first size, also when repainted.
 */
#pragma once

#include <vector>

#include "platform/painter.h"
#include "platform/stage.h"

namespace vexlor::test {

/// A stage as the real painter paints it.
class Picture {
public:
    explicit Picture(const platform::Stage& stage)
        : width_(static_cast<int>(stage.size().x)),
          height_(static_cast<int>(stage.size().y)),
          pixels_(static_cast<std::size_t>(width_) * height_) {
        repaint(stage);
    }

    void repaint(const platform::Stage& stage) {
        platform::Painter({pixels_.data(), width_, height_, width_ * 4}).paint(stage);
    }
    // The mask drops the top byte, which operator== does compare.
    platform::Rgb at(int x, int y) const { return pixels_.at(y * width_ + x) & 0xFFFFFF; }
    bool operator==(const Picture&) const = default;

private:
    int width_;
    int height_;
    std::vector<platform::Rgb> pixels_;
};

} // namespace vexlor::test
