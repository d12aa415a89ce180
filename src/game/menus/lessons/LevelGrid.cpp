/*
 * Eases a horizontal list toward a target element and keeps the difficulty bullets in step.
 * Setting `canMove` arms the snap; each frame then moves the content one step until it arrives or
 * a drag disarms it. In the level list, `followsCurrentIndex` decides whether the target is a
 * lesson or a page, and scrolling by hand updates the bullets instead. A separate component
 * reveals child objects one at a time.
 */
#include "game/menus/lessons/LevelGrid.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/GameManager.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/menus/lessons/TarnhillDifficultyButton.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr float kSnapSpeed = 5.5f;
constexpr float kArrivedWithin = 0.5f;
constexpr int kLevelsPerPage = 10;
constexpr int kLastPage = 4;
constexpr int kMiddleOfView = 4;  // Elements after the first one in view.
constexpr float kRevealSeconds = 0.06f;

const std::vector<Vantrel::Level*>& Lessons() {
    return Vantrel::GameManager::Instance()->Worlds().Items().at(0)->Levels().Items();
}

// The cast is to a reference, so a lesson that is not a `TarnhillLevel` throws here instead of
// yielding null.
TARNHILLDIFFICULTY DifficultyOf(const Vantrel::Level* lesson) {
    return dynamic_cast<const TarnhillLevel&>(*lesson).Difficulty;
}

}  // namespace

ScrollRect& SnappingList::View() const { return Owner().Require<ScrollRect>(); }

void SnappingList::OnCreate() {
    if (!_scrollingPanel) _scrollingPanel = View().content;
    if (_arrayOfElements.empty()) CollectElements();
    View().onBeginDrag.Subscribe(this, [this] { canMove = false; });
}

void SnappingList::CollectElements() {
    for (SceneObject* child : _scrollingPanel->Owner().Children())
        _arrayOfElements.push_back(RectTransform::Of(*child));
}

void SnappingList::ScrollToElementByIndex(int index) {
    // An index past either end settles on the nearest element, so -1 means the first. An empty
    // list would make `at` throw, which is why both `OnFrame` handlers check for one first.
    const RectTransform& element = *_arrayOfElements.at(Clamp(index, 0, static_cast<int>(_arrayOfElements.size()) - 1));
    // With a width of 200, a factor of 1.5 and an element at 1000, this is 300 - 1000 = -700: the
    // content shifts left until the element sits 300 from the view's edge.
    const float wanted = element.Size().x * snapFactor - element.LaidOutPosition().x;
    const float target = View().ClampContentPosition({wanted, 0}).x;
    View().StopMovement();
    ScrollingElements(target);
    if (std::abs(_scrollingPanel->anchoredPosition.x - target) < kArrivedWithin) canMove = false;
}

void SnappingList::ScrollingElements(float position) {
    float& x = _scrollingPanel->anchoredPosition.x;
    // Covers a share of the remaining distance, at 60 frames a second 5.5 / 60 or about 9%. The
    // steps keep shrinking, hence the tolerance in the arrival test.
    x = Lerp(x, position, kSnapSpeed * Time::Delta());
}

void ScrollRectEnsureVisible::OnStart() {
    currentIndex = static_cast<int>(ChosenDifficulty());
    canMove = true;
}

void ScrollRectEnsureVisible::OnFrame() {
    if (canMove && !_arrayOfElements.empty()) ScrollToElementByIndex(currentIndex);
}

int GridScroller::GetPanelForLastLevelUnlocked(int latestUnlockedLevel) {
    return Clamp(latestUnlockedLevel / kLevelsPerPage, 0, kLastPage);
}

int GridScroller::GetLevelIndex(TARNHILLDIFFICULTY difficulty) {
    Log::Debug("Levels {}", Lessons().size());
    const auto first = std::ranges::find(Lessons(), difficulty, DifficultyOf);
    // A difficulty without lessons gives 0, the same answer as one that starts the list.
    return first == Lessons().end() ? 0 : static_cast<int>(first - Lessons().begin());
}

