/*
 * Turns an image's fields into painter calls, back to front: soft shadow, then picture, then
 * border. `Image::Paint` first works out three rectangles: where the whole picture lies, the
 * outline that the border follows, and the part that the fill amount leaves visible. The brush
 * keeps the picture's own area, so cropping or filling reveals a piece of it without squeezing it.
 * Each step chooses its texture before it paints, because the painter keeps the last one. Round
 * shapes are solid outlines with a fading band around them.
 */
#include "engine/ui/Image.h"

#include "engine/ui/drawing/Painter.h"

namespace tarnhill {
namespace {

using Outline = std::vector<Vec2>;

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

/// A rectangle with round corners. Edges are smoothed by a band one pixel wide that fades out.
class RoundedRect {
public:
    // The steps per quarter turn grow with the square root of the radius in pixels, which keeps
    // the gap between chord and arc about even. A radius of 100 pixels gives 14 steps; the clamp
    // holds tiny and huge corners to between 2 and 24.
    RoundedRect(const Rect& area, float cornerRadius, float pixelSize)
        : rect(area),
          halfSide(std::min(area.Size().x, area.Size().y) / 2),
          radius(std::min(cornerRadius, halfSide)),
          pixel(pixelSize),
          steps(Clamp(static_cast<int>(std::sqrt(radius / pixel) * 1.3f) + 1, 2, 24)) {}

    /// Closed, anticlockwise, and with equally many points however far it is grown.
    Outline Edge(float grow) const {
        // Shrinking further than half the shorter side would turn the outline inside out.
        grow = std::max(grow, -halfSide);
        const float r = std::max(radius + grow, 0.f);
        // The corner centres lie `r` inside the grown edge. With radius 10, growing by 2 gives `r`
        // 12 and centres still 10 inside; shrinking by 15 gives `r` 0 and sharp corners 15 inside.
        const Rect core = Grown(rect, grow - r);
        // Starts at the top right, as corner `n` sweeps from `n` to `n + 1` quarter turns.
        const Vec2 centers[] = {core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};
        Outline points;
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= steps; ++step) {
                const float angle = (static_cast<float>(corner) + static_cast<float>(step) / steps) * kPi / 2;
                points.push_back(centers[corner] + Vec2{std::cos(angle), std::sin(angle)} * r);
            }
        }
        points.push_back(points.front());
        return points;
    }

    /// The edge fades out over `softness`, or over one pixel.
    void Fill(Painter& painter, const Brush& brush, float grow = 0, float softness = 0) const {
        // Half of the fade lies on each side of the edge, so softness 8 is solid up to 4 inside
        // and gone 4 outside.
        const float half = std::max(softness, pixel) / 2;
        const Outline solid = Edge(grow - half);
        painter.Fan(solid, brush);
        painter.Band(solid, 1, Edge(grow + half), 0, brush);
    }

    /// Like `Fill`, but only `width` deep. It also spares a shadow the pixels that its caster hides.
    void Stroke(Painter& painter, const Brush& brush, float width, float softness = 0) const {
        const float half = std::max(softness, pixel) / 2;
        // The minimum keeps the inner edge from passing the outer one when the stroke is thinner
        // than its fade. Width 4 with one-pixel fades is solid from 0.5 to 3.5 inside the edge and
        // gone at 4.5.
        const Outline outer = Edge(-half), inner = Edge(std::min(pixel / 2 - width, -half));
        painter.Band(outer, 1, Edge(half), 0, brush);
        painter.Band(inner, 1, outer, 1, brush);
        painter.Band(Edge(-width - pixel / 2), 0, inner, 1, brush);
    }

