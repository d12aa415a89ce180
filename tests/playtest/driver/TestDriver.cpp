/*
 * Plays a level frame by frame: dialogs and start pages are answered first, then belt, ignition
 * and lights, and only then is the car driven. Drive measures the car, keeps a helm for the
 * current stretch, finds the nearest reason to stop, chooses a speed, and turns these into wheel
 * and pedal. The helm must exist before stops and speeds are worked out, since both measure from
 * its progress. `stop` passes the room left to the pedals and indicators, and tells Status what
 * the driver is waiting for.
 */
#include "playtest/driver/TestDriver.h"

#include <fmt/core.h>

#include "content/levels/Course.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/driver/Fingers.h"
#include "playtest/driver/KeyHands.h"

namespace tarnhill {
namespace {

// Metres a second.
constexpr float kRest = 0.1f;
constexpr float kCreep = 1;
constexpr float kReversingSpeed = 1.6f;
constexpr float kOffRoadSpeed = 6;
constexpr float kTopSpeed = 26;

constexpr float kCornering = 2.8f;    ///< Sideways acceleration.
constexpr float kCloseEnough = 0.3f;  ///< Metres from where the car should stop.
constexpr float kShortOfLine = 1.2f;  ///< Metres between the nose and a stop line.
// In the speedometer's units, unlike the speeds above.
constexpr float kSpeedometerMargin = 3;

/// The start screen of free drive has a HUD too, but no controls.
bool HasDrivingHud() { return UIManager::ui && UIManager::ui->onScreenUIPanel; }

float FromSpeedometer(float reading) { return reading / VehicleControl::kSpeedPerMetrePerSecond; }

/// The speed from which the car can still slow to `speed` within `distance`.
float ApproachSpeed(float speed, float distance, float deceleration) {
    // From v² = u² + 2ad: to stop in 8 m at 4 m/s², the car may do 8 m/s. A distance already used
    // up counts as 0 and gives `speed` itself.
    return std::sqrt(speed * speed + 2 * deceleration * std::max(0.f, distance));
}

}  // namespace

TestDriver::TestDriver(bool isCareless, bool byKeys) : careless(isCareless) {
    if (byKeys) {
        hands = std::make_unique<KeyHands>();
        lag = KeyHands::kReactionSeconds + KeyHands::kShortestPress;
    } else {
        hands = std::make_unique<Fingers>();
    }
}

void TestDriver::Step() {
    hands->BeginFrame();
    GamePlayManager* level = GamePlayManager::gameManager;
    if (!level || !Course::current || AnswerScreens()) return;
    const bool hasControls = HasDrivingHud() && UIManager::ui->onScreenUIPanel->ActiveInHierarchy();
    // A route without stretches must end here, since FollowStretch indexes them unchecked.
    if (!hasControls || !level->myCar || !level->IsDriving() || Course::current->guide.stretches.empty()) {
        hands->LetGo();
        stop = {0, "the controls"};
    } else if (GetReady(*Course::current)) {
        Drive(Course::current->guide, *level);
    }
}

bool TestDriver::AnswerScreens() {
    if (Vantrel::DialogManager::IsAnyDialogOpen()) {
        hands->LetGo();
        stop = {0, "a dialog"};
        SceneObject& dialog = Vantrel::DialogManager::Instance()->Topmost()->Owner();
        const Button* first = dialog.GetInChildren<Button>();
        // Without an OK button that takes the tap, the first button found has to do. Even if
        // neither does, the frame ends here, so the car isn't driven behind a dialog.
        if (!hands->Tap(dialog.FindDescendant("OkButton")) && first) hands->Tap(&first->Owner());
        return true;
    }
    if (HasDrivingHud()) return false;
    stop = {0, "the start pages"};
    if (!hands->Tap(Hands::ControlNamed("Next"))) hands->Tap(Hands::ControlNamed("Start"));
    return true;
}

// Works one control a frame and reads the game's own state instead of remembering its taps, so a
// tap without effect is simply repeated.
bool TestDriver::GetReady(const Course& course) {
    if (careless) return true;
    const UIManager& hud = *UIManager::ui;
    const bool isMurky = course.file.time == City::TimeOfDay::Night || course.file.weather == City::Weather::Fog;
    if (!hud.seatBeltOn) {
        hands->Tap(&hud.seatBeltButton()->Owner());
    } else if (!hud.engineStarted) {
        hands->Tap(&hud.engineButton->Owner());
    } else if (isMurky && GamePlayManager::gameManager->myCar->isUpperHeadlight == 0) {
        hands->Tap(&hud.headlightButtonImage->Owner().GetInParent<Selectable>()->Owner());
    } else {
        return true;
    }
    stop = {0, "the belt, the ignition or the lights"};
    return false;
}

void TestDriver::Drive(const RouteGuide& guide, GamePlayManager& level) {
    // Kept before `car` is measured anew, as ChoosePedal takes the acceleration from the
    // difference.
    lastSpeed = car.speed;
    car = CarSense::Of(*level.myCar);
    if (!UIManager::ui->brakeButton()->interactable) car.braking = car.coasting;
    secondsAtRest = std::abs(car.speed) < kRest ? secondsAtRest + Time::Delta() : 0;
    FollowStretch(guide);
    stop = NextStop(guide, level);
    wantedSpeed = CruisingSpeed(guide);
    hands->TurnWheelTo(helm->Steering(car, lag));
    hands->Press(ChoosePedal(wantedSpeed, stop.room));
    if (!careless) UseControls(guide, level);
}

void TestDriver::FollowStretch(const RouteGuide& guide) {
    VehicleControl* driven = GamePlayManager::gameManager->myCar;
    if (helm && stretchIndex + 1 < guide.stretches.size()) {
        const bool hasArrived = guide.stretches[stretchIndex].End() - Progress() < kCloseEnough && secondsAtRest > 0.2f;
        // A change of car shows when the helm was made for another car than the one now driven.
        // Otherwise the car must stand for over 0.2 s at the end, so rolling past it isn't enough.
        if (guide.stretches[stretchIndex + 1].changesCar ? helmCar.Get() != driven : hasArrived) {
            ++stretchIndex;
            helm.reset();
        }
    }
    if (!helm) {
        std::vector<LaneCue> lanes = guide.lanes;
        // Barriers count for both kinds of driver. Of the other lanes, a careless driver gets the
        // lapses and a careful one the rest.
        std::erase_if(lanes, [this](const LaneCue& lane) { return !lane.isBarrier && lane.isLapse != careless; });
        helm.emplace(guide.stretches[stretchIndex], lanes, car, guide.stretches[stretchIndex].start);
        helmCar = driven;
        reversing = guide.stretches[stretchIndex].reversing;
    }
    helm->Update(car);
}

void TestDriver::UseControls(const RouteGuide& guide, const GamePlayManager& level) {
    const float nose = Progress() + car.halfLength;
    for (const IndicatorCue& cue : guide.indicators) {
        const bool isOn = cue.side == City::Turn::Left ? level.myCar->isLeftBlinkerOn : level.myCar->isRightBlinkerOn;
        // A car that must stop before the cue ends signals later: with 20 m of cue left and 12 m
        // of room it waits, until less than 5 m of the cue remain.
        const bool isUnderWay = car.speed > kCreep && stop.room > cue.to - nose;
        if (nose > cue.from && nose < cue.to && !isOn && (isUnderWay || cue.to - nose < 5)) {
            hands->Tap(Hands::IndicatorButton(cue.side));
        }
    }
    for (std::size_t index = 0; index < guide.presses.size(); ++index) {
        const PressCue& cue = guide.presses[index];
        if (nose < cue.at || pressesMade.contains(index)) continue;
        // Only a tap that took is remembered, so a refused one is tried again in the next frame.
        if (hands->Tap(Hands::ControlNamed(cue.control))) pressesMade.insert(index);
    }
}

float TestDriver::Reach() const { return 12 + car.speed * car.speed / (2 * car.EasyBraking()); }

float TestDriver::CruisingSpeed(const RouteGuide& guide) const {
    if (reversing) return kReversingSpeed;
    const float braking = car.EasyBraking();
    const bool isOnRoad = std::ranges::any_of(guide.legs, [this](const RoadLeg& leg) {
        return Progress() > leg.start - 1 && (leg.turn ? Progress() < leg.end + 60 : Progress() < leg.end);
    });
    float speed = isOnRoad ? kTopSpeed : kOffRoadSpeed;
    for (float ahead = -2; ahead < Reach(); ahead += 1) {
        // A bend of curvature k allows √(2.8 · grip / k): with a grip of 1 and a radius of 20 m,
        // that is √(2.8 / 0.05) = 7.5 m/s. The floor of 0.001 avoids dividing by zero on a
        // straight and gives 53 m/s, well above kTopSpeed.
        const float inBend = std::sqrt(kCornering * car.grip / std::max(helm->BendAt(Progress() + ahead), 0.001f));
        speed = std::min(speed, ApproachSpeed(inBend, ahead - 2, braking));
    }
    // A least speed of 50 is aimed at as 56, and may lift the speed above what the bends gave. The
    // limits come afterwards, so where both apply the limit wins.
    for (const SpeedCue& cue : guide.speeds) {
        const bool applies = cue.least > 0 && Progress() > cue.from - Reach() && Progress() - car.halfLength < cue.to;
        if (applies) speed = std::max(speed, FromSpeedometer(cue.least + 2 * kSpeedometerMargin));
    }
    for (const SpeedCue& cue : guide.speeds) {
        if (cue.isLapse != careless || Progress() - car.halfLength > cue.to) continue;
        // Below 12 the share takes over from the margin: 50 gives 47, but 8 gives 6, not 5.
        const float allowed = FromSpeedometer(std::max(cue.most - kSpeedometerMargin, cue.most * 0.75f));
        speed = std::min(speed, ApproachSpeed(allowed, cue.from - Progress() - car.halfLength - 2, braking));
    }
    return speed;
}

Obstruction TestDriver::NextStop(const RouteGuide& guide, const GamePlayManager& level) {
    Obstruction nearest{guide.stretches[stretchIndex].End() - Progress(), "the end of the stretch"};
    const auto consider = [&nearest](const std::optional<Obstruction>& other) {
        if (other && other->room < nearest.room) nearest = *other;
    };
    for (std::size_t index = 0; index < guide.spots.size(); ++index) {
        const bool isOpen = index < level.allParkings.size() && level.allParkings[index]->Enabled();
        // An ordinary spot loses 0.01 m, so that one right at the end of the stretch is named
        // instead of it. A checkpoint's room reaches 0 only when it lies Reach() + 10 behind, 22 m
        // for a car at rest.
        const float room = guide.spots[index].at - Progress();
        // A checkpoint holds the car up only when it has been passed and didn't count.
        const float slack = guide.spots[index].plan.kind == SpotKind::Checkpoint ? Reach() + 10 : -0.01f;
        if (isOpen) consider(Obstruction{room + slack, fmt::format("spot {}", index)});
    }
    const Lookout lookout{guide, *helm, car, std::min(Reach(), nearest.room), !careless};
    // RoomBefore also records stops made and lines waited at, so it runs for every cue, not just
    // the nearest.
    for (std::size_t index = 0; index < guide.stops.size(); ++index) {
        if (const auto room = RoomBefore(guide.stops[index], index)) consider(Obstruction{*room, "a stop line"});
    }
    consider(lookout.Ahead());
    if (!reversing) consider(lookout.Beside());
    if (!reversing) consider(lookout.Crossing());
    return nearest;
}

std::optional<float> TestDriver::RoomBefore(const StopCue& cue, std::size_t index) {
    const float toLine = cue.at - Progress() - car.halfLength;
    const float room = toLine - kShortOfLine;
    if ((!cue.isBarrier && cue.isLapse != careless) || toLine < -0.5f || toLine > Reach()) return std::nullopt;
    // The frame that ticks off a timed stop still reports its room; from the next one on, only
    // `isClear` can hold the car here.
    if (cue.seconds > 0 && !stopsMade.contains(index)) {
        if (room < 2 * kCloseEnough && secondsAtRest >= cue.seconds) stopsMade.insert(index);
        return room;
    }
    if (!cue.isClear || cue.isClear()) {
        waitingAt.erase(index);
        return std::nullopt;
    }
    const float firmBraking = std::min(1.8f * car.EasyBraking(), 0.85f * car.braking);
    // A line that closes too late for firm braking is driven over: at 10 m/s and 5 m/s² the car
    // needs 10 m, so 9 m is too late. Once it waits, it does so until the line clears; otherwise
    // the shrinking distance could change its mind halfway. A barrier is waited for at any
    // distance.
    if (cue.isBarrier || toLine > car.speed * car.speed / (2 * firmBraking)) waitingAt.insert(index);
    return waitingAt.contains(index) ? std::optional(room) : std::nullopt;
}

/// The brake pedal is the one that drives backwards, and pressed at a crawl it selects reverse. So the car always
/// rolls out the last bit.
Pedal TestDriver::ChoosePedal(float cruise, float room) const {
    constexpr float kForesightSeconds = 0.1f;
    constexpr float kBand = 0.4f;
    const float sense = reversing ? -1.f : 1.f;
    const Pedal go = reversing ? Pedal::Brake : Pedal::Accelerator;
    const bool isGoing = hands->Pressed() == go;
    const float speed = car.speed * sense;
    const float speedingUp = Time::Delta() > 0 ? std::max(0.f, (car.speed - lastSpeed) * sense) / Time::Delta() : 0;
    // Looks ahead by the reaction time: gaining 2 m/s² with a lag of 0.4 s, the car counts as 1
    // m/s faster.
    const float soon = speed + speedingUp * (kForesightSeconds + lag);
    // Plans to be slow 1.5 m early and creep from there; without the floor of kCreep the car would
    // stop short.
    const float target = std::min(cruise, std::max(kCreep, ApproachSpeed(0, room - 1.5f, car.EasyBraking())));
    // The way the car rolls with no pedal, 0.5 m from 1 m/s at 1 m/s². It is negative when rolling
    // the wrong way.
    const float rollOut = soon * std::abs(soon) / (2 * car.coasting);

    if (!reversing && speed > kCreep && (speed > target + kBand || (room < 1 && rollOut > room))) return Pedal::Brake;
    // A released pedal stays up within 0.24 m, a pressed one is held to 0.1 m, which keeps it from
    // flickering.
    const float stopWithin = isGoing ? kCloseEnough / 3 : kCloseEnough * 0.8f;
    // Forwards at most 1 m of rolling counts, or a fast car would lift off long before its target
    // speed asks for it. Backwards this code has no brake to fall back on, so all of it counts.
    if (room - std::min(rollOut, reversing ? rollOut : 1.f) < stopWithin) return Pedal::None;
    return soon < target - (isGoing ? 0 : kBand) ? go : Pedal::None;
}

std::string TestDriver::Status() const {
    const char* pedal = hands->Pressed() == Pedal::Accelerator ? "gas"
                        : hands->Pressed() == Pedal::Brake     ? "brake"
                                                               : "-";
    const RoadLeg* leg = Course::current ? Course::current->guide.LegAt(Progress()) : nullptr;
    constexpr float kScale = VehicleControl::kSpeedPerMetrePerSecond;
    return fmt::format(
        "{:.1f} m {} ({:.1f}, {:.1f}) heading {:.0f} stray {:+.2f} speed {:.1f}/{:.0f} {}, {:.1f} m until {}",
        Progress(), leg ? leg->way->Name() : "", car.middle.x, car.middle.z, Heading(car.forward),
        helm ? helm->Stray() : 0, car.speed * kScale, wantedSpeed * kScale, pedal, stop.room, stop.what);
}

}  // namespace tarnhill
