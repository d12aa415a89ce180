#pragma once

#include <vector>

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class ScrollRect;

/// On a horizontal scroll view: while armed, it eases the content to one of its elements. Arriving disarms it, and
/// so does the player by taking hold of the list.
class SnappingList : public Component {
public:
    Ref<RectTransform> _scrollingPanel;  ///< The view's content when absent.
    /// The content's children when left empty. They are anchored at its left edge.
    std::vector<Ref<RectTransform>> _arrayOfElements;
    /// The element comes to rest this many of its widths from the view's left edge.
    float snapFactor = 1.5f;
    int currentIndex = 0;
    bool canMove = false;

    /// Each moves the content one frame's step.
    void ScrollToElementByIndex(int index);
    void ScrollingElements(float position);

protected:
    void OnCreate() override;
    void CollectElements();
    ScrollRect& View() const;
};

/// The list of difficulties, which opens on the one chosen last.
class ScrollRectEnsureVisible : public SnappingList {
    void OnStart() override;
    void OnFrame() override;
};

/// The list of a chapter's levels. It opens on the page that the player has reached, and lights the bullet of the
/// difficulty in view.
class GridScroller : public SnappingList {
public:
    static inline Ref<GridScroller> instance;

    Ref<SceneObject> Pagination;  ///< Its children are the bullets, each with a toggle, in order of difficulty.
    int elementsPerPage = 1;
    int panelIndex = 0;  ///< The page to which the armed snap moves.

    static int GetPanelForLastLevelUnlocked(int latestUnlockedLevel);
    /// The place, from 0, of the difficulty's first lesson.
    static int GetLevelIndex(TARNHILLDIFFICULTY difficulty);
    /// The difficulty in view, which needs the elements beyond the view to be inactive.
    int GetScreenNumber() const;
    void ChangeBulletsInfo(int targetScreen);
    void OnScrolling() { ChangeBulletsInfo(GetScreenNumber()); }
    void OnCurrentScreenChange(int currentScreen);
    /// Moves to the difficulty's first lesson in place of a page.
    void ShowDifficulty(TARNHILLDIFFICULTY difficulty);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool followsCurrentIndex = false;
};

/// One bullet of the level list.
class GridLayoutPagination : public Component, public PointerHandler {
public:
    TARNHILLDIFFICULTY Difficulty = TARNHILLDIFFICULTY::NOVICE;
    Ref<GridScroller> hss;

    TARNHILLDIFFICULTY page() const { return Difficulty; }
    int LevelIndex() const { return GridScroller::GetLevelIndex(Difficulty); }
    void ChangeTextColor(bool isOn);

private:
    void OnPointerClick(const PointerEvent& event) override;
};

/// Each time its object is enabled, reveals its children one after another. Those named "Image" are left alone.
class AnimatedLevels : public Component {
    void OnEnable() override;
    Routine ActivateLevels(std::vector<Ref<SceneObject>> levels);
};

}  // namespace tarnhill
