#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

/// The title screen. It brings the saved state into the game items, and leads on at a tap or after a delay.
class Intro : public Component {
public:
    Ref<SceneObject> exitGamePanel;
    bool isDelay = false;        ///< Goes on by itself.
    float DelayDuration = 3;     ///< Seconds.
    std::string exitAdvertPage;  ///< The store page that the exit panel advertises.

    void TapToContinue();
    void ExitGameYes();
    void ExitGameNo();
    void StaticExitAd() const;

    /// Opens the advert service's own consent dialog if it needs an answer; says whether it did.
    static bool AskForAdvertConsent();
    /// Leaves for the home menu, or for the choice of an instructor while there is none.
    static void ContinueGame();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void PlayMusic();
    void ScheduleContinue();
    void JustContinue();
};

/// The older title: it opens the chapter screen after two seconds.
class Introduction : public Component {
    void OnStart() override;
};

}  // namespace tarnhill
