#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tarnhill {

/// A picture or, with no sprite, a plain shape. Either can have round corners, a border and a soft shadow.
class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Radial };

    /// As a corner radius, it makes a pill or a disc.
    static constexpr float kRound = 10000;

    Sprite sprite;  ///< One with a border is sliced: its margins keep their size while its middle stretches.
    Fit fit = Fit::Stretch;

    Fill fillMethod = Fill::None;
    float fillAmount = 1;
    bool fillReversed = false;  ///< From the right, from the top, or anticlockwise.

    float cornerRadius = 0;
    /// Border and shadow follow the opacity of `color`, not its tint. The border lies inside the rectangle.
    float borderWidth = 0;
    Color borderColor = kWhite;
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -4};
    float shadowBlur = 8;  ///< 0 gives a hard edge, such as a button's lip.

    void Paint(Painter& painter, const Rect& rect) override;

private:
    /// The sprite as painted for the size shown. Held while it is shown, so that it isn't freed as unused.
    TexturePtr painted;
};

/// Shows a whole texture, such as a camera's or a downloaded picture. Without one it shows its plain colour.
class RawImage : public Graphic {
public:
    TexturePtr texture;
    /// The part that is shown; a reversed range mirrors it.
    Rect uvRect{{0, 0}, {1, 1}};
    float cornerRadius = 0;

    void Paint(Painter& painter, const Rect& rect) override;
};

}  // namespace tarnhill
