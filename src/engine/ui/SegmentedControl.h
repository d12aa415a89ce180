#pragma once

#include <vector>

#include "engine/ui/Selectable.h"

namespace tarnhill {

class SegmentedControl;

/// One choice of the nearest `SegmentedControl` above it.
class Segment : public Selectable {
public:
    /// Active only while the segment is selected, or not.
    Ref<SceneObject> selectedLook, normalLook;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

/// A row of segments, one of them selected. The segments are its descendants, inactive ones too, in tree order.
class SegmentedControl : public Component {
public:
    /// Raised with the new index on every change, also one made by code.
    Event<int> onValueChanged;

    std::vector<Segment*> Segments() const;
    /// -1 while none is selected, as at first.
    int SelectedSegmentIndex() const { return selected; }
    /// An index that names no segment selects none.
    void SetSelectedSegmentIndex(int index);
    void SetSelectedSegmentIndexWithoutNotify(int index);

private:
    void OnCreate() override;

    int selected = -1;
};

}  // namespace tarnhill
