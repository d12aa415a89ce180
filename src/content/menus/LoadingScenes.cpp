/*
 * Builds the boot screen and the loading scene, which share one kind of loading bar. AddLoadingBar
 * makes the bar's widgets and hands the fill and the percentage text to the screen component.
 * RideTheBar reads the same fill, so whatever changes its amount moves the car as well.
 */
#include "content/menus/MenuScenes.h"
#include "content/menus/Menus.h"
#include "content/theme/Motion.h"
#include "content/theme/Theme.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "framework/core/GameManager.h"
#include "game/menus/loading/LoadingScreens.h"
#include "game/menus/navigation/BackButton.h"
#include "game/menus/startup/InitLocalisation.h"
#include "game/menus/startup/LoadingCircle.h"

namespace tarnhill {
namespace {

using namespace Theme;

// Tips are numbered from 1, so a further one needs the text "Loading.Tip9" as well as a higher
// count here.
constexpr int kTipCount = 8;

/// Keeps its element at the tip of a bar's fill.
class RideTheBar : public Component {
public:
    explicit RideTheBar(Image& barFill) : fill(barFill) {}

private:
    void OnLateFrame() override {
        RectTransform& rect = RectTransform::Of(Owner());
        // Equal anchors keep the car's own width and change only its position: a fill of 0.25 puts
        // it a quarter of the way along the track.
        rect.anchorMin.x = rect.anchorMax.x = fill->fillAmount;
    }

    Ref<Image> fill;
};

/// A bar with a learner's car that drives along it, for a `LoadingCircle` or a `LoadingTips`.
template <class Screen>
void AddLoadingBar(SceneObject& canvas, Screen& screen) {
    Image& fill = AddProgressBar(canvas, "Progress", Bottom(0, 44, 760, 40), kAmber, kNavy);
    SceneObject& track = *fill.Owner().Parent();
    track.Require<Image>().borderWidth = 3;
    // The car has to be a child of the track, because its anchors are fractions of its parent. The
    // offset of -85 is half its width of 170 and centres it on the tip.
    SceneObject& car = AddPicture(track, "Car", "theme/learner_car", Left(-85, 62, 170, 90)).Owner();
    car.Add<RideTheBar>(fill);
    auto& bumps = car.Add<Bob>();
    bumps.reach = {0, 1.5f};
    bumps.period = 0.35f;
    screen.LoadingBarFill = fill;
    screen.loadingPercentage = AddLabel(track, "Percentage", Literal("0%"), Fill(), kLabel.Outlined());
}

}  // namespace

void AddBootScreen(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "BootBar", kOrderLoading);
    AddLogo(canvas, Top(0, 70, 800, 275), 1.25f);
    AddLoadingBar(canvas, canvas.Add<LoadingCircle>());
    scene.Add("BackKey").Add<QelBackButtonHelper>();
    scene.Add("StartLanguage").Add<InitLocalisation>();
}

void BuildLoading(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas", kOrderLoading);
    AddBackdrop(canvas);
    // With no level selected, the screen goes without a title.
    if (const Vantrel::Level* level = Vantrel::GameManager::SelectedLevel()) {
        AddLabel(canvas, "LevelTitle", Literal(level->Name()), Top(0, 84, 1100, 90), kDisplay.Outlined());
    }

    SceneObject& card = AddPanel(canvas, "Tip", Center(0, 70, 820, 150));
    AddIcon(AddShape(card, "Emblem", Left(28, 0, 92, 92), kAmber, Image::kRound).Owner(), "lightbulb", Sized(60, 60));
    // The frame count is the seed, so the tip depends on when the scene is built.
    const int tip = RandomStream(Time::FrameCount()).Range(1, kTipCount + 1);
    AddLabel(card, "Text", "Loading.Tip" + std::to_string(tip), Fill(146, 14, 30, 14), kBody.OfSize(29).AlignLeft());
    AddLoadingBar(canvas, canvas.Add<LoadingTips>());
}

}  // namespace tarnhill
