#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class RectTransform;
class ScrollRect;

/// Makes the scroll view on its object settle on the element nearest to its centre, and magnifies that element.
/// A list of `CategoryButton`s starts on the current car's category, any other on `currentElementNum`.
/// Lengths are canvas units.
class UIMagnifyScroller : public Component {
public:
    /// The first one created among those that exist.
    static inline Ref<UIMagnifyScroller> _inst;

    Ref<RectTransform> _scrollingPanel;              ///< The scroll view's content when absent.
    std::vector<Ref<SceneObject>> _arrayOfElements;  ///< The content's children when empty.
    Ref<RectTransform> _center;
    int currentElementNum = 0;  ///< The element that the list shows or is moving to.

    bool Magnify = true;
    bool centerInteractable = true;  ///< Only the element nearest to the centre takes input.
    bool OnlyOnClick = false;        ///< Moves only when told to, never to the nearest element.
    /// The list has settled when its target is this near to the centre and it coasts more slowly than the threshold.
    float snapDistance = 30;
    float scrollSpeedThreshold = 15;
    float ScrollSpeed = 5.5f;  ///< The share of the remaining way that is covered in a second.
    float snapFactor = 0;      ///< Offset of the resting position, in element sizes.
    float scaleFactor = 1;
    int defaultCategoryIndex = 5;
    /// Hidden in every frame in which the list hasn't settled; whoever owns them shows them again.
    std::vector<Ref<SceneObject>> hiddenWhileMoving;

    /// 0 when no element has this category.
    int GetCategoryNumberForGarage(VehicleCategory category) const;
    /// These wrap round at the ends.
    void ScrollNext() { Step(1); }
    void ScrollPrev() { Step(-1); }
    void ScrollToElement(int element);
    /// Jumps there at once.
    void SnapToElement(int element);
    /// Takes the content's children anew, after elements have been added or removed.
    void CollectElements();

    /// The element nearest to the centre, counted from 1.
    int GetResults() const { return minElementsNum + 1; }
    bool IsButtonScroll() const { return isButtonScroll; }
    bool IsSettled() const { return settled; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    int Count() const { return static_cast<int>(_arrayOfElements.size()); }
    int Axis() const { return isVertical ? 1 : 0; }
    /// How far the element lies from the centre along the axis.
    float OffsetOf(int element) const;
    /// How far the content has to move for the element to be at rest.
    float WayTo(int element) const;
    void Step(int direction);
    void FindNearest();
    void Settle();
    void ScrollingElements(float way);
    void SwitchOnCategory(int element) const;

    Ref<ScrollRect> scrollRect;
    bool isVertical = false;
    bool isButtonScroll = false;
    bool settled = false;
    int minElementsNum = 0;
};

}  // namespace tarnhill
