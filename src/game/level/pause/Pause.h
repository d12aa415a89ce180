#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

class Image;
class Slider;

/// Runs the scene "Pause", which is added over a running level when the settings screen closes.
class Pause : public Component {
public:
    static inline Ref<Pause> pause;
    static inline PerLaunch<bool> inPause{false};

    Ref<SceneObject> pausePanel;
    Ref<SceneObject> reallyWantToQuitPanel;
    Ref<SceneObject> reallyWantToRestartPanel;
    Ref<SceneObject> reallyWantToGoToGaragePanel;
    Ref<Slider> sensitivitySlider;
    Ref<Image> CarOnGarageBtn;        ///< Gets one of the texture resources "1" to "9".
    bool OnClickedLevelHome = false;  ///< The home button opened the quit confirmation.

    /// The scene's wiring removes the scene.
    void Resume();
    void Home();
    void LevelSelect();
    /// Confirms quitting. The scene's wiring loads the destination.
    void Yes();
    void No();
    void Restart();
    void RestartYes();
    void RestartNo();
    void OpenSettings();
    void AskGoToGarage();
    void GoToGarageYes();
    void GoToGarageNo();
    void ChangeSensitivity();
    static bool GetLoadedSceneByName(std::string_view name);
    static Sprite GetSpriteFromResources(std::string_view name);

private:
    void OnStart() override;
    /// Swaps the main page for `question`, or back.
    void Ask(SceneObject* question, bool asked);
};

}  // namespace tarnhill
