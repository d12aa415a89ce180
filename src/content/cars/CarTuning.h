#pragma once

#include "content/sounds/Sounds.h"
#include "engine/core/Assets.h"
#include "game/vehicle/CarSetting.h"

namespace tarnhill {

/// The contents of a car's tuning.json.
struct CarTuning {
    float mass = 0;  ///< Kilograms.
    bool frontWheelDrive = false;
    bool backWheelDrive = false;
    float suspensionTravel = 0;
    float centreOfMassHeight = 0;  ///< Above the road. Well under half the track, or the car rolls over.
    CarSetting setting;            ///< Without what depends on the model.
    Sounds::EngineVoice engineVoice = Sounds::EngineVoice::Small;
    float enginePitch = 1;
    bool heavy = false;       ///< Barred from some lanes, beeps in reverse, and fades what hides it.
    bool authorised = false;  ///< May enter restricted areas.
    bool fixedPaint = false;

    /// Throws `AssetError`.
    static CarTuning Read(const AssetField& document);
    /// How far the springs give under the standing car.
    float Sag() const;
};

}  // namespace tarnhill