    /// The part from the top round to `turns`, which is positive clockwise.
    void FillSector(Painter& painter, const Brush& brush, float turns) const {
        constexpr float kStep = 1.f / 72;
        const bool isDisc = radius >= halfSide;
        Outline solid{rect.Center()}, faded{rect.Center()};
        // Runs up to one step beyond the end, and the minimum below pulls that last point back
        // onto it. For 0.02 turns the points lie at 0, 0.0139 and 0.02.
        for (float along = 0; along < std::abs(turns) + kStep; along += kStep) {
            const float angle = std::min(along, std::abs(turns)) * Sign(turns) * 2 * kPi;
            Vec2 direction{std::sin(angle), std::cos(angle)};
            // Stretches the direction until it meets the sides of a square, which the rectangle's
            // size then scales. Corners come at 45 degrees, nine steps of 5, so they stay sharp. A
            // radius below half the shorter side has no effect here.
            if (!isDisc) direction /= std::max(std::abs(direction.x), std::abs(direction.y));
            solid.push_back(rect.Center() + direction * (rect.Size() - pixel) * 0.5f);
            faded.push_back(rect.Center() + direction * (rect.Size() + pixel) * 0.5f);
        }
        painter.Fan(solid, brush);
        painter.Band(solid, 1, faded, 0, brush);
    }

private:
    // Members are initialised in this order: `radius` needs `halfSide`, and `steps` needs `radius`
    // and `pixel`.
    Rect rect;
    float halfSide, radius, pixel;
    int steps;
};

Rect PartOf(const Rect& whole, const Rect& shares) {
    return {whole.min + shares.min * whole.Size(), whole.min + shares.max * whole.Size()};
}

// The inverse of `PartOf`. It divides by the size of `whole`, so neither side may be zero.
Rect SharesOf(const Rect& part, const Rect& whole) {
    return {(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()};
}

/// Where the whole picture lies; with `Cover` that is beyond the rectangle. The pivot stays in place.
Rect PictureArea(const Image& image, const Rect& rect) {
    if (!image.sprite || image.fit == Image::Fit::Stretch) return rect;
    const Vec2 scales = rect.Size() / image.sprite.Size();
    const float scale = image.fit == Image::Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    // One axis always gets 1. A square sprite in a 200 by 100 rectangle has scales in the ratio 2
    // to 1: `Contain` shrinks the width to 100, `Cover` grows the height to 200.
    const Vec2 growth = scale / scales;
    return {rect.min * growth, rect.max * growth};
}

Rect FilledPart(const Image& image, const Rect& rect) {
    if (image.fillMethod != Image::Fill::Horizontal && image.fillMethod != Image::Fill::Vertical) return rect;
    const int axis = image.fillMethod == Image::Fill::Vertical;
    const float amount = Clamp01(image.fillAmount);
    Rect shares{{0, 0}, {1, 1}};
    // An amount of 0.25 keeps 0 to 0.25, or 0.75 to 1 when reversed. At 0 nothing is left, and
    // `Image::Paint` then skips the shadow and border too.
    image.fillReversed ? shares.min[axis] = 1 - amount : shares.max[axis] = amount;
    return PartOf(rect, shares);
}

// Written as a negation so that a size that is not a number also counts as empty.
bool IsEmpty(const Rect& rect) { return !(rect.Size().x > 0 && rect.Size().y > 0); }

/// The texture for the whole picture laid over `picture`, painted for its size on the screen when it lies flat on a
/// screen canvas and isn't sliced. The size is that of the layout, without what an animation scales it by.
TexturePtr ShownTexture(const Painter& painter, const Sprite& sprite, const Rect& picture) {
    if (!sprite || painter.InWorld() || sprite.border != Vec4{0}) return sprite.texture;
    // Uses the whole picture's size, not the filled part's, so a moving fill amount doesn't ask
    // for a new size each frame.
    return sprite.TextureFor(picture.Size() * painter.CanvasScale());
}

void PaintSliced(Painter& painter, const Sprite& sprite, const Rect& rect, const Brush& brush) {
    const Vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2{0.001f});
    // One factor for both axes keeps the corners in proportion. Margins of 20 and 20 in a width of
    // 30 are drawn at 0.75, 15 each, while their texture shares stay as they were.
    const float squeeze = std::min({room.x, room.y, 1.f});
    const Vec2 points[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Vec2 shares[] = {{0, 0}, low / sprite.Size(), 1.f - high / sprite.Size(), {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* grid) {
                return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
            };
            painter.Quad(cell(points), PartOf(sprite.uv, cell(shares)), brush);
        }
    }
}

