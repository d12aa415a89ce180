/*
 * Drives the loading displays. In `LoadingTips` the bar is a show of its own and does not measure
 * the load: it speeds up frame by frame, then requests the level and finishes in random timed
 * steps. `Loading` instead follows a real asynchronous load and hides its children when that is
 * done.
 */
#include "game/menus/loading/LoadingScreens.h"

#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

constexpr float kGrowthScale = 0.8f;
constexpr float kGrowthPerFrame = 0.0006f;
constexpr float kHandOverAt = 0.7f;
constexpr float kStepSeconds = 0.6f;
constexpr float kLargestStep = 0.2f;
constexpr float kFullAt = 0.9f;
constexpr float kLingerSeconds = 3;

}  // namespace

void ShowProgress(Image& bar, Text& percentage, float fill) {
    bar.fillAmount = Clamp01(fill);
    // The cast cuts off the fraction, so 0.999 still reads 99% and only a full bar reads 100%.
    percentage.text = std::to_string(static_cast<int>(bar.fillAmount * 100)) + "%";
}

void LoadingTips::OnStart() {
    Time::SetScale(1);
    startLoadingAnim = true;
}

void LoadingTips::OnFrame() {
    if (!startLoadingAnim) return;
    // The growth factor itself rises each frame, so the bar accelerates. From empty it passes 0.7
    // on the 55th frame, whatever the frame rate.
    ShowProgress(*LoadingBarFill, *loadingPercentage, LoadingBarFill->fillAmount + kGrowthScale * Clamp01(t));
    t += kGrowthPerFrame;
    if (LoadingBarFill->fillAmount <= kHandOverAt) return;
    // Cleared before the hand-over so that later frames return early and the level is requested
    // only once.
    startLoadingAnim = false;
    steps = Every(0, kStepSeconds, [this] { StartLoading(); });
    LevelDataManager::instance->LoadLevelForLoading(QelGameConstants::LevelSceneToLoad);
}

void LoadingTips::StartLoading() {
    float loadingfloat = LoadingBarFill->fillAmount + Random().Range(0.f, kLargestStep);
    // A step that reaches 0.9 jumps to full and ends the timer: 0.75 plus 0.17 is 0.92, shown as
    // 100%.
    if (loadingfloat >= kFullAt) {
        loadingfloat = 1;
        steps.Cancel();
    }
    ShowProgress(*LoadingBarFill, *loadingPercentage, loadingfloat);
}

void Loading::OnCreate() { ClaimInstance(load, *this); }

void Loading::LoadLevelWithPercentage(std::string levelName) {
    StartRoutine(LoadAndHide(std::move(levelName)));
    ShowChildren(true);
}

Routine Loading::LoadAndHide(std::string levelName) {
    const std::shared_ptr<SceneLoad> loading = Scenes::LoadAsync(levelName);
    loadingPercent->text = FloatToString(loading->progress * 100);
    while (!loading->isDone) co_await NextFrame();
    ShowChildren(false);
}

void Loading::ShowChildren(bool shown) {
    for (SceneObject* child : Owner().Children()) child->SetActive(shown);
}

void LoadingScene::OnStart() {
    // Without this the object would go with its scene, before the handler below could time its
    // removal.
    Owner().KeepAcrossLoads();
    Time::SetScale(1);
    Scenes::OnLoaded().Subscribe(this,
                                 [this](Scene&, LoadMode) { After(kLingerSeconds, [this] { Owner().Destroy(); }); });
}

}  // namespace tarnhill
