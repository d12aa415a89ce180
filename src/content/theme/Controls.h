#pragma once

#include "content/theme/Theme.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SegmentedControl.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

/// The themed controls beyond buttons. They are drawn for a light panel. Subscribe to their `onValueChanged`.
namespace tarnhill::Theme {

/// A switch, about 96 by 52.
Toggle& AddToggle(SceneObject& parent, std::string name, const Place& place, bool on = false);
/// About 48 high.
Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, float value = 0, Color color = kBlue);

struct SegmentOption {
    std::string name;  ///< Of the segment's object.
    Words label;
    std::string icon = {};  ///< A Material icon, shown before the label.
};
/// Equal segments in a well, about 64 high. None is selected at first.
SegmentedControl& AddSegments(SceneObject& parent, std::string name, const Place& place,
                              const std::vector<SegmentOption>& options);
/// Makes any element below a `SegmentedControl` one of its segments, with the pressed look and the tap sound.
Segment& MakeSegment(SceneObject& element);

enum class Direction { Horizontal, Vertical };
/// A clipped list. Add `Sized` items to `ScrollRect::content->Owner()`, which lines them up and grows to hold them;
/// in a vertical list they take its width.
ScrollRect& AddScrollList(SceneObject& parent, std::string name, const Place& place, Direction direction,
                          float spacing = 16, float padding = 12);

/// About 60 high.
Dropdown& AddDropdown(SceneObject& parent, std::string name, const Place& place, std::vector<std::string> options = {});
InputField& AddInputField(SceneObject& parent, std::string name, Words placeholder, const Place& place,
                          bool multiLine = false);

}  // namespace tarnhill::Theme
