/*
 * Works the settings screens with a scripted player, from the home menu and from the pause window,
 * and checks that the choices reach the running level and outlast a new start. Boot starts the
 * game again with what is stored, and Drive brings the player into the car of level 1.
 * ChangeEverySetting and ExpectEverySettingChanged belong together: the second looks for the very
 * values that the first sets by tapping, so a change to one calls for a change to the other.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/core/GameManager.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/hud/UIManager.h"
#include "game/menus/settings/SettingsManager.h"
#include "game/menus/settings/SoundControl.h"
#include "game/state/QelGameConstants.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScreenSetups.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

class SettingsTest : public GameTest {
protected:
    // Boots before the test body runs; `player` is already built by then, as members are
    // initialised before the constructor's body.
    SettingsTest() { Boot(); }

    void OpenSettings() {
        OpenHomeMenu(player);
        player.Tap("Settings");
    }

    void Drive() {
        StartLevel(*this, 1);
        GetIntoCar(player);
    }

    /// `share` runs from 0 at the slider's left end to 1 at its right.
    void TapSlider(const char* name, float share) {
        // The area is read after this first tap, so it is taken where the slider stands by then.
        // The second tap sets the value.
        player.Tap(name);
        const Rect area = RectTransform::Of(*Scenes::Find(name)).ScreenRect();
        // TapAt takes shares of the screen with y counted from the top, whereas the rectangle is
        // in pixels from the bottom. A slider from 200 to 600 on a screen 1000 wide, tapped at
        // 0.5, gives x = 400 / 1000 = 0.4; a centre at 300 of 1200 gives y = 1 - 0.25 = 0.75.
        player.TapAt({Lerp(area.min.x, area.max.x, share) / Screen::Size().x, 1 - area.Center().y / Screen::Size().y});
    }

    // Needs the driving controls on view and settings still as they are in a new game. It ends on
    // the sound tab, where a test may go on to the other sound sliders.
    void ChangeEverySetting() {
        for (const char* control : {"SteerByButtons", "Side", "Manual", "Abs"}) player.Tap(control);
        // Just short of the right end, so that the tap still lands on the slider; the setting
        // comes out at its top value of 10.
        TapSlider("Sensitivity", 0.99f);
        player.Tap("SoundTab");
        player.Tap("SoundOff");
    }

    void ExpectEverySettingChanged() {
        // The driving controls may take a moment to return, so wait up to three seconds for the
        // accelerator before looking at the rest.
        ASSERT_TRUE(RunUntil([] { return Hands::ControlNamed("Accelerator"); }, 3));
        UIManager& hud = *UIManager::ui;
        EXPECT_TRUE(hud.RHPanel->ActiveInHierarchy());
        EXPECT_TRUE(hud.touchButtons()->ActiveInHierarchy());
        EXPECT_TRUE(hud.manualGearButton()->ActiveInHierarchy());
        EXPECT_FALSE(*Qel::ABSOn);
        EXPECT_EQ(*Qel::tiltSensitivity, 10);
        EXPECT_EQ(AudioMixer::Main().GetFloat("MasterVolume"), AudioMixer::kSilence);
        // Time has to run at its usual speed again once the pause window has closed.
        EXPECT_EQ(Time::Scale(), 1);
    }

    // On and off are two toggles of their own, so both are checked; looking at one would miss the
    // case where both are lit.
    static bool SwitchShowsSoundOff() {
        const SoundControl& sound = *Scenes::FindComponent<SoundControl>();
        return sound.SoundOFF->IsOn() && !sound.SoundON->IsOn();
    }

    ScriptedPlayer player{*this};
};

TEST_F(SettingsTest, WhatIsSetInTheMenuHoldsInALevelAfterARestart) {
    OpenSettings();
    ChangeEverySetting();
    TapSlider("Effects", 0.5f);
    player.Back();
    player.Tap("NOVICE");

    Boot();
    Drive();
    ExpectEverySettingChanged();
    // Half way along the slider is -40. The margin of 1 allows for a tap slightly off the middle.
    EXPECT_NEAR(AudioMixer::Main().GetFloat("SFXVolume").value(), -40, 1);
    player.Tap("Pause");
    player.Tap("SoundTab");
    EXPECT_TRUE(SwitchShowsSoundOff());
}

TEST_F(SettingsTest, WhatIsSetInThePauseWindowHoldsOnResuming) {
    Drive();
    player.Tap("Pause");
    player.Tap("ControlsTab");
    ChangeEverySetting();
    player.Back();
    ExpectEverySettingChanged();

    // Takes the other way to the switch, through the full settings instead of the tab in the pause
    // window. Both have to show the same state, first off and then on.
    player.Tap("Pause");
    player.Tap("Settings");
    player.Tap("SoundTab");
    EXPECT_TRUE(SwitchShowsSoundOff());
    player.Tap("SoundOn");
    player.Tap("Back");
    player.Tap("Resume");
    player.Tap("Pause");
    player.Tap("SoundTab");
    EXPECT_FALSE(SwitchShowsSoundOff());
    EXPECT_EQ(AudioMixer::Main().GetFloat("MasterVolume"), 0);
}

TEST_F(SettingsTest, ALevelStandsStillUnderTheSettingsAndBackLeadsOutStepByStep) {
    Drive();
    player.Tap("Pause");
    // Game time, which should stand still until the last Back resumes the level.
    const float pausedAt = Time::Now();
    player.Tap("Settings");
    ChangeEverySetting();
    player.Back();
    player.Tap("Home");
    // Back dismisses this question and returns to the pause window, from which the settings open
    // again. Back from there leads to the pause window once more, and another Back to the road.
    player.Expect("really want to leave");
    player.Back();
    player.Tap("Settings");
    player.Tap("MoreTab");
    player.Back();
    player.Expect("Garage");
    // The whole tour through the menus may cost less than a tenth of a second of game time.
    EXPECT_LT(Time::Now() - pausedAt, 0.1f);
    player.Back();
    ExpectEverySettingChanged();
}

TEST_F(SettingsTest, ThePauseScreenRestartsOrLeavesTheLevelOnceConfirmed) {
    Drive();
    // Goes through the settings first, to show that the buttons of the pause window still work
    // after coming back.
    for (const char* control : {"Pause", "Settings", "Back", "Restart", "Yes"}) player.Tap(control);
    player.WaitFor("Loading");
    GetIntoCar(player);
    for (const char* control : {"Pause", "Settings", "Back", "Levels", "Yes"}) player.Tap(control);
    player.WaitFor("LevelSelect");
    // The pause stopped the clock, and leaving the level has to start it again, or the next screen
    // would stand still.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SettingsTest, EitherChoosersLanguageOutlastsARestart) {
    OpenSettings();
    player.Tap("LanguageTab");
    Step(2);
    // The flags are laid out once, and then stay where they are.
    EXPECT_FALSE(Scenes::Find("Languages")->Require<LayoutGroup>().Enabled());
    player.Tap("German");
    player.Back();
    player.Tap("NOVICE");
    Boot();
    EXPECT_EQ(Vantrel::GlobalLocalisation::Language(), "German");

    // Lets the second chooser begin as though no language had been picked, so that its own choice
    // is what the next start finds.
    Qel::hasOverriddenLanguage = false;
    Drive();
    for (const char* control : {"Pause", "LanguageTab", "Turkish"}) player.Tap(control);
    Boot();
    EXPECT_EQ(Vantrel::GlobalLocalisation::Language(), "Turkish");
}

TEST_F(SettingsTest, TutorialsInstructorNameAndLinks) {
    OpenSettings();
    player.Tap("TutorialsTab");
    // Five taps lead from the first of six pages to the last, where the button no longer responds.
    for (int page = 1; page < 6; ++page) player.Tap("NextPage");
    player.Expect("Stars and rewards");
    EXPECT_FALSE(Scenes::Find("NextPage")->Require<Button>().interactable);
    player.Tap("PreviousPage");
    player.Expect("Follow the arrow");

    for (const char* control : {"InstructorTab", "InstructorRight", "MoreTab", "PlayerName"}) player.Tap(control);
    // Four backspaces clear the name already there, since after the restart it is exactly "Sam".
    player.Type("\b\b\b\bSam");
    for (const char* control : {"Post", "Message", "Feedback"}) player.Tap(control);
    player.Back();
    Device::Info().hasNetwork = false;
    player.Tap("Privacy");
    player.Expect("You need to be online to continue.");
    const std::vector<std::string>& links = Device::Info().openedLinks;
    // Post and Message open a link each. Feedback adds none, and neither does Privacy while there
    // is no network. The assertion also guards the indexing below.
    ASSERT_EQ(links.size(), 2);
    EXPECT_TRUE(links[0].ends_with("/appsharer/index.php?appID=tarnhill-driving-school&feed=FB&source=android"));
    EXPECT_TRUE(links[1].starts_with("whatsapp://send?text=Have"));

    Boot();
    EXPECT_EQ(*Qel::SelectedInstructorGroup, 1);
    EXPECT_EQ(Vantrel::GameManager::SelectedPlayer()->Variables.GetString("PlayerName")->Value, "Sam");
}

// This screen is put together by hand, so the references it works with have to be filled in before
// the two steps let it start. The button of the current choice is the one that cannot be tapped.
TEST_F(SettingsTest, TheOlderSteeringButtonsMarkTheChoiceAndStoreTheSide) {
    Qel::CurrentControlType = ControlType::TOUCHBUTTONS;
    SceneObject& root = SceneObject::Create("OlderSettings");
    auto& older = root.Add<SettingsManager>();
    for (Ref<Button>* button : {&older.LHC, &older.RHC, &older.RightHandButtonSelect, &older.RHCTilt}) {
        *button = root.AddChild("Button").Add<Button>();
    }
    older.flipControlsToggle = root.AddChild("Flip").Add<Toggle>();
    Step(2);
    EXPECT_FALSE(older.RightHandButtonSelect->interactable);

    older.SelectAccelerometer();
    EXPECT_EQ(*Qel::CurrentControlType, ControlType::TILTACCELEROMETER);
    EXPECT_TRUE(older.RightHandButtonSelect->interactable && !older.RHCTilt->interactable);
    older.flipControlsToggle->SetIsOn(true);
    older.FlipControls();
    // The fallback is 0, so reading 1 proves that the side was written to storage.
    EXPECT_EQ(Stored::Read("drive", 0), 1);
}

}  // namespace
}  // namespace tarnhill
