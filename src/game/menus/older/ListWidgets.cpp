/*
 * Moves through lists by sliding panels, snapping to points or limiting a scroll. For the panels,
 * `OpenPanel` starts a slide and clears `canSwitch`, `HidePanel` waits for the slide's length, and
 * `EndSlide` hides the old panel and sets the flag again. That flag is static, so one unfinished
 * slide would block every panel list. The other two correct a rectangle's position in each frame.
 */
#include "game/menus/older/ListWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/level/LevelSupport.h"
#include "game/state/Setting.h"

namespace tarnhill {

void LevelSelectionAnim::OnEnable() {
    Time::SetScale(1);
    panelNum = Clamp(Stored::Read(OpeningPanelKey(), 0), 0, LastPanel());
    OpenPanel(panelNum);
}

/// A screen that is left in mid-slide must not block the slides of the next.
void LevelSelectionAnim::OnDisable() {
    if (leaving) EndSlide();
}

// The position in this array is part of the key, so its order must stay: `isBasement` reads
// "status2" and `isCity`, at index 2, reads "status4". Without a theme the key is plain "status".
std::string LevelSelectionAnim::OpeningPanelKey() const {
    const std::array themes{isBasement,  isCartest,  isCity,     isSnow,    isRain,
                            isRoadSigns, isNewCity1, isNewCity2, isNewCity3};
    const auto first = std::ranges::find(themes, true);
    return first == themes.end() ? "status" : "status" + std::to_string(first - themes.begin() + 2);
}

// A request during a slide is dropped, though the arrows are still refreshed. `at` checks the
// index before `canSwitch` is cleared, so a bad one can't leave the flag stuck.
void LevelSelectionAnim::OpenPanel(int n) {
    if (n != currentPanel && canSwitch) {
        const bool forwards = currentPanel < n;
        panels.at(n)->SetActive(true);
        canSwitch = false;
        panels[currentPanel]->Require<Animator>().Play(forwards ? "slideOutLeft" : "SlideOutRight");
        panels[n]->Require<Animator>().Play(forwards ? "slideInRight" : "slideInLeft");
        StartRoutine(HidePanel(std::exchange(currentPanel, n)));
    }
    buttonEnable();
}

Routine LevelSelectionAnim::HidePanel(int n) {
    leaving = panels.at(n);
    co_await Seconds(kSlideSeconds);
    EndSlide();
}

void LevelSelectionAnim::EndSlide() {
    swipeenable = true;
    // Emptying `leaving` tells `OnDisable` that no slide is left to end.
    SetShown(std::exchange(leaving, {}), false);
    canSwitch = true;
}

void LevelSelectionAnim::buttonEnable() {
    left->interactable = currentPanel != 0;
    right->interactable = currentPanel == 0 || currentPanel != LastPanel();
}

void LevelSelectionAnim::Leftbutton() {
    if (panelNum > 0) OpenPanel(--panelNum);
}

void LevelSelectionAnim::RightBtn() {
    if (panelNum >= LastPanel()) return;
    Log::Debug("next panel");
    OpenPanel(++panelNum);
}

// Scrolling -------------------------------------------------------------------------------------------------------

void Snap::OnFrame() {
    if (Input::PointerUp()) ChooseNearest();
    // Nothing moves until the first release has chosen a point.
    if (Input::PointerHeld() || index == -1) return;
    float& x = scroller->anchoredPosition.x;
    // At speed 10 and a frame of 0.02 s this covers a fifth of the remaining way, so the movement
    // slows towards the point.
    x = Lerp(x, snapPoints[index], snapSpeed * Time::Delta());
}

void Snap::ChooseNearest() {
    float nearest = kInfinity;
    for (int point = 0; point < std::ssize(snapPoints); ++point) {
        // `distances` got its size at the start, so `snapPoints` must not grow later.
        distances[point] = std::abs(scroller->anchoredPosition.x - snapPoints[point]);
        // Of two equally near points the later one wins.
        if (distances[point] > nearest) continue;
        nearest = distances[point];
        index = point;
    }
}

void ScrollLimiter::OnStart() {
    cont = Owner().Require<ScrollRect>().content;
    mValue = buttonSize * numberOfButtons;
}

void ScrollLimiter::OnFrame() {
    Vec2& position = cont->anchoredPosition;
    // Five buttons of 1920 give 1920 - 9600 = -7680, the x at which the last button is in view.
    const auto end = static_cast<float>(buttonSize - mValue);
    if (position.x > 0) position = {0, 0};
    if (position.x < end) position = {end, 0};
}

}  // namespace tarnhill
