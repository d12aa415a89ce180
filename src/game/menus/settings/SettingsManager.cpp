/*
 * Drives the settings screen from stored values: it shows one main panel at a time, marks the
 * chosen controls and opens links and share messages. On start it takes over from a paused level,
 * then restores the stored choices, and a short timer opens the controls panel. Button handlers
 * write a setting first and then redraw from it, so the stored value decides what is seen.
 * Handlers that affect driving also refresh the level's display, if there is one. Each frame the
 * tabs are coloured from the panels on show, and the back key is checked.
 */
#include "game/menus/settings/SettingsManager.h"

#include <fmt/core.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Web.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/UIManager.h"
#include "game/level/pause/Pause.h"
#include "game/menus/older/ChapterSelect.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ServiceSettings.h"

namespace tarnhill {

namespace {

using Qel = QelGameConstants;

/// The older layout of the controls.
constexpr int kFlipped = 1;
constexpr int kNormal = 2;
// The constant is a handle to the stored number, not the number itself: reading it gives the
// current side, and assigning to it changes the side.
constexpr Setting<int> kDrive{"drive", kNormal};

constexpr float kControlsDelay = 0.7f;
constexpr Color kTabYellow{0.96f, 0.85f, 0, 1};

void SetSprite(Image* image, const Sprite& sprite) {
    if (image) image->sprite = sprite;
}

/// Leaves all of `buttons` but `chosen` free to be pressed.
void MarkChosen(std::initializer_list<Button*> buttons, const Button* chosen) {
    // A null `chosen` matches no button in the scene, so all of them can be pressed. That is how
    // "nothing chosen" is shown.
    for (Button* button : buttons) {
        if (button) button->interactable = button != chosen;
    }
}

void RefreshHud() {
    if (UIManager::ui) UIManager::ui->UpdateDrive();
}

void OpenMakerPage(const std::string& path) {
    if (GameConstants::isNetConnected()) Device::OpenLink(ServiceSettings::Address("makerSite") + path);
}

void Share(const char* feed) {
    // The store id is encoded because a character such as "&" in it would otherwise end the
    // parameter early.
    OpenMakerPage(fmt::format("/appsharer/index.php?appID={}&feed={}&source=android",
                              Web::UrlEncode(ServiceSettings::Key("storeId")), feed));
}

}  // namespace

// Opening and closing ---------------------------------------------------------------------------------------------

void SettingsManager::OnStart() {
    settings = this;
    TakeOverFromPause();
    openControls = After(kControlsDelay, [this] { ShowControlsPanel(); });
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    // Must run before FlipControls(), which reads the toggle and stores the side it finds there.
    // This call first sets the toggle from the stored side; in the other order the toggle's state
    // in the scene would replace the player's choice.
    MarkStoredSteering();
    FlipControls();
    // Set without notifying, so that showing the stored value doesn't count as the player moving
    // the slider.
    if (tiltSensitivitySlider) tiltSensitivitySlider->SetValueWithoutNotify(static_cast<float>(*Qel::tiltSensitivity));
    ShowSwitches();
    SetShown(icloudText, false);
}

void SettingsManager::TakeOverFromPause() {
    if (!Pause::pause) return;
    Pause::pause->Resume();
    GamePlayManager* level = GamePlayManager::gameManager;
    // Without a level, or without a source beside it, `sound` is null and there is nothing to
    // silence.
    if (auto* sound = level ? level->Sibling<AudioSource>() : nullptr) sound->SetEnabled(false);
    // Set after Resume(), so that it is true whatever Resume() leaves in it. ShowControlsPanel()
    // relies on it to stop the time again.
    Pause::inPause = true;
}

void SettingsManager::OnFrame() {
    // The colours are worked out afresh from the visible panels, so the methods that switch panels
    // needn't touch the tabs.
    ColourTabs();
    if (Input::BackPressed()) GoBack();
}

void SettingsManager::GoBack() {
    const GamePlayManager* level = GamePlayManager::gameManager;
    if (level && level->CurrentGameState() != AllGameStates::OTHER) Scenes::Load("Pause", LoadMode::Additive);
    if (Scenes::Active().Name() == "ChapterSelect" && ChapterSelect::inst) ChapterSelect::inst->ShowUpdatePopup();
    // Unloads only while another scene is loaded, because otherwise nothing would be left on
    // screen.
    if (Scenes::Loaded().size() > 1) Scenes::Unload("Settings");
}

// Panels ----------------------------------------------------------------------------------------------------------

void SettingsManager::ShowControlsPanel() {
    // Needs both a level and the pause flag; settings opened from a menu leave the time running.
    if (GamePlayManager::gameManager && *Pause::inPause) Time::SetScale(0);
    HideMainPanels();
    SetShown(selectInstructorPanel, false);
    SetShown(controlsPanel, true);
    // If the player opens this panel before the 0.7 seconds are up, the pending timer would open
    // it a second time, perhaps over a panel chosen since.
    openControls.Cancel();
}

void SettingsManager::ShowTutorials() {
    HideMainPanels();
    SetShown(selectInstructorPanel, false);
    SetShown(tutorialsPanel, true);
}

// Hiding the instructor panel doesn't bring back the panel that was open before it; the caller has
// to show one.
void SettingsManager::ShowInstructorSelect(bool show) {
    if (show) {
        SetShown(tutorialsPanel, false);
        SetShown(controlsPanel, false);
    }
    SetShown(selectInstructorPanel, show);
}

void SettingsManager::HideMainPanels() {
    for (SceneObject* panel : {controlsPanel.Get(), tutorialsPanel.Get(), audioPanel.Get()}) SetShown(panel, false);
}

void SettingsManager::ColourTabs() {
    const bool controls = IsShown(controlsPanel);
    const bool tutorials = !controls && IsShown(tutorialsPanel);
    // While none of the three panels is open, as during the delay at the start, the tabs keep
    // their last look. With only the tutorials open, their tab is white and the controls tab and
    // the two words are yellow; with only the instructor panel open, both tabs are yellow and the
    // words white.
    if (!controls && !tutorials && !IsShown(selectInstructorPanel)) return;
    SetSprite(ControlPanelButton, controls ? Control_white : Control_yellow);
    SetSprite(TutorialPanelButton, tutorials ? Tutorial_white : Tutorial_yellow);
    for (Text* word : {SelectInstructor_p1.Get(), SelectInstructor_p2.Get()}) {
        if (word) word->color = controls || tutorials ? kTabYellow : kWhite;
    }
}

void SettingsManager::ShowLayout(const SceneObject* layout) {
    for (SceneObject* each : {leftHandPanel.Get(), rightHandPanel.Get(), tiltPanel.Get()})
        SetShown(each, each == layout);
}

// The older controls ----------------------------------------------------------------------------------------------

void SettingsManager::MarkStoredSteering() {
    const int drive = kDrive;
    // A stored side other than 1 or 2 frees both steering buttons and leaves the toggle alone.
    if (drive != kFlipped && drive != kNormal) return MarkChosen({LHC, RHC}, nullptr);
    const bool flipped = drive == kFlipped;
    // Stays null for any other control type, such as tilt, and then all four buttons can be
    // pressed. With side 1 and steering, LHC is the chosen one; with side 2 it is RHC.
    const Button* chosen = nullptr;
    if (*Qel::CurrentControlType == ControlType::STEERING) chosen = flipped ? LHC : RHC;
    if (*Qel::CurrentControlType == ControlType::TOUCHBUTTONS) {
        chosen = flipped ? LeftHandButtonSelect : RightHandButtonSelect;
    }
    MarkChosen({LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect}, chosen);
    if (flipControlsToggle) flipControlsToggle->SetIsOnWithoutNotify(flipped);
}

void SettingsManager::FlipControls() {
    // The toggle decides where the scene has one. Without it the stored side is read and, further
    // down, written back as 1 or 2.
    const bool flipped = flipControlsToggle ? flipControlsToggle->IsOn() : kDrive == kFlipped;
    SetSprite(buttonControlsImage, flipped ? leftButton : rightButton);
    SetSprite(steeringCongrolImage, flipped ? leftSteering : rightSteering);
    SetSprite(tiltCongrolImage, flipped ? leftTilt : rightTilt);
    kDrive = flipped ? kFlipped : kNormal;
    // Indexed by the number of the control type, so the order here must follow that enum: type 0
    // locks RHC, type 2 locks RHCTilt. The conversion to an unsigned type turns a negative number
    // into a huge one, so the single size test rejects values at both ends.
    const Button* byType[] = {RHC, RightHandButtonSelect, RHCTilt};
    if (const auto type = static_cast<std::size_t>(*Qel::CurrentControlType); type < std::size(byType)) {
        MarkChosen({RHC, RightHandButtonSelect, RHCTilt}, byType[type]);
    }
    RefreshHud();
}

// Unlike SelectSteering(), this also stores the side, so one press sets both the flipped layout
// and the steering wheel.
void SettingsManager::SelectLHC() {
    kDrive = kFlipped;
    MarkChosen({LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect}, LHC);
    Qel::CurrentControlType = ControlType::STEERING;
    RefreshHud();
}

// Changes the control type but not the stored side. If the scene lacks the chosen button, `chosen`
// is null and the buttons that do exist all become free.
void SettingsManager::SelectSteering(ControlType type, const Button* chosen) {
    MarkChosen({LHC, RHC, LeftHandButtonSelect, RightHandButtonSelect, RHCTilt}, chosen);
    Qel::CurrentControlType = type;
    RefreshHud();
}

// Redraws the switches from their stored values, so handlers call it after they have changed one.
void SettingsManager::ShowSwitches() {
    if (switchButton) switchButton->color = *GameConstants::isReviveOn ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    SetSprite(audioButton, *AudioListener::volume == 0 ? audioMuteButton : audioOnButton);
    SetShown(Manual_on, Qel::IsManualTransmission);
    SetShown(Manual_off, !Qel::IsManualTransmission);
}

void SettingsManager::ShowAudioPanel() {
    // The earlier volume isn't remembered: 0.4 goes to 0 on the first press and to 1 on the
    // second. The test for exactly 0 works because muting stores exactly 0.
    AudioListener::volume = *AudioListener::volume == 0 ? 1.f : 0.f;
    ShowSwitches();
}

void SettingsManager::ChangeAudioVolume() { AudioListener::volume = volumeController->Value(); }

void SettingsManager::ChangeSensitivity() {
    // The cast drops the fraction, so 3.7 is stored as 3.
    Qel::tiltSensitivity = static_cast<int>(tiltSensitivitySlider->Value());
    Stored::Save();
}

void SettingsManager::MaultransmissionBtn() {
    Qel::IsManualTransmission = !Qel::IsManualTransmission;
    ShowSwitches();
    RefreshHud();
}

void SettingsManager::SwitchRevive() {
    GameConstants::isReviveOn = !*GameConstants::isReviveOn;
    ShowSwitches();
}

// Links -----------------------------------------------------------------------------------------------------------

void SettingsManager::OnGameCenter() { GameServicesHelper::RequestAchievements(); }

void SettingsManager::MoreGames() { OpenMakerPage("/en/android-games/android-game-apps.asp"); }

void SettingsManager::OnFacebook() { Share("FB"); }

void SettingsManager::OnTwitter() { Share("Tweet"); }

void SettingsManager::ShowEmailComposer() {
    if (!GameConstants::isNetConnected()) return;
    const std::string paragraphs[] = {
        "Hey!",
        ("You are now talking to an official license holder! No, really. I’ve learnt all the techniques and I’m a pro "
         "with the city roads."),
        "So whether it’s driving around with my BFF or dashing for concerts last minute, I can do it all!",
        "I’m so loving this freedom!",
        "Hit the city roads too: get Tarnhill Driving School by Tarnhill Games!",
        Qel::RateUsLink(),
    };
    std::string body;
    // Each paragraph ends with a blank line, the link at the end included.
    for (const std::string& paragraph : paragraphs) body += paragraph + "\n\n";
    Device::ComposeEmail("", "Prove that you’re ready for the road!", body);
}

void SettingsManager::WhatsappShare() {
    if (!GameConstants::isNetConnected()) return;
    Device::ComposeMessage(
        "Have you taken driving lessons? Try real-life driving lessons in Tarnhill Driving School! " +
        Qel::RateUsLink() + "\n");
}

void SettingsManager::PrivacyPolicyPressed() {
    if (!Device::IsReachable()) {
        return Device::ShowAlert({"Please check your network", "You need to be online to continue.", {"OK"}});
    }
    Device::OpenLink(ServiceSettings::Address("privacyPolicy"));
}

}  // namespace tarnhill
