/*
 * Words the volume and display messages for the log, starting with the message's own class name
 * and giving the old value before the new.
 */
#include "framework/core/messages/SystemMessages.h"

#include <fmt/core.h>

namespace tarnhill::Vantrel {

namespace {

template <class T>
std::string DescribeChange(const BaseMessage& message, const T& oldValue, const T& newValue) {
    // An EffectVolumeChangedMessage from 0.5 to 0.25 gives "EffectVolumeChangedMessage Old: 0.5,
    // New: 0.25".
    return fmt::format("{} Old: {}, New: {}", message.Name(), oldValue, newValue);
}

// Makes text of a size before it reaches the shared format.
std::string Describe(Vec2 size) { return fmt::format("({}, {})", size.x, size.y); }

}  // namespace

std::string VolumeChangedMessage::ToString() const { return DescribeChange(*this, OldVolume, NewVolume); }

std::string ResolutionChangedMessage::ToString() const {
    return DescribeChange(*this, Describe(OldResolution), Describe(NewResolution));
}

std::string DeviceOrientationChangedMessage::ToString() const {
    return DescribeChange(*this, NameOf(OldDeviceOrientation), NameOf(NewDeviceOrientation));
}

}  // namespace tarnhill::Vantrel
