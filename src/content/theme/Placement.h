#pragma once

#include "engine/core/Math.h"

namespace tarnhill::Theme {

/// Where an element sits in its parent: the fields of a `RectTransform`. Make one with the functions below.
struct Place {
    Vec2 anchorMin, anchorMax, pivot, position, size;
};

constexpr Place Anchored(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }

/// A box of `w` by `h`. A distance from an edge counts inwards; along a centred axis, x is right and y is up.
constexpr Place Center(float x, float y, float w, float h) { return Anchored({0.5f, 0.5f}, {x, y}, {w, h}); }
constexpr Place Top(float x, float y, float w, float h) { return Anchored({0.5f, 1}, {x, -y}, {w, h}); }
constexpr Place Bottom(float x, float y, float w, float h) { return Anchored({0.5f, 0}, {x, y}, {w, h}); }
constexpr Place Left(float x, float y, float w, float h) { return Anchored({0, 0.5f}, {x, y}, {w, h}); }
constexpr Place Right(float x, float y, float w, float h) { return Anchored({1, 0.5f}, {-x, y}, {w, h}); }
constexpr Place TopLeft(float x, float y, float w, float h) { return Anchored({0, 1}, {x, -y}, {w, h}); }
constexpr Place TopRight(float x, float y, float w, float h) { return Anchored({1, 1}, {-x, -y}, {w, h}); }
constexpr Place BottomLeft(float x, float y, float w, float h) { return Anchored({0, 0}, {x, y}, {w, h}); }
constexpr Place BottomRight(float x, float y, float w, float h) { return Anchored({1, 0}, {-x, y}, {w, h}); }
/// For a child of a row, column or grid, or something centred.
constexpr Place Sized(float w, float h) { return Center(0, 0, w, h); }

/// The parent's rectangle less margins.
constexpr Place Fill(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}
constexpr Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

/// The parent's width less `side` on either side, `h` high and `y` from the top or bottom edge, or above the middle.
constexpr Place TopBand(float y, float h, float side = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * side, h}};
}
constexpr Place BottomBand(float y, float h, float side = 0) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * side, h}};
}
constexpr Place MiddleBand(float y, float h, float side = 0) {
    return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, y}, {-2 * side, h}};
}

}  // namespace tarnhill::Theme
