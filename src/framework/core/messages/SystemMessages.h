/*
 * Defines the messages for changed volumes, resolution and device orientation, each holding the
 * value before and after. Their constructors take the old value first, the reverse of those in
 * ItemMessages.h.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/device/DeviceOrientation.h"
#include "framework/core/messages/BaseMessage.h"

/// What `GameManager` announces about the volumes and the display.

namespace tarnhill::Vantrel {

struct VolumeChangedMessage : BaseMessage {
    float OldVolume;
    float NewVolume;

    // Both parameters are floats, so a swapped call compiles and reports the change backwards.
    VolumeChangedMessage(float oldVolume, float newVolume) : OldVolume(oldVolume), NewVolume(newVolume) {}
    std::string ToString() const override;
};

// Adds only a type: handlers are found by exact class, so a handler for VolumeChangedMessage does
// not receive this one. The inherited ToString still prints this class's name.
struct BackgroundVolumeChangedMessage : VolumeChangedMessage {
    using VolumeChangedMessage::VolumeChangedMessage;
};

struct EffectVolumeChangedMessage : VolumeChangedMessage {
    using VolumeChangedMessage::VolumeChangedMessage;
};

struct ResolutionChangedMessage : BaseMessage {
    Vec2 OldResolution;
    Vec2 NewResolution;

    ResolutionChangedMessage(Vec2 oldResolution, Vec2 newResolution)
        : OldResolution(oldResolution), NewResolution(newResolution) {}
    std::string ToString() const override;
};

struct DeviceOrientationChangedMessage : BaseMessage {
    DeviceOrientation OldDeviceOrientation;
    DeviceOrientation NewDeviceOrientation;

    DeviceOrientationChangedMessage(DeviceOrientation oldOrientation, DeviceOrientation newOrientation)
        : OldDeviceOrientation(oldOrientation), NewDeviceOrientation(newOrientation) {}
    std::string ToString() const override;
};

}  // namespace tarnhill::Vantrel
