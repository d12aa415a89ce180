#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

/// The pages shown before driving starts. Passing the last one adds the HUD and sends the driver to the car.
class InGameHUD : public Component {
public:
    std::vector<Ref<SceneObject>> allPages;
    bool isTutorial = false;
    Ref<SceneObject> freeDriveTextiphone, freeDriveTextipad;  ///< Optional; the one that suits the device is shown.
    int pageCounter = 0;

    static bool tutorialCompleted();
    static void SetTutorialCompleted(bool completed);

    /// Turns the page a second later. Further presses meanwhile are ignored.
    void NextPage();
    void CallNextPageAfterDelay();
    void ShowTutorial();
    /// These three skip the remaining pages and start the chase camera, which adds the HUD.
    void StartGame();
    void ContinuePressedSelectControlScreen();
    void StartGameMission();

private:
    void OnStart() override;
    void ShowOnlyCurrentPage();
    void BeginLevel();

    Timer pageTurn;
};

}  // namespace tarnhill
