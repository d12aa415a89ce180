/*
 * Builds the touch and keyboard controls of the driving HUD, once for each hand, and files them in
 * the UIManager's fields. Each layout is described once, for the left hand, and a Side mirrors the
 * places and picks the matching field. Input then runs from a button or a key shortcut through the
 * subscribed callbacks to the UIManager and to the small components added here. The single
 * ignition has to be made before the layouts, because each of them takes it from the UIManager for
 * its socket.
 */
#include "content/hud/HudParts.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Motion.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/HudWidgets.h"
#include "game/level/hud/NightTutorial.h"
#include "game/level/hud/UIManager.h"
#include "game/state/Chapters.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/controls/Blinkers.h"
#include "game/vehicle/controls/DrivingButtons.h"
#include "game/vehicle/controls/Steering.h"

namespace tarnhill {
namespace {

using namespace Theme;

constexpr float kCornerButton = 76;
constexpr float kCornerColumn = 88;  ///< From one corner button to the next.
constexpr float kRoundButton = 96;
// 268 clears the pedals, which end at 8 + 240 = 248, and 306 clears the wheel, which ends at 18 +
// 270 = 288.
constexpr float kSwitchRow = 268;     ///< The height of the ignition and the belt,
constexpr float kIndicatorRow = 306;  ///< and of the indicators.
/// Gives full lock at 30 frames a second and the usual sensitivity.
constexpr float kButtonSteering = 2.15f;
constexpr float kWheelLock = 200;  ///< Degrees of the on-screen wheel either way.

/// One layout's controls, named for the left-hand one: steering on the left, pedals on the right.
struct Side {
    // A Side is a local of AddLayout, so a callback that outlives the building must not capture
    // it.
    SceneObject& root;
    UIManager& hud;
    bool mirrored;

    // The x is measured inwards from whichever edge is chosen, so one set of numbers serves both
    // layouts: 30 means 30 from the left edge, or 30 from the right when mirrored.
    Place Steer(float x, float y, float w, float h) const { return (mirrored ? BottomRight : BottomLeft)(x, y, w, h); }
    Place Pedals(float x, float y, float w, float h) const { return (mirrored ? BottomLeft : BottomRight)(x, y, w, h); }
    template <class T>
    T& Field(T& left, T& right) const {
        // A reference, so that callers can assign through it: one field of the pair is filled and
        // its partner is left for the other layout.
        return mirrored ? right : left;
    }
};

/// A picture that is a button. It makes no tap sound: the car answers instead.
Button& AddControl(SceneObject& parent, std::string name, std::string_view picture, const Place& place,
                   std::vector<Key> keys, std::string_view keyName) {
    SceneObject& control = AddPicture(parent, std::move(name), picture, place).Owner();
    Button& button = control.Add<Button>();
    button.pressedScale = 0.93f;
    BindKeys(button, std::move(keys));
    HudParts::AddKeyCap(control, keyName, BottomRight(-2, 2, 26, 26));
    return button;
}

/// A disabled animator that makes its object's picture flash.
Animator& AddFlash(SceneObject& object) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Flash", {.length = 0.8f, .loop = true, .pose = [](SceneObject& flashing, float phase) {
                                       // Needs an Image on the animated object itself. The picture
                                       // is shown in full for phases below 0.5 and at a quarter of
                                       // its opacity after that. The whole colour is written, so
                                       // another tint on the same Image is lost while this runs.
                                       flashing.Require<Image>().color =
                                           phase < 0.5f ? kWhite : kWhite.WithAlpha(0.25f);
                                   }});
    Animator& animator = object.Add<Animator>(std::move(controller));
    animator.SetEnabled(false);
    return animator;
}

// Steering ----------------------------------------------------------------------------------------------------------

/// Of the player's car, in metres a second; 0 without one.
float CarSpeed() {
    const GamePlayManager* level = GamePlayManager::gameManager;
    // The car's speed is kept in another unit, so it is divided back to metres a second. The test
    // covers a missing level as well as a level without a car.
    return level && level->myCar ? level->myCar->speed / VehicleControl::kSpeedPerMetrePerSecond : 0;
}

