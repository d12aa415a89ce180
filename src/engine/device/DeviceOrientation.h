#pragma once

#include "engine/core/EnumNames.h"
#include "engine/device/Screen.h"

namespace tarnhill {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

inline std::span<const EnumName<DeviceOrientation>> NamesOf(DeviceOrientation) {
    using enum DeviceOrientation;
    static constexpr EnumName<DeviceOrientation> names[] = {{Unknown, "Unknown"},
                                                            {Portrait, "Portrait"},
                                                            {PortraitUpsideDown, "PortraitUpsideDown"},
                                                            {LandscapeLeft, "LandscapeLeft"},
                                                            {LandscapeRight, "LandscapeRight"},
                                                            {FaceUp, "FaceUp"},
                                                            {FaceDown, "FaceDown"}};
    return names;
}

/// A desktop can't be turned, so the shape of its window stands for its orientation.
inline DeviceOrientation CurrentDeviceOrientation() {
    return Screen::IsLandscape() ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

}  // namespace tarnhill
