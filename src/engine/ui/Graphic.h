#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace tarnhill {

class Painter;

/// Multiplies a graphic's colour, from its top to its bottom or from left to right.
struct Gradient {
    Color from = kWhite;
    Color to = kWhite;
    bool horizontal = false;
};

/// Something visible that fills its object's rectangle. Set its fields at any time; disable it to hide it.
class Graphic : public Component {
public:
    Color color = kWhite;
    std::optional<Gradient> gradient;
    /// Takes the touches that land on it, for its own object's or an ancestor's handlers, even while transparent.
    bool raycastTarget = false;

    RectTransform& GetRect() const { return RectTransform::Of(Owner()); }
    virtual void Paint(Painter& painter, const Rect& rect) = 0;
};

}  // namespace tarnhill