/// A held key circles a finger along the rim, at the rate that suits the car's speed (`HudParts::WheelKeyRate`).
void AddWheelKeys(SceneObject& wheel, std::vector<Key> keys, float direction) {
    KeyShortcut& shortcut = wheel.Add<KeyShortcut>(std::move(keys));
    // A second of the gesture is a second at a standstill.
    shortcut.gesture = [direction](float seconds) {
        // The rate stays that of a standstill: if it followed the speed, the whole angle covered
        // so far would be rescaled at each change and the finger would jump. The finger starts at
        // the top of the rim, and after 0.3 seconds it has gone 300 * 0.3 = 90 degrees, to the
        // right for a direction of 1.
        const float degrees = HudParts::WheelKeyRate(0) * seconds;
        return Vec2{direction * std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)} * 0.6f;
    };
    // The speed comes in here, as the rate at which the gesture's seconds pass: 1 at rest, and 1 /
    // (1 + 13 / 4) = 0.24 at 13 metres a second, which leaves about 71 of the 300 degrees a
    // second.
    shortcut.pace = [] { return HudParts::WheelKeyRate(CarSpeed()) / HudParts::WheelKeyRate(0); };
}

void AddWheel(const Side& side, SceneObject& panel) {
    SceneObject& holder = AddGroup(panel, "Steering", side.Steer(30, 18, 270, 270));
    Image& wheel = AddPicture(holder, "Wheel", "hud/wheel", Fill());
    // There is no button on the wheel, so the picture itself has to receive the pointer.
    wheel.raycastTarget = true;
    AddWheelKeys(wheel.Owner(), {Key::Left, Key::A}, -1);
    AddWheelKeys(wheel.Owner(), {Key::Right, Key::D}, 1);
    HudParts::AddKeyCap(holder, "←", BottomLeft(0, 6, 26, 26));
    HudParts::AddKeyCap(holder, "→", BottomRight(0, 6, 26, 26));
    Steering& steering = holder.Add<Steering>();
    steering.UI_Element = wheel;
    side.Field(side.hud.LeftSteering, side.hud.RightSteering) = steering;
}

void AddSteeringButtons(const Side& side, SceneObject& panel) {
    SceneObject& pair = AddGroup(panel, "SteeringButtons", side.Steer(kMargin, 44, 300, 140));
    Button& left = AddControl(pair, "SteerLeft", "hud/steer_left", Left(0, 0, 140, 140), {Key::Left, Key::A}, "←");
    Button& right = AddControl(pair, "SteerRight", "hud/steer_right", Right(0, 0, 140, 140), {Key::Right, Key::D}, "→");
    SteeringButtons& steering = pair.Add<SteeringButtons>();
    steering.left = left;
    steering.right = right;
    // The pace set next is in full locks a second: 300 / 200 = 1.5 at rest, and about 0.35 at 13
    // metres a second.
    steering.fullLock = kButtonSteering;
    // As fast as the wheel's keys turn the wheel from centre to full lock.
    steering.pace = [] { return HudParts::WheelKeyRate(CarSpeed()) / kWheelLock; };
    side.Field(side.hud.touchButtonsLeft, side.hud.touchButtonsRight) = pair;
}

void AddTiltHint(const Side& side) {
    SceneObject& hint = AddShape(side.root, "Tilt", side.Steer(60, 60, 210, 160), kGlass, 24).Owner();
    AddPicture(hint, "Device", "hud/tilt", Top(0, 10, 120, 96));
    AddLabel(hint, "Hint", "Hud.Tilt", BottomBand(10, 46, 12), kCaption.In(kWhite));
    HudParts::AddKeyCap(hint, "←", Left(12, 20, 26, 26));
    HudParts::AddKeyCap(hint, "→", Right(12, 20, 26, 26));
    side.Field(side.hud.LeftTiltPanel, side.hud.RightTiltPanel) = hint;
}

