#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Selectable.h"

namespace tarnhill {

class RectTransform;
class Text;

/// Shows the chosen option and opens a list of all of them, above everything else, when tapped.
class Dropdown : public Selectable {
public:
    Ref<Text> captionText;
    /// The open list's frame. Its rows go into the content of the `ScrollRect` in it.
    Template listTemplate;
    /// One row: a `Toggle` with a `Text` in it.
    Template itemTemplate;
    float itemHeight = 56;
    int maxVisibleItems = 5;
    /// Raised on every change, also one made by code.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    /// Limited to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void Show();
    void Hide();

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;
    void PlaceList(RectTransform& frame) const;
    void AddItem(SceneObject& rows, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> openList;
};

}  // namespace tarnhill
