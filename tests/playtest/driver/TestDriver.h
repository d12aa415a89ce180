#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Lookout.h"

namespace tarnhill {

class Course;
class GamePlayManager;

/// Plays the running level as a player would: it reads the route guide and looks about, and acts only through the
/// on-screen controls, by touching them or, as a person at a keyboard, by their keys. It needs the default controls,
/// the wheel and the automatic gearbox.
class TestDriver {
public:
    /// A careless driver follows the route and avoids what stands in the way, but ignores the rules.
    explicit TestDriver(bool isCareless = false, bool byKeys = false);

    /// Call once before every frame.
    void Step();
    /// One line on where the car is and what the driver is doing.
    std::string Status() const;
    /// Along the route, in metres.
    float Progress() const { return helm ? helm->Progress() : 0; }

private:
    bool AnswerScreens();
    bool GetReady(const Course& course);
    void Drive(const RouteGuide& guide, GamePlayManager& level);
    void FollowStretch(const RouteGuide& guide);
    void UseControls(const RouteGuide& guide, const GamePlayManager& level);

    float CruisingSpeed(const RouteGuide& guide) const;
    Obstruction NextStop(const RouteGuide& guide, const GamePlayManager& level);
    std::optional<float> RoomBefore(const StopCue& cue, std::size_t index);
    Pedal ChoosePedal(float cruise, float room) const;
    float Reach() const;

    bool careless;
    std::unique_ptr<Hands> hands;
    float lag = 0;  ///< Seconds from seeing to the end of the shortest press.
    CarSense car;
    float lastSpeed = 0;
    std::optional<Helm> helm;
    Ref<Object> helmCar;  ///< The car for which `helm` was made.
    std::size_t stretchIndex = 0;
    bool reversing = false;

    std::set<std::size_t> stopsMade, pressesMade;
    std::set<std::size_t> waitingAt;  ///< Cues for which the driver has begun to brake.
    float secondsAtRest = 0;
    float wantedSpeed = 0;
    Obstruction stop;
};

}  // namespace tarnhill