Blinkers& AddIndicator(SceneObject& pair, BlinkerType type) {
    const bool isLeft = type == BlinkerType::Left;
    const std::string picture = isLeft ? "hud/indicator_left" : "hud/indicator_right";
    Button& button = AddControl(pair, isLeft ? "IndicatorLeft" : "IndicatorRight", picture,
                                (isLeft ? Left : Right)(0, 0, kRoundButton, kRoundButton), {isLeft ? Key::Q : Key::E},
                                isLeft ? "Q" : "E");
    SceneObject& lit = AddPicture(button.Owner(), "Lit", picture + "_lit", Fill()).Owner();
    // Moves the lit picture beneath the key cap, which AddControl has already added and which
    // would otherwise be covered.
    lit.SetSiblingIndex(0);
    // Enabled although the object is hidden just below, so that showing the object is enough to
    // make it flash.
    AddFlash(lit).SetEnabled(true);
    lit.SetActive(false);
    Blinkers& indicator = button.Owner().Add<Blinkers>();
    indicator.myType = type;
    indicator.myChild = lit;
    button.onClick.Subscribe(&indicator, Call(indicator, &Blinkers::StartBlinker));
    return indicator;
}

void AddIndicators(const Side& side) {
    SceneObject& pair = AddGroup(side.root, "Indicators", side.Steer(46, kIndicatorRow, 238, kRoundButton));
    Blinkers& left = AddIndicator(pair, BlinkerType::Left);
    Blinkers& right = AddIndicator(pair, BlinkerType::Right);
    // Each indicator refers to the other, so both have to exist before either can be completed.
    left.otherBlinker = right;
    right.otherBlinker = left;

    SceneObject& hint =
        AddShape(side.root, "IndicatorHint", side.Steer(296, kIndicatorRow + 6, 224, 90), kPaper, 20).Owner();
    HudParts::AddInstructor(hint, Left(6, 0, 62, 62));
    AddLabel(hint, "Words", "Hud.IndicatorHint", Fill(74, 6, 8, 6), kLabel.OfSize(18).AlignLeft());
    hint.Add<Entrance>();
    hint.SetActive(false);
    side.Field(side.hud.leftBlinkersNotification, side.hud.rightBlinkersNotification) = hint;
}

// Pedals, gears and belt --------------------------------------------------------------------------------------------

Button& MakePedal(Button& button, bool isBrake) {
    SceneObject& pedal = button.Owner();
    pedal.Add<HeldPedal>().isBrake = isBrake;
    DrivingButtons& look = pedal.Add<DrivingButtons>();
    look.isBrake = isBrake;
    look.isAcce = !isBrake;
    // Both pedals get the animator, but only the accelerator starts out flashing.
    AddFlash(pedal).SetEnabled(!isBrake);
    button.onPress.Subscribe(&look, Call(look, &DrivingButtons::isDown));
    button.onRelease.Subscribe(&look, Call(look, &DrivingButtons::isUp));
    return button;
}

void AddPedals(const Side& side) {
    // The accelerator is on the right in both layouts, as in a car.
    SceneObject& pair = AddGroup(side.root, "Pedals", side.Pedals(30, 8, 300, 240));
    MakePedal(AddControl(pair, "Accelerator", "hud/pedal_gas", BottomRight(0, 0, 115, 240), {Key::Up, Key::W}, "↑"),
              false);
    side.Field(side.hud.LeftBrakeButton, side.hud.RightBrakeButton) = MakePedal(
        AddControl(pair, "Brake", "hud/pedal_brake", BottomLeft(0, 0, 160, 160), {Key::Down, Key::S}, "↓"), true);
}

/// Returns the knob, which is shown while the gear is in.
SceneObject& AddGearPosition(SceneObject& lever, const char* letter, float y, Color color) {
    const Place place = Center(0, y, 58, 58);
    // The letter is drawn twice in one place: this slate one belongs to the gate, and the knob
    // added after it covers it while the gear is in.
    AddLabel(lever, letter, Literal(letter), place, kHeading.In(kSlate));
    SceneObject& knob = AddShape(lever, std::string(letter) + "Knob", place, color, Image::kRound).Owner();
    AddLabel(knob, "Letter", Literal(letter), Fill(), kHeading.In(kWhite).OfSize(34));
    return knob;
}

