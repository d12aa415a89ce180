#pragma once

#include "engine/core/Component.h"
#include "game/state/Setting.h"

namespace tarnhill {

class Text;

/// In the HUD at night: talks the player through the headlight button, until that has once been tapped three times.
class NightTutorial : public Component {
public:
    static constexpr Setting<bool> nightTutorialDone{"nightTutorialDone", false};

    /// For the left-hand and the right-hand layout.
    Ref<SceneObject> panel1, panel2;
    Ref<Text> instructionsText, instructionsText2;

    /// For every tap on the headlight button.
    void UpdateText();
    void UpdateNightTutorial();
    void HidePopUp();

private:
    void OnStart() override;
    void Say(const char* words);

    int textCounter = 0;
};

}  // namespace tarnhill