void PaintRect(Painter& painter, const Rect& rect, float radius, const Brush& brush, float inset = 0) {
    if (radius > 0) return RoundedRect(rect, radius, painter.PixelSize()).Fill(painter, brush, -inset);
    // Cuts the texture to what is visible: a rectangle 100 high in the middle of a picture 200
    // high shows shares 0.25 to 0.75.
    painter.Quad(rect, PartOf(brush.uv, SharesOf(rect, brush.area)), brush);
}

void PaintShadow(Painter& painter, const Image& image, const Rect& rect) {
    const Rect area{rect.min + image.shadowOffset, rect.max + image.shadowOffset};
    const Brush brush{area, image.shadowColor.WithAlpha(image.shadowColor.a * image.color.a)};
    const RoundedRect shape(area, image.cornerRadius, painter.PixelSize());
    // How far in a ring must reach to stay hidden under the shifted caster. The default offset of
    // 4 and blur of 8 give 14, so the hollow form needs a shorter side above 56. A sprite or a
    // translucent colour could let the hole show, so those get the full shape.
    const float depth = Length(image.shadowOffset) + image.shadowBlur + 2;
    painter.UseTexture(0);
    if (!image.sprite && image.color.a >= 1 && 4 * depth < std::min(rect.Size().x, rect.Size().y)) {
        shape.Stroke(painter, brush, depth, image.shadowBlur);
    } else {
        shape.Fill(painter, brush, 0, image.shadowBlur);
    }
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect) {
    if (IsEmpty(rect)) return;
    const Rect picture = PictureArea(*this, rect);
    const Rect whole = fit == Fit::Contain ? picture : rect;
    const Rect shown = FilledPart(*this, whole);
    if (IsEmpty(shown)) return;
    if (shadowColor.a > 0) PaintShadow(painter, *this, shown);

    const Brush brush{picture, color, gradient, sprite.uv};
    painted = ShownTexture(painter, sprite, picture);
    painter.UseTexture(painted ? painted->GlNameSoon() : 0);
    // A full radial fill goes on to the branches below, which respect slicing and any corner
    // radius.
    if (fillMethod == Fill::Radial && fillAmount < 1) {
        const float turns = Clamp01(fillAmount) * (fillReversed ? -1.f : 1.f);
        RoundedRect(shown, cornerRadius, painter.PixelSize()).FillSector(painter, brush, turns);
    } else if (sprite && sprite.border != Vec4{0}) {
        PaintSliced(painter, sprite, shown, brush);
    } else {
        // Under an opaque border a round picture stops at the middle of the border, which hides
        // its soft edge. A translucent border would let that gap show.
        PaintRect(painter, shown, cornerRadius, brush, borderColor.a >= 1 ? borderWidth / 2 : 0);
    }

    if (borderWidth <= 0) return;
    painter.UseTexture(0);
    // Follows `whole`, so the frame of a half-empty bar stays complete.
    RoundedRect(whole, cornerRadius, painter.PixelSize())
        .Stroke(painter, {whole, borderColor.WithAlpha(borderColor.a * color.a)}, borderWidth);
}

// The rectangle is also the brush's area, so `uvRect` is stretched over it whatever the texture's
// proportions.
void RawImage::Paint(Painter& painter, const Rect& rect) {
    if (IsEmpty(rect)) return;
    painter.UseTexture(texture ? texture->GlNameSoon() : 0);
    PaintRect(painter, rect, cornerRadius, {rect, color, gradient, uvRect});
}

}  // namespace tarnhill
