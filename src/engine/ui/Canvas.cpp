/*
 * Tracks the enabled canvases and works out their scale, size and drawing order.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/PerLaunch.h"
#include "engine/device/Screen.h"

namespace tarnhill {
namespace {

PerLaunch<std::vector<Ref<Canvas>>> enabledCanvases;

}  // namespace

float Canvas::ScaleFactor() const {
    // The smaller ratio wins: a 1000 by 500 reference on a 2000 by 1500 screen gives 2, so Size()
    // is 1000 by 750.
    const Vec2 scales = Screen::Size() / referenceSize;
    return worldSpace ? 1 : std::min(scales.x, scales.y);
}

Vec2 Canvas::Size() const { return worldSpace ? referenceSize : Screen::Size() / ScaleFactor(); }

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : *enabledCanvases) {
        if (canvas && canvas->IsCreated()) canvases.push_back(canvas);
    }
    // False sorts before true, so world-space canvases come first; the stable sort keeps the
    // enabling order among equals.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* c) { return std::pair(!c->worldSpace, c->sortingOrder); });
    return canvases;
}

void Canvas::OnEnable() { enabledCanvases->push_back(this); }

void Canvas::OnDisable() {
    std::erase_if(*enabledCanvases, [this](Canvas* canvas) { return !canvas || canvas == this; });
}

}  // namespace tarnhill
