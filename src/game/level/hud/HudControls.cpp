/*
 * Turns the player's input on the HUD into calls on the car, the cameras and the level controller,
 * and keeps the controls' pictures and visibility in step. Controls that exist for both layouts
 * are picked by the driving type at the moment of use, and UpdateDrive applies a changed layout or
 * control type. The pedals, the engine button and the belt button share engineStarted and
 * seatBeltRewarded: whichever gets there first decides whether coins are paid. Where there is no
 * player car, the step that concerns it is left out.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/NightTutorial.h"
#include "game/level/hud/UIManager.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/state/Chapters.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/Setting.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/controls/Steering.h"

namespace tarnhill {
namespace {

constexpr float kPedalThreshold = 0.01f;
constexpr int kLastHalfPedalLesson = 3;
constexpr int kLastBeltLesson = 2;
constexpr float kBeltBlinkSeconds = 0.5f;
constexpr float kBeltBlinkAfterPenalty = 5;
constexpr float kHeadlightBlinkSeconds = 4;
constexpr Setting<bool> kExtremeWarningShown{"ExtremeFTUE", false, Flush::Later};

bool IsRightHanded() { return *QelGameConstants::CurrentDrivingType != DrivingType::LEFTHAND; }

// The driving type is read at each call, so the getters below follow a change of layout at once.
// Don't keep their results across such a change. The result is null where that side's reference is
// not set.
template <class T>
T* OfCurrentSide(const Ref<T>& left, const Ref<T>& right) {
    return IsRightHanded() ? right : left;
}

// False outside lesson mode, whatever the number of the level.
bool IsLessonUpTo(int number) { return IsLessonMode() && SelectedLevelNumber() <= number; }

/// The first lessons go gently.
float PedalTravel() { return IsLessonUpTo(kLastHalfPedalLesson) ? 0.5f : 1; }

// A null button or one without an image beside it is passed over, so callers can hand in a
// getter's result unchecked.
void SetPicture(Button* button, const Sprite& picture) {
    if (Image* image = button ? button->Sibling<Image>() : nullptr) image->sprite = picture;
}

void SetShown(Component* control, bool shown) {
    if (control) control->Owner().SetActive(shown);
}

}  // namespace

// Layout ----------------------------------------------------------------------------------------------------------

Button* UIManager::brakeButton() const { return OfCurrentSide(LeftBrakeButton, RightBrakeButton); }
Steering* UIManager::steering() const { return OfCurrentSide(LeftSteering, RightSteering); }
Button* UIManager::seatBeltButton() const { return OfCurrentSide(LeftSeatBeltButton, RightSeatBeltButton); }
SceneObject* UIManager::seatBeltSelectedButton() const {
    return OfCurrentSide(LeftSeatBeltSelectedButton, RightSeatBeltSelectedButton);
}
SceneObject* UIManager::manualGearButton() const { return OfCurrentSide(LeftManualButton, RightManualButton); }
SceneObject* UIManager::touchButtons() const { return OfCurrentSide(touchButtonsLeft, touchButtonsRight); }
SceneObject* UIManager::TiltPanel() const { return OfCurrentSide(LeftTiltPanel, RightTiltPanel); }
SceneObject* UIManager::ControlPanel() const { return OfCurrentSide(LeftControlPanel, RightControlPanel); }
SceneObject* UIManager::tutorialPanel() const { return OfCurrentSide(LeftTutorialPanel, RightTutorialPanel); }
SceneObject* UIManager::blinkersNotificationPanel() const {
    return OfCurrentSide(leftBlinkersNotification, rightBlinkersNotification);
}

// To be called after a change of driving type, control type or transmission. Both side panels are
// set, but of the paired controls just those of the current side; the others keep the state they
// had.
void UIManager::UpdateDrive() {
    const ControlType control = QelGameConstants::CurrentControlType;
    SetShown(LHPanel, !IsRightHanded());
    SetShown(RHPanel, IsRightHanded());
    SetShown(manualGearButton(), QelGameConstants::IsManualTransmission);
    SetShown(touchButtons(), control == ControlType::TOUCHBUTTONS);
    SetShown(steering(), control == ControlType::STEERING);
    SetShown(TiltPanel(), control == ControlType::TILTACCELEROMETER);
    SetShown(ControlPanel(), control != ControlType::TILTACCELEROMETER);
    ShowBeltState();
    if (VehicleControl* car = PlayerCar()) car->UpdateManualDrive();
    if (auto* tutorial = Scenes::FindComponent<NightTutorial>()) tutorial->UpdateNightTutorial();
}

void UIManager::ShowOnScreenUI() { SetShown(onScreenUIPanel, true); }

void UIManager::HideOnScreenUI() { SetShown(onScreenUIPanel, false); }

void UIManager::DismissTutorial() {
    // Held pedals get here every frame, so this return also keeps the banner from being switched
    // on again each time.
    if (!IsShown(tutorialPanel())) return;
    tutorialPanel()->SetActive(false);
    QelAdHelper::ToggleBanner(true);
}

// Pedals, engine and belt -----------------------------------------------------------------------------------------

void UIManager::Accelerator(float value) {
    DismissTutorial();
    if (*QelGameConstants::gameMode == GameMode::Extreme && !*kExtremeWarningShown) {
        // Set before the panel is shown and kept as a setting, so the warning doesn't come back
        // with the next press.
        kExtremeWarningShown = true;
        ShowNotificationPanel("YOU HAVE ONLY ONE HEALTH! DRIVE SAFE!", true);
    }
    MarkEngineStarted();
    JudgeSeatBelt(true, value > 0);
    // The pedal is either off or at its full travel: a value of 0.3 gives 0.5 in lessons up to
    // number 3 and 1 elsewhere, while 0.01 or less gives 0.
    if (VehicleControl* car = PlayerCar()) car->CarAccelForward(value > kPedalThreshold ? PedalTravel() : 0);
}

void UIManager::Brake(float value) {
    DismissTutorial();
    MarkEngineStarted();
    JudgeSeatBelt(false, value < 0);
    // Brake values are negative: -1 from a held button gives -0.5 or -1, and a release gives 0.
    if (VehicleControl* car = PlayerCar()) car->CarAccelBack(value <= -kPedalThreshold ? -PedalTravel() : 0);
}

void UIManager::ReleasePedals() {
    if (VehicleControl* car = PlayerCar()) {
        car->CarAccelForward(0);
        car->CarAccelBack(0);
    }
}

// Runs its body once. Pedals call it too, and an engine started that way earns nothing, because
// StartEngine then finds engineStarted set and merely releases the pedals.
void UIManager::MarkEngineStarted() {
    if (std::exchange(engineStarted, true)) return;
    SetPicture(engineButton, engineStartedSprite);
    if (engineButton) engineButton->interactable = false;
}

void UIManager::StartEngine() {
    if (engineStarted) return ReleasePedals();
    MarkEngineStarted();
    PayReward(QelGameConstants::EngineStartReward, "ENGINE STARTED!");
}

// The same coins go into the balance and into two tallies of earnings, so a new kind of reward
// should come through here to keep the three in step.
void UIManager::PayReward(int coins, const std::string& reason) {
    ScoreManager::UpdateCoinBalance(coins);
    ShowRewardPenaltyNotification(coins, reason, true);
    *QelGameConstants::RoadsignsCoinsEarned += coins;
    QelGameConstants::CoinsEarned += coins;
}

// Judges the first pedal event alone, as seatBeltRewarded is set before anything else is looked
// at. With the belt off, this also uses up the coins that SeatBelt would pay. In lessons up to
// number 2 the penalty falls even if the value was 0; elsewhere it needs a real press. On level 1
// outside lesson mode, pressing the accelerator brings a reminder with 0 coins, while pressing the
// brake costs the penalty.
void UIManager::JudgeSeatBelt(bool isAccelerator, bool isPressed) {
    if (std::exchange(seatBeltRewarded, true) || seatBeltOn) return;
    if (IsLessonUpTo(kLastBeltLesson)) {
        // The reminder blinks on for 5 seconds after the penalty. The handle is kept so that using
        // the belt button sooner cancels the timer.
        beltBlinkingEnd = After(kBeltBlinkAfterPenalty, [this] { StopBlinkerOfSeatBelt(); });
    } else if (!isPressed) {
        return;
    } else if (isAccelerator && SelectedLevelNumber() == 1) {
        return ShowRewardPenaltyNotification(0, SeatBeltNotificationText.FormatValue(), true);
    }
    GamePlayManager::CountBrokenRule();
    ShowRewardPenaltyNotification(-QelGameConstants::PutSeatBeltCoinsPenalty, SeatBeltIndicatorText.FormatValue(),
                                  false);
}

void UIManager::SeatBelt() {
    LogButtonTap("seat_belt", "ingame_screen");
    // Has to change before the two calls below, which choose the button's picture and state from
    // it.
    seatBeltOn = !seatBeltOn;
    StopBlinkerOfSeatBelt();
    ShowBeltState();
    if (seatBeltOn) GameServicesHelper::UnlockAchievements(QelGameConstants::ACH_SafetyFirst);
    if (!std::exchange(seatBeltRewarded, true)) PayReward(QelGameConstants::PutSeatBeltCoinsReward, "SEAT BELT IS ON!");
}

void UIManager::ShowBeltState() {
    if (seatBeltButton()) seatBeltButton()->interactable = !seatBeltOn;
    SetShown(seatBeltSelectedButton(), seatBeltOn);
}

void UIManager::StartBeltReminder() {
    if (IsLessonUpTo(kLastBeltLesson) && !seatBeltOn) beltBlinking = StartRoutine(BlinkSeatBelt());
}

// Never ends by itself; StopBlinkerOfSeatBelt cancels it. The button is looked up in every round,
// so the blinking moves along when the layout changes.
Routine UIManager::BlinkSeatBelt() {
    for (bool lit = false;; lit = !lit) {
        SetPicture(seatBeltButton(), lit ? seatBeltOnSpriteBlink : seatBeltOffSpriteBlink);
        co_await Seconds(kBeltBlinkSeconds);
    }
}

void UIManager::StopBlinkerOfSeatBelt() {
    beltBlinkingEnd.Cancel();
    beltBlinking.Cancel();
    // Both sides are reset, since a change of layout during the blinking can leave a blink picture
    // on the side now hidden.
    for (Button* button : {LeftSeatBeltButton.Get(), RightSeatBeltButton.Get()}) {
        SetPicture(button, seatBeltOn ? seatBeltOnSprite : seatBeltOffSprite);
    }
}

// Steering and gears ----------------------------------------------------------------------------------------------

void UIManager::Turn(float amount) {
    if (VehicleControl* car = PlayerCar()) car->steer = amount;
}

void UIManager::TurnLeftButton(float value) {
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->buttonSensitivity = value;
}

// Both buttons write the same field, so the sign carries the direction: SteeringButtons sends
// positive values for right and negative ones for left.
void UIManager::TurnRightButton(float value) { TurnLeftButton(value); }

void UIManager::SwitchGear() {
    // Flips between 0, forwards, and 1, reverse. The pictures of both layouts are set below, so
    // they still agree after a change of side.
    currentGear = 1 - currentGear;
    const bool inReverse = currentGear == 1;
    if (VehicleControl* car = PlayerCar()) car->reverseGearActive = inReverse;
    SetShown(LHgearOn, !inReverse);
    SetShown(RHgearOn, !inReverse);
    SetShown(LHgearReverse, inReverse);
    SetShown(RHgearReverse, inReverse);
}

void UIManager::UpdateSpeed(float speed) {
    if (speedText) speedText->text = std::to_string(RoundToInt(speed));
}

// Lights, horn and camera -----------------------------------------------------------------------------------------

void UIManager::ToggleHeadlights() {
    headlightsOn = !headlightsOn;
    if (VehicleControl* car = PlayerCar()) car->HeadlightsOn(headlightsOn);
}

void UIManager::ToggleUpperDipper() {
    // The button's pictures by the car's beam: off, dipped, main.
    constexpr int kPictureOfBeam[] = {2, 1, 0};
    VehicleControl* car = PlayerCar();
    // If the car reports no change, the picture stays. Otherwise its beam is the index: 0 gives
    // state 2, off, and 2 gives state 0, main.
    if (car && car->ToggleUpperDipper()) UpdateHeadlightButton(kPictureOfBeam[car->isUpperHeadlight]);
}

// States run against the car's beam numbers: 0 is main, 1 dipped and 2 off. Others are turned
// away, which keeps the array index in range. The cameras are told that the lights are on for 0
// and 1.
void UIManager::UpdateHeadlightButton(int state) {
    constexpr int kOff = 2;
    if (state < 0 || state > kOff) return;
    if (headlightButtonImage)
        headlightButtonImage->sprite = std::array{headlightUpper, headlightDipper, headlightOff}[state];
    if (CarCameras::instance) CarCameras::instance->headlightsOn = state != kOff;
}

void UIManager::BlinkHeadlightsButton() {
    if (!headlightButtonImage) return;
    headlightButtonImage->Owner().Require<Animator>().SetEnabled(true);
    After(kHeadlightBlinkSeconds, [this] { StopHeadlightBlink(); });
}

void UIManager::StopHeadlightBlink() {
    if (!headlightButtonImage) return;
    headlightButtonImage->Owner().Require<Animator>().SetEnabled(false);
    headlightButtonImage->color = kWhite;
}

void UIManager::Honk() {
    VehicleControl* driven = PlayerCar();
    if (Cars* car = driven ? driven->Sibling<Cars>() : nullptr) car->Honk();
}

void UIManager::BackCam() {
    if (CarCameras::instance) CarCameras::instance->BackCam();
}

void UIManager::NormalCam() {
    if (CarCameras::instance) CarCameras::instance->NormalCam();
}

}  // namespace tarnhill
