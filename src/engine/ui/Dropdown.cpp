/*
 * Shows a list of options on a canvas of its own while open. Show() builds the list from the two
 * templates, a tapped row closes it and sets the value, and Hide() destroys it, so no rows are
 * kept between openings. Setting a value limits it to the options, or to 0 when there are none.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tarnhill {
namespace {

constexpr int kListSortingOrder = 1000;
constexpr float kListGap = 6;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // Open rows hold indices into the old options, so the list must go first.
    Hide();
    options = std::move(newOptions);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (captionText) captionText->text = options.empty() ? "" : options[value];
}

void Dropdown::Show() {
    const Canvas* home = Owner().GetInParent<Canvas>();
    if (openList || options.empty() || !home) return;
    const BuildScope scope;
    openList = Owner().AddChild("DropdownList");
    auto& canvas = openList->Add<Canvas>();
    canvas.referenceSize = home->referenceSize;
    canvas.sortingOrder = kListSortingOrder;
    // Added before the list and so beneath it, to catch taps beside the list.
    openList->AddChild("Blocker").Add<Button>().onClick.Subscribe(this, [this] { Hide(); });

    SceneObject& list = Instantiate(listTemplate, openList);
    PlaceList(RectTransform::Of(list));
    if (auto* view = list.GetInChildren<ScrollRect>()) {
        for (int i = 0; i < std::ssize(options); ++i) AddItem(view->content->Owner(), i);
        // Asks for the row before the chosen one on top: value 3 at height 56 gives 112. Value 0
        // gives -56, which is left to the clamp.
        view->content->anchoredPosition = view->ClampContentPosition({0, itemHeight * static_cast<float>(value - 1)});
    }
}

/// Below the control where there is room, else as low as the screen allows.
void Dropdown::PlaceList(RectTransform& frame) const {
    const float scale = frame.GetCanvas()->ScaleFactor();
    const Rect control = RectTransform::Of(Owner()).ScreenRect();
    // The half row shows that the list goes on: with the default limit, 12 options give 5.5 rows,
    // but 3 give just 3.
    const float rows = std::min(static_cast<float>(options.size()), static_cast<float>(maxVisibleItems) + 0.5f);
    const Vec2 size{control.Size().x / scale, rows * itemHeight + 2 * kListGap};
    frame.Place({0, 0}, {control.min.x / scale, std::max(control.min.y / scale - kListGap - size.y, kListGap)}, size);
}

void Dropdown::AddItem(SceneObject& rows, int index) {
    SceneObject& row = Instantiate(itemTemplate, &rows);
    RectTransform::Of(row).sizeDelta.y = itemHeight;
    for (Text* label : row.GetAllInChildren<Text>(Search::All)) label->text = options[index];
    auto& toggle = row.Require<Toggle>();
    toggle.SetIsOnWithoutNotify(index == value);
    // The new state is ignored, so tapping the chosen row, which switches it off, also closes the
    // list; SetValue() then raises nothing.
    toggle.onValueChanged.Subscribe(this, [this, index](bool) {
        Hide();
        SetValue(index);
    });
}

void Dropdown::Hide() {
    if (SceneObject* list = std::exchange(openList, nullptr)) list->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace tarnhill
