#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace tarnhill {

/// The camera settings of one body type: the resource "CarTypeData/" and the type's name.
struct CarTypeData {
    float _pitchAngle = -0.5f;  ///< How far above the camera's own height it looks at the car, in metres.
    float _height = 1.3f;
    float _yawAngle_side_initial = 160;
    float _inGameFOV = 45;
    float _distance = 6;
    float _charactercampitchAngle = -1.3f;
    float _charactercamheight = 1.5f;
    float _characteryawangle = 110;
    float _characterdistance = 6;
    Vec3 _camTargetPositon{-0.43f, -2.06f, -11.95f};  ///< The garage camera's local position.
    float _garageFOV = 45;

    /// Restores the defaults, except for the two distances and the character's yaw.
    void Init();
    /// The settings of a body type, or the defaults when it has none.
    static std::shared_ptr<CarTypeData> Load(std::string_view typeName);
};

}  // namespace tarnhill