void AddGearLever(const Side& side) {
    UIManager& hud = side.hud;
    Button& lever =
        AddControl(side.root, "Gear", "hud/gear_gate", side.Pedals(270, kSwitchRow - 10, 82, 154), {Key::G}, "G");
    lever.onClick.Subscribe(&hud, Call(hud, &UIManager::SwitchGear));
    lever.onClick.Subscribe(&lever, [] { AudioSource::PlayDetached(Sounds::GearShift()); });
    side.Field(hud.LeftManualButton, hud.RightManualButton) = lever.Owner();
    side.Field(hud.LHgearOn, hud.RHgearOn) = AddGearPosition(lever.Owner(), "D", 36, kGreen);
    SceneObject& reverse = AddGearPosition(lever.Owner(), "R", -32, kOrange);
    // The lever starts in D, whose knob is left visible. The centres at 36 and -32 are 68 apart,
    // so knobs of 58 leave a gap of 10.
    reverse.SetActive(false);
    side.Field(hud.LHgearReverse, hud.RHgearReverse) = reverse;
}

void AddSeatBelt(const Side& side) {
    UIManager& hud = side.hud;
    const Place place = side.Pedals(156, kSwitchRow, kRoundButton, kRoundButton);
    // Two buttons lie on one spot with the same key and the same handlers: one for the open belt,
    // shown at first, and one for the fastened belt, hidden at first.
    Button& belt = AddControl(side.root, "SeatBelt", "hud/belt_off", place, {Key::B}, "B");
    Button& fastened = AddControl(side.root, "SeatBeltOn", "hud/belt_on", place, {Key::B}, "B");
    for (Button* button : {&belt, &fastened}) {
        button->onClick.Subscribe(&hud, Call(hud, &UIManager::SeatBelt));
        button->onClick.Subscribe(button, [] { AudioSource::PlayDetached(Sounds::SeatBelt()); });
    }
    // Makes the open belt's picture vanish when its button is disabled, so that it does not show
    // together with the fastened one.
    belt.disabledTint = kClear;
    fastened.Owner().SetActive(false);
    side.Field(hud.LeftSeatBeltButton, hud.RightSeatBeltButton) = belt;
    side.Field(hud.LeftSeatBeltSelectedButton, hud.RightSeatBeltSelectedButton) = fastened.Owner();
}

void AddIgnition(SceneObject& panel, UIManager& hud) {
    // The button fills its parent, and this parent has no size, so it takes up no room until a
    // socket takes it over and gives it 96 by 96.
    Button& ignition =
        AddControl(AddGroup(panel, "Spare", Sized(0, 0)), "Engine", "hud/engine_off", Fill(), {Key::I}, "I");
    // Keeps the picture in its full colours while the button is disabled.
    ignition.disabledTint = kWhite;
    ignition.onClick.Subscribe(&hud, Call(hud, &UIManager::StartEngine));
    ignition.onClick.Subscribe(&ignition, [] { AudioSource::PlayDetached(Sounds::EngineStart()); });
    hud.engineButton = ignition;
}

// First-time help -----------------------------------------------------------------------------------------------------

/// A speech bubble whose tip is at `tip`, a point on its edge.
Text& AddCallout(SceneObject& parent, std::string name, Words words, const Place& place, const Place& tip) {
    SceneObject& callout = AddGroup(parent, std::move(name), place);
    callout.Add<Bob>().reach = {0, 3};
    Place centred = tip;
    // Centres the square on the edge. Turned by 45 degrees, a square of 24 reaches 24 * 0.707 = 17
    // beyond it, and the bubble, added afterwards in the same colour, covers the inner half.
    centred.pivot = Vec2{0.5f};
    AddShape(callout, "Tip", centred, kAmber, 3).Owner().SetLocalEulerAngles({0, 0, 45});
    AddShape(callout, "Bubble", Fill(), kAmber, 14);
    return AddLabel(callout, "Words", std::move(words), Fill(10, 4, 10, 4), kHeading.OfSize(21));
}

