#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// The buttons of the older scene "GamePlay".
class GamePlay : public Component {
public:
    Ref<SceneObject> pauseScreenPanel;

    void PauseGame() { pauseScreenPanel->SetActive(true); }
    void ResumeGame() { pauseScreenPanel->SetActive(false); }
    void GameOverWin();
    void GameOverLose() { GameOverWin(); }
    void OpenLevelSelect();
    void Retry();
};

}  // namespace tarnhill
