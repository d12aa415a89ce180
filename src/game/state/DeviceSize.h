#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// The physical display, read once a launch. The densities are 0 where the platform doesn't know them.
struct DisplayMetricsAndroid {
    int WidthPixels = 0;
    int HeightPixels = 0;
    float XDPI = 0;
    float YDPI = 0;

    static const DisplayMetricsAndroid& Current();
    /// Width and height; not finite when the densities are unknown.
    Vec2 Inches() const;
};

/// Tells a phone from a tablet. Kept across scene loads.
class DeviceSize : public Component {
public:
    static PerLaunch<float> screenWidth;   ///< Inches.
    static PerLaunch<float> screenHeight;  ///< Inches.
    static PerLaunch<double> devSize;      ///< The diagonal in inches.

    /// True unless the diagonal is known to be above 6.5 inches.
    static bool isPhone();
    /// Whether the main camera's aspect is within 0.02 of `width` / `height`.
    static bool isAspectRatio(int width, int height);

private:
    void OnCreate() override;
};

}  // namespace tarnhill
