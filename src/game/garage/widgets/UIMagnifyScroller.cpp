/*
 * Moves a scroll view's content so that one element rests at the centre marker. Each frame finds
 * the nearest element, scales the elements by their distance, judges whether the list has settled
 * and moves the content a share of the remaining way. The target is currentElementNum and the
 * nearest is minElementsNum; in a list that isn't OnlyOnClick the target follows the nearest,
 * except while isButtonScroll holds it.
 */
#include "game/garage/widgets/UIMagnifyScroller.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/garage/widgets/CategoryButton.h"
#include "game/level/LevelSupport.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

constexpr float kCentreScale = 1.05f;
// At this distance the scale, before its floor of 1, is half of that at the centre.
constexpr float kHalfScaleDistance = 200;

Toggle* CategoryToggleOf(const SceneObject& element) {
    return element.Get<CategoryButton>() ? element.Get<Toggle>() : nullptr;
}

}  // namespace

void UIMagnifyScroller::OnCreate() {
    if (!_inst) _inst = this;
    scrollRect = Owner().Require<ScrollRect>();
    isVertical = scrollRect->vertical;
    if (!_scrollingPanel) _scrollingPanel = scrollRect->content;
    if (!_center) Log::Error("Please define the centre marker of the scrollable area");
    if (_arrayOfElements.empty()) CollectElements();
    if (defaultCategoryIndex >= 0 && defaultCategoryIndex < Count()) {
        if (Toggle* toggle = CategoryToggleOf(*_arrayOfElements[defaultCategoryIndex])) toggle->interactable = false;
    }
    // A drag takes the target away from a button's scroll, but an OnlyOnClick list still returns
    // to it.
    scrollRect->onBeginDrag.Subscribe(this, [this] { isButtonScroll &= OnlyOnClick; });
}

void UIMagnifyScroller::OnStart() {
    if (_arrayOfElements.empty()) CollectElements();
    if (_arrayOfElements.empty() || !_center) return;
    if (auto* occlusion = Sibling<ScrollOcclusion>()) occlusion->Init();
    // A scroll that was asked for before this point keeps its own target.
    if (!isButtonScroll && CategoryToggleOf(*_arrayOfElements.front())) {
        currentElementNum = GetCategoryNumberForGarage(
            EnumHelper::ToEnum(QelGameConstants::GetCarCategoryForGarage(), VehicleCategory::SUV));
    }
    SnapToElement(currentElementNum);
}

void UIMagnifyScroller::CollectElements() {
    _arrayOfElements.clear();
    for (SceneObject* child : _scrollingPanel->Owner().Children()) {
        if (!child->IsBeingDestroyed()) _arrayOfElements.push_back(child);
    }
}

int UIMagnifyScroller::GetCategoryNumberForGarage(VehicleCategory category) const {
    for (int index = 0; index < Count(); ++index) {
        const auto* button = _arrayOfElements[index]->Get<CategoryButton>();
        if (button && button->CarCategory == category) return index;
    }
    return 0;
}

void UIMagnifyScroller::ScrollToElement(int element) {
    if (_arrayOfElements.empty()) return;
    isButtonScroll = true;
    settled = false;
    // Wraps both ways: of 5 elements, -1 becomes 4 and 5 becomes 0.
    currentElementNum = (element % Count() + Count()) % Count();
    if (scrollRect) scrollRect->StopMovement();
}

void UIMagnifyScroller::SnapToElement(int element) {
    if (_arrayOfElements.empty()) return;
    ScrollToElement(element);
    _scrollingPanel->anchoredPosition[Axis()] += WayTo(currentElementNum);
}

void UIMagnifyScroller::Step(int direction) {
    if (_arrayOfElements.empty()) return;
    ScrollToElement(currentElementNum + direction);
    // OnFrame skips Settle for such a list, so the category has to be switched on here.
    if (OnlyOnClick) SwitchOnCategory(currentElementNum);
}

float UIMagnifyScroller::OffsetOf(int element) const {
    const RectTransform& view = RectTransform::Of(Owner());
    // Both points are taken into the view's own space, so that the difference is in canvas units
    // and not in pixels.
    const Vec2 position = view.ScreenToLocal(RectTransform::Of(*_arrayOfElements[element]).ScreenCenter());
    return (position - view.ScreenToLocal(_center->ScreenCenter()))[Axis()];
}

float UIMagnifyScroller::WayTo(int element) const {
    // With a size of 200, a snapFactor of 0.5 and an offset of 30, the way is 100 - 30 = 70.
    return RectTransform::Of(*_arrayOfElements[element]).Size()[Axis()] * snapFactor - OffsetOf(element);
}

void UIMagnifyScroller::OnFrame() {
    if (_arrayOfElements.empty() || !_center) return;
    // Collecting the elements anew may have left fewer than the target's index.
    currentElementNum = Clamp(currentElementNum, 0, Count() - 1);
    FindNearest();
    if (!OnlyOnClick) {
        // Comes after FindNearest, whose result it needs, and before the target follows the
        // nearest element, so a frame in which the nearest changes doesn't count as settled.
        Settle();
        if (!isButtonScroll) currentElementNum = minElementsNum;
    }
    if ((!OnlyOnClick || isButtonScroll) && !scrollRect->IsDragging()) ScrollingElements(WayTo(currentElementNum));
}

void UIMagnifyScroller::FindNearest() {
    float nearest = kInfinity;
    for (int index = 0; index < Count(); ++index) {
        const float distance = std::abs(OffsetOf(index));
        // Of two equally near elements the later one wins.
        if (distance <= nearest) {
            nearest = distance;
            minElementsNum = index;
        }
        // A scaleFactor of 2 gives 2.1 at the centre, 1.05 at 200 units and 1 from 220 units on.
        const float scale = std::max(1.f, scaleFactor * kCentreScale / (1 + distance / kHalfScaleDistance));
        if (Magnify) _arrayOfElements[index]->SetLocalScale({scale, scale, 1});
    }
    for (int index = 0; index < Count(); ++index) {
        auto* group = _arrayOfElements[index]->Get<CanvasGroup>();
        // Without centerInteractable the other groups are left as they are, and the nearest is
        // still enabled.
        if (!group || (!centerInteractable && index != minElementsNum)) continue;
        group->interactable = index == minElementsNum;
        group->alpha = 1;
    }
}

void UIMagnifyScroller::Settle() {
    settled = currentElementNum == minElementsNum && std::abs(OffsetOf(minElementsNum)) < snapDistance &&
              Length(scrollRect->velocity) < scrollSpeedThreshold;
    if (settled) return SwitchOnCategory(minElementsNum);
    for (SceneObject* object : hiddenWhileMoving) SetShown(object, false);
}

void UIMagnifyScroller::ScrollingElements(float way) {
    // A list that doesn't follow its nearest element has nothing else to bring it the rest of the way.
    const float arrival = OnlyOnClick ? 1 : RectTransform::Of(*_arrayOfElements.front()).Size()[Axis()] / 3;
    if (std::abs(way) <= arrival) isButtonScroll = false;
    // In real time, because the settings' list is also used while the game is paused.
    _scrollingPanel->anchoredPosition[Axis()] += Lerp(0, way, Time::RealDelta() * ScrollSpeed);
}

void UIMagnifyScroller::SwitchOnCategory(int element) const {
    if (Toggle* toggle = CategoryToggleOf(*_arrayOfElements[element])) toggle->SetIsOn(true);
}

}  // namespace tarnhill
