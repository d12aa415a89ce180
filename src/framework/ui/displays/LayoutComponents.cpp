/*
 * Derives font sizes, cell widths and scroll positions from the current layout or screen, and
 * writes them to the engine's components. The components work independently of each other.
 * ScaleTextBasedOnScreenSize has to store the original font size on creation, because SetTextSize
 * always scales from that size and repeated runs therefore do not compound.
 */
#include "framework/ui/displays/LayoutComponents.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace tarnhill::Vantrel {

void MatchTextSizes::RecalculateTextSizes() {
    // Best fit and font size are both in canvas units, so the canvas's scale plays no part.
    auto smallest = static_cast<float>(MaxSize);
    for (const auto& text : TextComponents) smallest = std::min(smallest, text->BestFitSize(MinSize, MaxSize));
    // The common size is known only once every text has been measured, hence the second pass. Best
    // fits of 18, 24 and 14 give all three texts 14.
    for (const auto& text : TextComponents) text->fontSize = smallest;
}

void ScaleTextBasedOnScreenSize::OnCreate() {
    initialSize = Owner().Require<Text>().fontSize;
    ScreenDpiEditForTesting = Screen::DotsPerInch();
    if (ScreenDpiEditForTesting == 0) Log::Warning("Screen.dpi is 0. Not performing text scaling");
}

void ScaleTextBasedOnScreenSize::SetTextSizeIf(RunType moment) {
    if (Run == moment) SetTextSize();
}

void ScaleTextBasedOnScreenSize::SetTextSize() {
    if (Screen::DotsPerInch() == 0) return;
    // A screen 1600 pixels high at 200 dots per inch is 8 inches; with a reference of 4 inches, an
    // initial size of 30 becomes 15.
    const float screenInches = Screen::Size().y / ScreenDpiEditForTesting;
    Owner().Require<Text>().fontSize =
        std::ceil(Clamp(ReferenceSizeInInches / screenInches * initialSize, MinSize, MaxSize));
}

void GridlayoutSizeWidthToFill::OnStart() {
    auto& grid = Owner().Require<GridLayoutGroup>();
    const int columns = std::max(grid.constraintCount, 1);
    // One spacing is reserved at each outer edge as well as between columns. A width of 320 with 3
    // columns and a spacing of 5 loses 4 * 5, which leaves 300 and cells of 100. Whole-number
    // division drops any remainder, so the cells never take more than the room.
    const int room = static_cast<int>(RectTransform::Of(Owner()).Size().x - (columns + 1) * grid.spacing.x);
    grid.cellSize.x = room / columns;
}

void ScrollRectEnsureVisible::CenterOnItem(const RectTransform& item) {
    auto& scroll = Owner().Require<ScrollRect>();
    const RectTransform& view = RectTransform::Of(Owner());
    // Both centres are converted to the view's local space, so that their difference can be
    // divided by the travel.
    const Vec2 offset =
        view.ScreenToLocal((Viewport ? *Viewport : view).ScreenCenter()) - view.ScreenToLocal(item.ScreenCenter());
    const Vec2 travel = scroll.content->Size() - view.Size();

    Vec2 position = scroll.NormalizedPosition();
    // An item 100 units right of the centre gives an offset of -100, which with a travel of 400
    // adds 0.25 to the position. Without positive travel there is nothing to scroll, and the
    // division could be by zero.
    if (scroll.horizontal && travel.x > 0) position.x -= offset.x / travel.x;
    if (scroll.vertical && travel.y > 0) position.y -= offset.y / travel.y;
    if (scroll.movement != ScrollRect::Movement::Unrestricted) {
        position = {Clamp01(position.x), Clamp01(position.y)};
        Log::Debug("Clamped normalized position: ({}, {})", position.x, position.y);
    }
    scroll.SetNormalizedPosition(position);
}

Vec2 ScrollRectEnsureVisible::GetScrollPosition() const { return Owner().Require<ScrollRect>().NormalizedPosition(); }

void GradientText::ModifyMesh() {
    Text& text = Owner().Require<Text>();
    text.color = kWhite;
    text.gradient = Gradient{TopColor, BottomColor};
}

void GradientText::OnDisable() { Owner().Require<Text>().gradient.reset(); }

}  // namespace tarnhill::Vantrel
