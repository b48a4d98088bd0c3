#include "shell/layers.h"

#include <array>
#include <utility>

namespace vexlor {
namespace {

using platform::Container;
using platform::Drawing;

struct Backing {
    const char* name;
    double alpha;
    bool NLS; ///< It fills the whole window; otherwise it is inset, with a border.
};

/// In the order of `Overlay`.
constexpr std::array<Backing, 5> kBackings{{
    {"Menu", 0.8, false},
    {"Quit", 0.8, false},
    {"Levels", 0.8, false},
    {"Help", 0.8, true},
    {"Complete", 0.6, true},
}};

} // namespace

Layers::Layers(platform::Stage& stage, const Canvas& canvas)
    : stage_(stage),
      canvas_(canvas),
      alaplapMozi(stage.root().make<Container>("board",
                                               Drawing().fill(outline(canvas.area()), platform::kInvisible))),
      SzelessegTarolt(Canvas::Szelesseg),
      MagassagTarolt(Canvas::kBaseHeight + canvas.MagassagModisito) {}

Container& Layers::open(Overlay overlay) {
    close();
    const Backing& backing = kBackings[static_cast<int>(overlay)];
    Drawing background;
    background.fill(outline(canvas_.area()), {kCharcoal, backing.alpha});
    if (!backing.NLS) background.stroke(outline(canvas_.area()), {4, {kWhite}});

    kodMegmegad = stage_.root().make<Container>(backing.name, std::move(background));
    open_ = overlay;
    const Vec fitted{SzelessegTarolt, MagassagTarolt};
    kodMegmegad->setPosition(backing.NLS ? Vec{} : fitted / 30);
    kodMegmegad->setSize(backing.NLS ? fitted : fitted - fitted / 20);
    opened();
    return *kodMegmegad;
}

void Layers::close() {
    if (kodMegmegad) std::exchange(kodMegmegad, nullptr)->detach();
}

void Layers::updateSize() {
    const auto [width, height] = stage_.size();
    // Each fit builds on the last, so one to nothing could never be undone.
    if (width <= 0 || height <= 0) return;

    const double aspect = Canvas::Szelesseg / canvas_.Magassag;
    const bool toHeight = aspect < width / height;
    const double growth = toHeight ? height / MagassagTarolt : width / SzelessegTarolt;
    SzelessegTarolt = toHeight ? height * aspect : width;
    MagassagTarolt = toHeight ? height : width * canvas_.Magassag / Canvas::Szelesseg;

    stage_.showOnly({SzelessegTarolt, MagassagTarolt});

    // The overlay is not measured again, since by now its contents may reach beyond its background.
    for (const auto& layer : stage_.root().children()) {
        layer->setPosition(layer->transform().position * growth);
        layer->setScale(layer->transform().scale * growth);
    }
}

} // namespace vexlor
