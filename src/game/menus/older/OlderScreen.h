#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Scenes.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

class Image;
class Text;

/// The base of the older chapter, level-select and level-end screens, which the game's flow no longer reaches.
class OlderScreen : public Component {
public:
    static constexpr const char* kFreeDriveKey = "IsFreeDriveUnlocked";

    Ref<Text> coinBalance;

    void OpenSettings() { Scenes::Load("Settings", LoadMode::Additive); }
    /// Adds the scene of this name, shortly.
    Routine StartSceneCo(std::string levelno) { return LoadShortly(std::move(levelno), LoadMode::Additive); }

    static bool GetLoadedSceneByName(std::string_view name) { return Scenes::IsLoaded(name); }

protected:
    /// Seconds that a loading screen gets to appear.
    static constexpr float kLoadDelay = 0.1f;

    void OnFrame() override { ShowBalance(); }

    void ShowBalance();
    /// Stores a feature's flag, and swaps its first two popups for the third.
    void UnlockFeature(const char* key, SceneObject* locked, SceneObject* unlockable, SceneObject* congratulations);

    static Routine LoadShortly(std::string scene, LoadMode mode = LoadMode::Single);
    static void AddLoadingScreen() { Scenes::Load("Loading", LoadMode::Additive); }
    static void Hide(SceneObject* popup);
    static bool IsDailyRewardSeriesRunning();
    static void LeavePause();
    static void ShowGraceMessage(Text& label);
    static void ShowRandomCar(Image& picture);
};

}  // namespace tarnhill
