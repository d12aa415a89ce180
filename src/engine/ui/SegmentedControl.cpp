/*
 * Keeps one index for a row of segments and shows it through their looks. A click looks up the
 * segment's place in a freshly collected list and hands it to the control, which checks it,
 * switches the looks and raises the event if the index changed.
 */
#include "engine/ui/SegmentedControl.h"

namespace tarnhill {

void Segment::OnPointerClick(const PointerEvent&) {
    auto* control = Owner().GetInParent<SegmentedControl>();
    if (!control || !IsInteractable()) return;
    const std::vector<Segment*> segments = control->Segments();
    control->SetSelectedSegmentIndex(static_cast<int>(std::ranges::find(segments, this) - segments.begin()));
}

std::vector<Segment*> SegmentedControl::Segments() const { return Owner().GetAllInChildren<Segment>(Search::All); }

void SegmentedControl::SetSelectedSegmentIndex(int index) {
    const int before = selected;
    SetSelectedSegmentIndexWithoutNotify(index);
    // Compares the checked index: asking for 3 in a row of three raises -1, or nothing if none was
    // selected.
    if (selected != before) onValueChanged.Raise(selected);
}

void SegmentedControl::SetSelectedSegmentIndexWithoutNotify(int index) {
    const std::vector<Segment*> segments = Segments();
    selected = index >= 0 && index < std::ssize(segments) ? index : -1;
    for (int i = 0; i < std::ssize(segments); ++i) {
        if (segments[i]->selectedLook) segments[i]->selectedLook->SetActive(i == selected);
        if (segments[i]->normalLook) segments[i]->normalLook->SetActive(i != selected);
    }
}

void SegmentedControl::OnCreate() { SetSelectedSegmentIndexWithoutNotify(selected); }

}  // namespace tarnhill