/// One step at a time: the belt, the ignition, the accelerator.
void AddFirstDriveTutorial(const Side& side) {
    constexpr float kTip = 24;
    SceneObject& overlay = AddGroup(side.root, "Tutorial");
    // AddCallout returns the text, whose parent is the whole callout. The steps need that parent,
    // so that bubble, tip and words come and go together.
    const auto step = [&overlay](const char* name, const char* words, const Place& place, const Place& tip) {
        return AddCallout(overlay, name, words, place, tip).Owner().Parent();
    };
    // The switches end at 268 + 96 = 364 and the bubbles start at 384, so a tip hanging down by 17
    // stops 3 above them.
    const Place aboveSwitches = side.Pedals(kMargin, kSwitchRow + 116, 240, 52);
    auto& steps = overlay.Add<FirstDriveSteps>();
    // The tips at 180 and 64 are 116 apart, as are the centres of the belt, at 156 + 48 = 204, and
    // the ignition, at 40 + 48 = 88. If a switch is moved, its tip has to follow.
    steps.belt = step("BeltStep", "Hud.Step.Belt", aboveSwitches, side.Pedals(180, 0, kTip, kTip));
    steps.engine = step("EngineStep", "Hud.Step.Engine", aboveSwitches, side.Pedals(64, 0, kTip, kTip));
    // The tip is on the right edge in both layouts, because the accelerator is always to the right
    // of the bubble. In the left-hand layout the pedal reaches 30 + 115 = 145 from the screen's
    // right edge, so a bubble starting at 166 leaves 21 for the tip.
    steps.drive = step("DriveStep", "Hud.Step.Drive", side.Pedals(side.mirrored ? kMargin : 166, 192, 174, 52),
                       Right(0, 0, kTip, kTip));
    // Decided once, while the HUD is built. On other levels the overlay still exists, hidden, and
    // its field is filled all the same.
    overlay.SetActive(IsLessonMode() && SelectedLevelNumber() == 1);
    side.Field(side.hud.LeftTutorialPanel, side.hud.RightTutorialPanel) = overlay;
}

void AddNightTutorial(SceneObject& panel, Button& lights) {
    SceneObject& object = AddGroup(panel, "NightTutorial");
    NightTutorial& tutorial = object.Add<NightTutorial>();
    // Beside the headlight button, which is in the same corner in both layouts, above the horizon and clear of the
    // compass: lower down, the roadside signs would pass under it, and the advice stays until the lights are switched.
    constexpr float kTip = 24;
    // The lights are in the second column, so their far edge is at the margin + 88 + 76, and half
    // a tip, 12, is added as a gap.
    const float besideLights = kMargin + kCornerColumn + kCornerButton + kTip / 2;
    Text& words =
        AddCallout(object, "Callout", Literal(), TopRight(besideLights, 8, 360, 96), Right(0, -2, kTip, kTip));
    // Both fields refer to one label, so a text set through either replaces the one set through
    // the other.
    tutorial.instructionsText = tutorial.instructionsText2 = words;
    lights.onClick.Subscribe(&tutorial, Call(tutorial, &NightTutorial::UpdateText));
}

// The whole -----------------------------------------------------------------------------------------------------------

void AddLayout(SceneObject& panel, UIManager& hud, bool mirrored) {
    const Side side{AddGroup(panel, mirrored ? "RightHand" : "LeftHand"), hud, mirrored};
    side.Field(hud.LHPanel, hud.RHPanel) = side.root;
    // Holds the wheel and the steering buttons and nothing else, so hiding it leaves the pedals,
    // gears, belt and indicators in place.
    SceneObject& handControls = AddGroup(side.root, "ControlPanel");
    side.Field(hud.LeftControlPanel, hud.RightControlPanel) = handControls;
    AddWheel(side, handControls);
    AddSteeringButtons(side, handControls);
    AddTiltHint(side);
    AddIndicators(side);
    AddPedals(side);
    AddGearLever(side);
    AddSeatBelt(side);
    // There is one ignition, which moves to whichever layout is shown.
    SceneObject& socket = AddGroup(side.root, "Ignition", side.Pedals(40, kSwitchRow, kRoundButton, kRoundButton));
    socket.Add<ControlSocket>().control = hud.engineButton->Owner();
    // Comes last so that its callouts are drawn over the controls they point to.
    AddFirstDriveTutorial(side);
}

