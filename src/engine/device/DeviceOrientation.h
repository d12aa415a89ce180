#pragma once

#include "engine/core/EnumNames.h"
#include "engine/device/Screen.h"

namespace tarnhill {

TARNHILL_NAMED_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp,
                    FaceDown);

/// A desktop can't be turned, so the shape of its window stands for its orientation.
inline DeviceOrientation CurrentDeviceOrientation() {
    return Screen::IsLandscape() ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

}  // namespace tarnhill
