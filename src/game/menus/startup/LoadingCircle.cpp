/*
 * Eases a boot progress bar towards a target that moves in steps, then loads the next scene. With
 * the default step, enabling takes the target from 0.35 to 0.7, and the adverts' initialisation
 * takes it to 1. At 0.7 the bar can't reach 0.98, so the scene waits for the adverts.
 */
#include "game/menus/startup/LoadingCircle.h"

#include "engine/core/Scenes.h"
#include "engine/online/AdvertServices.h"
#include "engine/online/Online.h"
#include "game/menus/loading/LoadingScreens.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

constexpr float kEasingPerSecond = 0.5f;
constexpr float kCompleteAt = 0.98f;

}  // namespace

void LoadingCircle::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    Scenes::OnLoaded().Subscribe(this, [this](Scene& scene, LoadMode) {
        if (scene.Name() == "Intro") Owner().Destroy();
    });
}

void LoadingCircle::OnEnable() {
    UpdateLoadedTo();
    AdvertService& adverts = Online::Adverts();
    if (adverts.IsInitialised()) UpdateLoadedTo();
    adverts.initialised.Subscribe(this, [this](const std::string&) { UpdateLoadedTo(); });
}

void LoadingCircle::OnDisable() { Online::Adverts().initialised.Unsubscribe(this); }

void LoadingCircle::OnStart() {
    Time::SetScale(1);
    startLoadingAnim = true;
}

void LoadingCircle::OnFrame() {
    if (!startLoadingAnim) return;
    // Tested before drawing, so the last frame shows a full bar and loads the scene once.
    startLoadingAnim = t < kCompleteAt;
    ShowProgress(*LoadingBarFill, *loadingPercentage, startLoadingAnim ? t : 1);
    t = Lerp(t, target, kEasingPerSecond * Time::Delta());
    if (!startLoadingAnim) Scenes::Load(SceneToLoad);
}

}  // namespace tarnhill
