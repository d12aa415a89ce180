// Levels in which the player drives several cars, one after the other. The route's "change" steps say where each
// stands.

#include <fmt/core.h>

#include "content/levels/Features.h"
#include "content/theme/Theme.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/relay/TimeTrail.h"
#include "game/vehicle/SwitchCar.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill::Features {
namespace {

/// Shows the time left while the player drives, and ends the level when it has run out.
class RelayClock : public Component {
public:
    // The clock component sits on the canvas, one level above this object, so hiding the face
    // leaves the clock's own object active. AddRelayClock must set the reference before the first
    // late frame, which uses it without a check.
    Ref<SceneObject> face;
    Ref<Text> reading;

private:
    void OnLateFrame() override {
        constexpr int kHurrySeconds = 10;
        GamePlayManager& level = *GamePlayManager::gameManager;
        const bool hasControls = UIManager::ui && IsShown(UIManager::ui->onScreenUIPanel);
        face->SetActive(hasControls);
        // Once set, this stays set. If the controls are hidden again later, the face disappears
        // with them, but the timer is no longer put back to 0.
        hasStarted |= hasControls;
        // Reading the start pages is free.
        if (!hasStarted) level.timer = 0;
        // While the controls are hidden or the level isn't being driven, the text keeps its last
        // value and the check for time up below isn't reached.
        if (!hasControls || !level.IsDriving()) return;
        // An overrun counts as 0, so it can't show as a negative time and still meets the test
        // below. 75 seconds read 1:15, and 5 read 0:05.
        const int seconds = std::max(0, level.timeRemaining);
        reading->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
        // The comparison is strict, so the text is already red at exactly 10 seconds.
        reading->color = seconds > kHurrySeconds ? kWhite : Theme::kRed;
        if (seconds == 0) level.TimeUp();
    }

    bool hasStarted = false;
};

// Keeps the asset field and not just its text, so that PlaceCars can report an unknown car against
// its own entry in the list.
struct WaitingCar {
    AssetField name;
    Pose pose;
};

// Pairs names with poses by index: the first car stands at the route's start, and each later one
// where a stretch that changes the car begins. A route with two changes therefore needs three
// names.
std::vector<WaitingCar> ReadCars(const Course& course, const AssetField& feature) {
    std::vector<Pose> poses{course.guide.start};
    for (const RouteStretch& stretch : course.guide.stretches) {
        // The path points the way the car will travel, so a car that sets off in reverse has to
        // face against it.
        if (stretch.changesCar) poses.push_back(Turned(stretch.path.PoseAt(0), stretch.reversing ? 180 : 0));
    }
    const std::vector<AssetField> names = feature["cars"].Items();
    if (names.size() != poses.size()) feature["cars"].Fail("the route needs " + std::to_string(poses.size()));
    std::vector<WaitingCar> cars;
    for (std::size_t index = 0; index < names.size(); ++index) cars.push_back({names[index], poses[index]});
    return cars;
}

std::vector<Ref<SceneObject>> PlaceCars(Course& course, const std::vector<WaitingCar>& waiting) {
    std::vector<Ref<SceneObject>> cars;
    for (const auto& [name, pose] : waiting) {
        const Template model = Resources::LoadTemplate("CarsPrefab/" + name.String());
        if (!model) name.Fail("there is no such built-in car");
        SceneObject& car = Instantiate(model, pose);
        car.MoveToScene(course.Owner().GetScene());
        car.SetActive(true);
        cars.emplace_back(car);
    }
    return cars;
}

/// Every checkpoint hands over to the next car, so each bay but the last is followed by one in the same place.
void Valet(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "cars"});
    if (!course.guide.legs.empty()) feature.Fail("its route must stay off the roads, which have checkpoints");
    // This must be a copy: AddSpot below adds to the guide's own spots while the loop is still
    // reading them.
    const std::vector<RouteSpot> bays = course.guide.spots;
    // Adding to the index, rather than subtracting from the unsigned size, keeps the loop from
    // running when there are no bays. With three bays, the first two get a follower.
    for (std::size_t index = 0; index + 1 < bays.size(); ++index) {
        const SpotPlan& bay = bays[index].plan;
        course.guide.AddSpot({bays[index].at, {.position = bay.position, .heading = bay.heading, .gateWidth = 2}});
    }
    // The capture calls ReadCars straight away, so a wrong number of cars fails while the feature
    // is being read. Only placing the cars waits for the level.
    course.afterFrame.push_back([&course, cars = ReadCars(course, feature)](GamePlayManager& level) {
        auto& valet = course.Add("Valet").Add<SwitchCar>();
        valet.cars = PlaceCars(course, cars);
        valet.counter = -1;
        level.multiParkingLevel = true;
        level.switchCar = valet;
    });
}

void AddRelayClock(Scene& scene) {
    SceneObject& canvas = Theme::AddCanvas(scene, "Relay Clock");
    auto& clock = canvas.Add<RelayClock>();
    clock.face = Theme::AddShape(canvas, "Face", Theme::Top(-150, 84, 150, 52), Theme::kGlass, 26).Owner();
    Theme::AddIcon(*clock.face, "timer", Theme::Left(12, 0, 34, 34));
    clock.reading =
        Theme::AddLabel(*clock.face, "Time", Theme::Literal(), Theme::Right(12, 0, 90, 44), Theme::kHeading.In(kWhite));
}

/// Every bay hands over to the next car, and adds that leg's "seconds" to the clock.
void Relay(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "cars", "seconds"});
    const std::vector<WaitingCar> cars = ReadCars(course, feature);
    std::vector<int> seconds;
    for (const AssetField& allowance : feature["seconds"].Items()) seconds.push_back(allowance.Int());
    // The first car needs an entry too, so three cars take three allowances, not two.
    if (seconds.size() != cars.size()) feature["seconds"].Fail("it needs one entry for each car");

    // The cars and seconds are captured by value because this function has returned by the time
    // the callback runs. The course is captured by reference and has to outlive it.
    course.afterFrame.push_back([&course, cars, seconds](GamePlayManager& level) {
        Scene& scene = course.Owner().GetScene();
        auto& relay = course.Add("Relay").Add<TimeTrail>();
        relay.cars = PlaceCars(course, cars);
        relay.timers = seconds;
        // The focus starts at the first car's pose. The subscriptions below move it to the current
        // car's pose each time a bay reports a parked vehicle.
        relay.tag = course.Add("Camera Focus", course.guide.start).Add<Tag>();
        for (SceneObject* root : scene.Roots()) {
            if (auto* camera = root->Get<CarCameras>()) relay.cam = relay.tag->cam = camera;
        }
        level.multiParkingLevel = level.isTimetrial = true;
        level.tt = relay;
        for (MainParker* spot : level.allParkings) {
            // The camera glides on from the car that has just arrived.
            spot->VehicleParked.Subscribe(
                &relay, [&relay, &level] { relay.tag->Owner().SetPose(level.myCarRigidbody->Owner().GetPose()); });
        }
        AddRelayClock(scene);
    });
}

}  // namespace

void RegisterHandovers() { Register({{"valet", Valet}, {"relay", Relay}}); }

}  // namespace tarnhill::Features
