#pragma once

namespace tarnhill {

enum class VehicleSide { LEFT, RIGHT };

/// What the driver figure does at a spot.
enum class ParkingType {
    ENTER,  ///< Waits there and gets in.
    EXIT,   ///< Gets out; at the last spot this leads to the level-complete screen.
    NONE,
};

enum class CharacterFaceType { HAPPY, SAD, ANGRY };

}  // namespace tarnhill
