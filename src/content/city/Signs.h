#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

/// Road signs. A sign is asked for by its name in assets/city/signs.json and the values that it shows, such as
/// "stop", "speedLimit 40" or "speedBand 30 60"; docs/city.md lists them. An unknown sign or a wrong number of values
/// throws `std::invalid_argument`.
namespace tarnhill::City {

/// A solid post that stands at `pose` in its parent's frame, with one or more signs from the top down. The pose
/// faces the way that the readers travel, as `Way::RoadsidePose` does.
SceneObject& AddSign(SceneObject& parent, const std::vector<std::string>& signs, const Pose& pose);
inline SceneObject& AddSign(SceneObject& parent, std::string_view sign, const Pose& pose) {
    return AddSign(parent, std::vector{std::string(sign)}, pose);
}
/// The bare plate, centred on `pose`, for a wall, a gantry or a flagger's paddle.
SceneObject& AddSignPlate(SceneObject& parent, std::string_view sign, const Pose& pose, float scale = 1);

/// The name of every sign, with a sample for each of its values.
std::vector<std::string> SampleSigns();

}  // namespace tarnhill::City