void GridScroller::OnCreate() {
    if (!instance) instance = this;
    SnappingList::OnCreate();
}

void GridScroller::OnStart() {
    if (_arrayOfElements.empty()) CollectElements();
    if (auto* occlusion = Sibling<ScrollOcclusion>()) occlusion->Init();

    const LevelDataManager& levels = *LevelDataManager::instance;
    if (*Qel::gameMode == GameMode::Tarnhill) {
        currentIndex = levels.GetLastUnlockedLevelRelativeForDifficulty(Qel::difficultyPlayed) - 1;
        panelIndex = GetPanelForLastLevelUnlocked(Qel::LastPlayedLevelNo);
        OnCurrentScreenChange(static_cast<int>(*Qel::difficultyPlayed));
    } else if (*Qel::gameMode == GameMode::Extreme) {
        currentIndex = levels.GetLastUnlockedLevelRelative(GameMode::Extreme) - 1;
        // The page comes from the index counted from 0: relative level 20 has index 19 and so
        // lands on page 1.
        panelIndex = GetPanelForLastLevelUnlocked(currentIndex);
        canMove = true;
    }
}

void GridScroller::OnFrame() {
    if (_arrayOfElements.empty()) return;
    if (canMove) {
        // Page 3 with 10 elements per page aims at element 30; with the default of 1 it aims at
        // element 3.
        ScrollToElementByIndex(followsCurrentIndex ? currentIndex : panelIndex * elementsPerPage);
    } else if (Length(View().velocity) >= 1) {
        OnScrolling();
    }
}

int GridScroller::GetScreenNumber() const {
    const auto first = std::ranges::find_if(
        _arrayOfElements, [](const RectTransform* element) { return element && element->Owner().ActiveInHierarchy(); });
    if (first == _arrayOfElements.end() || Lessons().empty()) return 0;
    // Elements and lessons share their numbering. If element 12 is the first active one, lesson 16
    // decides; near the end the last lesson does.
    const auto middle = std::min(first - _arrayOfElements.begin() + kMiddleOfView, std::ssize(Lessons()) - 1);
    return static_cast<int>(DifficultyOf(Lessons()[middle]));
}

void GridScroller::ChangeBulletsInfo(int targetScreen) {
    if (!Pagination) return;
    for (int i = 0; i < Pagination->ChildCount(); ++i)
        Pagination->Child(i).Require<Toggle>().SetIsOn(i == targetScreen);
}

void GridScroller::OnCurrentScreenChange(int currentScreen) {
    canMove = true;
    followsCurrentIndex = false;
    ChangeBulletsInfo(currentScreen);
}

void GridScroller::ShowDifficulty(TARNHILLDIFFICULTY difficulty) {
    OnCurrentScreenChange(static_cast<int>(difficulty));
    currentIndex = GetLevelIndex(difficulty);
    // Must come after `OnCurrentScreenChange`, which clears the flag; otherwise the snap would go
    // to the page in `panelIndex`.
    followsCurrentIndex = true;
}

void GridLayoutPagination::ChangeTextColor(bool isOn) {
    if (auto* label = Owner().GetInChildren<Text>()) label->color = isOn ? kBlack : kWhite;
}

void GridLayoutPagination::OnPointerClick(const PointerEvent&) {
    if (hss) hss->ShowDifficulty(Difficulty);
}

void AnimatedLevels::OnEnable() {
    std::vector<Ref<SceneObject>> levels;
    for (SceneObject* child : Owner().Children()) {
        if (child->name == "Image") continue;
        child->SetActive(false);
        levels.push_back(child);
    }
    // Enabling again in the middle of a reveal would otherwise leave two routines running over the
    // same children.
    StopRoutines();
    StartRoutine(ActivateLevels(std::move(levels)));
}

Routine AnimatedLevels::ActivateLevels(std::vector<Ref<SceneObject>> levels) {
    for (const Ref<SceneObject>& level : levels) {
        co_await Seconds(kRevealSeconds);
        if (level) level->SetActive(true);
    }
}

}  // namespace tarnhill