void AddCornerButtons(SceneObject& panel, UIManager& hud) {
    // Columns count from the right edge and rows from the top, so the horn in cell(1, 1) is at the
    // margin + 88 across and 18 + 88 = 106 down. Buttons of 76 in steps of 88 leave 12 between
    // them.
    const auto cell = [](int column, int row) {
        return TopRight(kMargin + column * kCornerColumn, 18 + row * kCornerColumn, kCornerButton, kCornerButton);
    };
    AddControl(panel, "Pause", "hud/pause", TopLeft(kMargin, 18, kCornerButton, kCornerButton), {Key::P}, "P")
        .onClick.Subscribe(&hud, Call(hud, &UIManager::Pause));
    AddControl(panel, "Camera", "hud/camera", cell(0, 0), {Key::C}, "C")
        .onClick.Subscribe(&hud, Call(hud, &UIManager::BackCam));
    AddControl(panel, "RearView", "hud/camera_rear", cell(0, 1), {Key::V}, "V")
        .onClick.Subscribe(&hud, Call(hud, &UIManager::NormalCam));
    // Bound to the press, where the other corner buttons use the click, so the horn does not wait
    // for the release.
    AddControl(panel, "Horn", "hud/horn", cell(1, 1), {Key::H}, "H")
        .onPress.Subscribe(&hud, Call(hud, &UIManager::Honk));

    Button& lights = AddControl(panel, "Headlights", "hud/lights_off", cell(1, 0), {Key::L}, "L");
    lights.onClick.Subscribe(&hud, Call(hud, &UIManager::ToggleUpperDipper));
    hud.headlightButtonImage = lights.Sibling<Image>();
    AddFlash(lights.Owner());
    // Read once, so the scene's lighting has to be in place before the HUD is built. At a night
    // value of 0.9 or less the tutorial is not made at all.
    if (RenderSettings::CurrentLighting().night > 0.9f) AddNightTutorial(panel, lights);
}

void LoadSprites(UIManager& hud) {
    // The pictures for belt, engine and lights off are also named where their buttons are made.
    // The names have to agree, or a button would start with a different picture from the one it
    // returns to.
    hud.seatBeltOffSprite = hud.seatBeltOffSpriteBlink = Sprite::Load("hud/belt_off");
    hud.seatBeltOnSpriteBlink = Sprite::Load("hud/belt_warning");
    hud.seatBeltOnSprite = Sprite::Load("hud/belt_on");
    hud.engineStoppedSprite = Sprite::Load("hud/engine_off");
    hud.engineStartedSprite = Sprite::Load("hud/engine_on");
    hud.headlightOff = Sprite::Load("hud/lights_off");
    hud.headlightDipper = Sprite::Load("hud/lights_dipped");
    hud.headlightUpper = Sprite::Load("hud/lights_main");
}

}  // namespace

// The sign of the speed is dropped, so reversing steers like driving forwards. The rate is 300 at
// rest, 150 at 4 metres a second and 300 / 4.25 = 71 at 13, and it nears 0 without reaching it, so
// the keys keep some effect at high speed.
float HudParts::WheelKeyRate(float speed) {
    // Degrees a second, and metres a second at which the rate is halved. At town speed (13 m/s) a quarter-second tap
    // turns the wheel by under 20 degrees, a lane's correction; at a crawl it goes from centre to full lock in 0.7 s.
    constexpr float kStandingRate = 300, kHalvingSpeed = 4;
    return kStandingRate / (1 + std::abs(speed) / kHalvingSpeed);
}

void HudParts::AddDrivingControls(SceneObject& panel, UIManager& hud) {
    LoadSprites(hud);
    AddIgnition(panel, hud);
    AddLayout(panel, hud, false);
    AddLayout(panel, hud, true);
    AddCornerButtons(panel, hud);
}

}  // namespace tarnhill
