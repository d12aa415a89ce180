#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "framework/ui/state/RunOnState.h"

namespace tarnhill {
class RectTransform;
class Text;
}  // namespace tarnhill

/// Components that size, colour and scroll interface elements.

namespace tarnhill::Vantrel {

/// Gives a group of texts the largest font size at which every one of them fits.
class MatchTextSizes : public RunOnState {
public:
    std::vector<Ref<Text>> TextComponents;
    int MinSize = 10;
    int MaxSize = 40;

    void RecalculateTextSizes();
    void RunMethod() override { RecalculateTextSizes(); }
};

/// Makes the text on its object larger on a physically small screen, and smaller on a large one.
class ScaleTextBasedOnScreenSize : public Component {
public:
    enum class RunType { OnStart, WhenEnabled, OnUpdate };

    RunType Run = RunType::OnStart;
    int MinSize = 10;
    int MaxSize = 100;
    float ReferenceSizeInInches = 4;    ///< The screen height for which the text was sized.
    float ScreenDpiEditForTesting = 0;  ///< Set to the screen's when the component is created.

    void SetTextSize();

private:
    void OnCreate() override;
    void OnStart() override { SetTextSizeIf(RunType::OnStart); }
    void OnEnable() override { SetTextSizeIf(RunType::WhenEnabled); }
    void OnFrame() override { SetTextSizeIf(RunType::OnUpdate); }
    void SetTextSizeIf(RunType moment);

    float initialSize = 0;
};

/// Widens the cells of the grid on its object, which has a fixed number of columns, to fill it.
class GridlayoutSizeWidthToFill : public Component {
    void OnStart() override;
};

/// Scrolls the view on its object.
class ScrollRectEnsureVisible : public Component {
public:
    Ref<RectTransform> Viewport;  ///< By default the whole view.

    /// Jumps so that `item` is in the middle of the viewport, or as near to it as the content allows.
    void CenterOnItem(const RectTransform& item);
    Vec2 GetScrollPosition() const;
};

/// Shades the text on its object from top to bottom while it is enabled.
class GradientText : public Component {
public:
    Color TopColor = kWhite;
    Color BottomColor = kBlack;

    /// Applies the colours as they are now.
    void ModifyMesh();

private:
    void OnEnable() override { ModifyMesh(); }
    void OnDisable() override;
};

}  // namespace tarnhill::Vantrel
