#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class Button;
class Image;
class Slider;
class Text;
class Toggle;

/// Runs the scene "Settings", alone or over another screen: its panels, the older controls, the links and the way out.
/// A scene may leave out any of the controls.
class SettingsManager : public Component {
public:
    static inline Ref<SettingsManager> settings;

    Ref<SceneObject> controlsPanel, tutorialsPanel, audioPanel, selectInstructorPanel;
    Ref<SceneObject> leftHandPanel, rightHandPanel, tiltPanel;

    // The older steering buttons. The chosen one is the one that can't be pressed.
    Ref<Button> LHC, RHC;
    Ref<Button> LeftHandButtonSelect, RightHandButtonSelect;
    Ref<Button> RHCTilt, LHCTilt;
    Ref<Toggle> flipControlsToggle;
    Ref<Image> buttonControlsImage, steeringCongrolImage, tiltCongrolImage;
    Sprite leftButton, rightButton, leftSteering, rightSteering, leftTilt, rightTilt;

    Ref<Slider> tiltSensitivitySlider;
    Ref<SceneObject> Manual_on, Manual_off;
    Ref<Image> switchButton;  ///< Green while running out of health doesn't end a level.
    Ref<Image> audioButton;
    Sprite audioMuteButton, audioOnButton;
    Ref<Slider> volumeController;

    // Tabs: white while open, else yellow.
    Ref<Image> ControlPanelButton, TutorialPanelButton;
    Sprite Control_yellow, Control_white, Tutorial_yellow, Tutorial_white;
    Ref<Text> SelectInstructor_p1, SelectInstructor_p2;
    Ref<SceneObject> icloudText;

    /// Also stops a level that was paused to get here.
    void ShowControlsPanel();
    void ShowTutorials();
    void ShowInstructorSelect(bool show);
    void ShowSharePanel() { HideMainPanels(); }

    /// The mute button.
    void ShowAudioPanel();
    void ChangeAudioVolume();
    void ChangeSensitivity();
    void FlipControls();
    void MaultransmissionBtn();
    void SwitchRevive();

    void SelectLHC();
    void SelectRHC() { SelectSteering(ControlType::STEERING, RHC); }
    void SelectButtons() { SelectSteering(ControlType::TOUCHBUTTONS, LeftHandButtonSelect); }
    void SelectButtonsRight() { SelectSteering(ControlType::TOUCHBUTTONS, RightHandButtonSelect); }
    void SelectAccelerometer() { SelectSteering(ControlType::TILTACCELEROMETER, RHCTilt); }
    void SelectLeftHandControls() { ShowLayout(leftHandPanel); }
    void SelectRightHandControls() { ShowLayout(rightHandPanel); }
    void SelectTiltControls() { ShowLayout(tiltPanel); }

    /// Without a network these show an alert instead.
    static void OnGameCenter();
    static void MoreGames();
    static void OnFacebook();
    static void OnTwitter();
    static void ShowEmailComposer();
    static void WhatsappShare();
    static void PrivacyPolicyPressed();

    /// Gives a level that isn't over its pause screen. Does nothing while this is the only scene.
    void GoBack();

private:
    void OnStart() override;
    void OnFrame() override;

    void TakeOverFromPause();
    /// All but the instructor's.
    void HideMainPanels();
    void MarkStoredSteering();
    void ShowSwitches();
    void ColourTabs();
    void SelectSteering(ControlType type, const Button* chosen);
    void ShowLayout(const SceneObject* layout);

    Timer openControls;
};

}  // namespace tarnhill
