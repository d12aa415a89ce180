#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace tarnhill {

class Text;

/// What a player can see and reach on the screen.
namespace ScreenReader {

struct Control {
    SceneObject* object = nullptr;
    std::vector<std::string> captions;
    Rect area;                  ///< Screen pixels.
    std::optional<Vec2> point;  ///< Where a finger reaches it; nothing when it can't.
    std::string obstacle;       ///< Why it can't.

    /// By its object's name or, in any case of letters, by a text on it.
    bool IsCalled(std::string_view label) const;
};

/// Every active element that answers presses, in drawing order.
std::vector<Control> Controls();
/// The texts, icons included, that are on the screen and not covered.
std::vector<Text*> VisibleTexts();
/// Whether one of them contains `words`. A line break counts as a space.
bool Shows(std::string_view words);
/// A line for each text that is clipped, lacks a glyph, shows a localisation key or shows the English where the
/// language has words of its own, and for each part of the way that
/// the banner advert or a notice covers: a control, a driving readout, the navigation arrow or the garage's category
/// strip.
std::vector<std::string> Faults();
/// A line for each visible text and each control within reach.
std::string Describe();

}  // namespace ScreenReader
}  // namespace tarnhill
