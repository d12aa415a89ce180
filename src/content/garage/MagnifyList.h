#pragma once

#include "content/theme/Controls.h"
#include "game/garage/widgets/UIMagnifyScroller.h"

namespace tarnhill {

/// A clipped list that settles on the element nearest to its middle. Add `Sized` elements to
/// `_scrollingPanel->Owner()`. Every element takes taps, so one can call `ScrollToElement` for itself.
UIMagnifyScroller& AddMagnifyList(SceneObject& parent, std::string name, const Theme::Place& place,
                                  Theme::Direction direction, float spacing = 16);

}  // namespace tarnhill
