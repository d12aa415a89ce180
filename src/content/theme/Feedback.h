#pragma once

#include "engine/ui/Selectable.h"

namespace tarnhill::Theme {

/// Gives a control the pressed and disabled looks and the tap sound.
void GiveFeedback(Selectable& control, float pressedScale = 0.94f);

}  // namespace tarnhill::Theme
