#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class Image;
class Text;

/// Drives a set of on-screen gauges from the driving model on its object. Each gauge is optional.
class VehicleGUI : public Component {
public:
    Ref<Image> tachometerNeedle;
    Ref<Image> barShiftGUI;  ///< The boost charge.
    Ref<Text> speedText;
    Ref<Text> GearText;

private:
    void OnFrame() override;
};

}  // namespace tarnhill
