/*
 * Puts a drivable car into a scene without a level. The car is made from the default template, a
 * chase camera starts at the same position, and screen buttons feed steering and pedals straight
 * into VehicleControl. The speed and gear labels lie on the screen, while the component that holds
 * them is added to the car.
 */
#include "content/proving/TestCar.h"

#include "content/cars/CarTemplate.h"
#include "content/cars/ChaseCamera.h"
#include "content/theme/Theme.h"
#include "engine/core/Scenes.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/controls/VehicleGUI.h"

namespace tarnhill {
namespace {

using namespace Theme;

// `value` goes to the chosen method on press, and 0 on release. Holding "Left" thus calls
// CarSteer(-1), and letting go calls CarSteer(0).
void AddHeldButton(SceneObject& screen, const std::string& name, std::string icon, const Place& place,
                   std::vector<Key> keys, VehicleControl& car, void (VehicleControl::*input)(float), float value) {
    Button& button = AddIconButton(screen, name, std::move(icon), place);
    button.onPress.Subscribe(&car, Call(car, input, value));
    button.onRelease.Subscribe(&car, Call(car, input, 0.f));
    BindKeys(button, std::move(keys));
}

void AddDrivingControls(SceneObject& screen, VehicleControl& car) {
    // `kSecond` is the offset of the inner button on either side: the margin, one button and a gap
    // of 16.
    constexpr float kSize = 120, kSecond = kMargin + kSize + 16;
    AddHeldButton(screen, "Left", "chevron_left", BottomLeft(kMargin, kMargin, kSize, kSize), {Key::Left, Key::A}, car,
                  &VehicleControl::CarSteer, -1);
    AddHeldButton(screen, "Right", "chevron_right", BottomLeft(kSecond, kMargin, kSize, kSize), {Key::Right, Key::D},
                  car, &VehicleControl::CarSteer, 1);
    AddHeldButton(screen, "Brake", "expand_more", BottomRight(kSecond, kMargin, kSize, kSize), {Key::Down, Key::S}, car,
                  &VehicleControl::CarAccelBack, -1);
    AddHeldButton(screen, "Accelerator", "expand_less", BottomRight(kMargin, kMargin, kSize, kSize), {Key::Up, Key::W},
                  car, &VehicleControl::CarAccelForward, 1);

    SceneObject& plate = AddPanel(screen, "Gauges", TopLeft(kMargin, kMargin, 200, 70), kGlass);
    auto& gauges = car.Owner().Add<VehicleGUI>();
    gauges.speedText = AddLabel(plate, "Speed", Literal(), Left(10, 0, 110, 60), kTitle.In(kWhite));
    gauges.GearText = AddLabel(plate, "Gear", Literal(), Right(10, 0, 60, 60), kTitle);
}

}  // namespace

VehicleControl& AddTestCar(Scene& scene, SceneObject& screen, Vec3 position) {
    auto& car = Instantiate(CarTemplate(QelGameConstants::DefaultCar), Pose{position}).Require<VehicleControl>();
    CarCameras& camera = AddChaseCamera(scene, position);
    // The captured reference stays good during the delay, because the timer belongs to the camera
    // itself.
    camera.After(0.5f, [&camera] { camera.CamReady(); });
    AddDrivingControls(screen, car);
    return car;
}

}  // namespace tarnhill
