/*
 * Works out the display's physical size from pixels and densities, and its shape from the main
 * camera. The metrics are measured at the first request and reused for the rest of the launch.
 */
#include "game/state/DeviceSize.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

constexpr double kLargestPhoneInches = 6.5;
constexpr float kAspectTolerance = 0.02f;

PerLaunch<std::optional<DisplayMetricsAndroid>> metrics;

DisplayMetricsAndroid Measure() {
    // Zero pixels over zero density is NaN in `Inches`, which marks the size as unknown.
    if (Device::Info().platform != Platform::Android) return {};
    return {Screen::Width(), Screen::Height(), Screen::DotsPerInch(), Screen::DotsPerInch()};
}

}  // namespace

PerLaunch<float> DeviceSize::screenWidth;
PerLaunch<float> DeviceSize::screenHeight;
PerLaunch<double> DeviceSize::devSize;

const DisplayMetricsAndroid& DisplayMetricsAndroid::Current() {
    if (!*metrics) metrics = Measure();
    return **metrics;
}

Vec2 DisplayMetricsAndroid::Inches() const { return Vec2(WidthPixels, HeightPixels) / Vec2(XDPI, YDPI); }

bool DeviceSize::isPhone() {
    const Vec2 inches = DisplayMetricsAndroid::Current().Inches();
    screenWidth = inches.x;
    screenHeight = inches.y;
    devSize = std::hypot(double{inches.x}, double{inches.y});
    // Written as a negation because a comparison with NaN is false: an unknown size counts as a
    // phone, which `<=` would reverse.
    return !(*devSize > kLargestPhoneInches);
}

bool DeviceSize::isAspectRatio(int width, int height) {
    const Camera* camera = Camera::Main();
    // 1080 by 2160 is 0.5, so aspects from 0.48 to 0.52 match. Without a main camera nothing does.
    return camera &&
           std::abs(static_cast<float>(width) / static_cast<float>(height) - camera->Aspect()) <= kAspectTolerance;
}

void DeviceSize::OnCreate() {
    Owner().KeepAcrossLoads();
    if (isAspectRatio(1080, 2160)) QelGameConstants::isPhoneX = true;
}

}  // namespace tarnhill
