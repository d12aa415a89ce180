/*
 * Copies speed, gear, engine revs and boost charge to the gauges that are present.
 */
#include "game/vehicle/controls/VehicleGUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

void VehicleGUI::OnFrame() {
    const auto& car = Owner().Require<VehicleControl>();
    if (speedText) speedText->text = std::to_string(int(car.speed));
    if (GearText) {
        const bool isMoving = car.speed > 1;
        // At a speed of 1 or less this shows N whatever the gear; above that, gear 0 or lower
        // shows R.
        GearText->text = !isMoving ? "N" : car.currentGear > 0 ? std::to_string(car.currentGear) : "R";
        GearText->color = !isMoving ? kWhite : car.currentGear > 0 ? Color{0, 1, 0} : Color{1, 0, 0};
    }
    if (tachometerNeedle) {
        // 3500 rpm gives 0 degrees, and the needle stops at 5300 rpm, where 265 - 175 reaches 90.
        tachometerNeedle->Owner().SetLocalEulerAngles({0, 0, -Clamp(car.motorRPM / 20 - 175, -180, 90)});
    }
    if (barShiftGUI) barShiftGUI->Owner().SetLocalScale({car.powerShift / 100, 1, 1});
}

}  // namespace tarnhill
