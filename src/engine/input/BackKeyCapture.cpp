/*
 * Calls the action of the capture enabled last when Escape goes down, if it has one.
 */
#include "engine/input/BackKeyCapture.h"

#include "engine/input/Input.h"

namespace tarnhill {

PerLaunch<std::vector<BackKeyCapture*>> BackKeyCapture::stack;

void BackKeyCapture::OnLateFrame() {
    if (onBack && stack->back() == this && Keyboard::WentDown(Key::Escape)) onBack();
}

}  // namespace tarnhill
