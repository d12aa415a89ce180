#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// For what covers the whole game, such as a full-screen advert. While one is enabled, `Input::BackPressed` stays false
/// and the back key goes to the one that was enabled last.
class BackKeyCapture : public Component {
public:
    explicit BackKeyCapture(std::function<void()> action = {}) : onBack(std::move(action)) {}

    static bool IsCaptured() { return !stack->empty(); }

private:
    void OnEnable() override { stack->push_back(this); }
    void OnDisable() override { std::erase(*stack, this); }
    /// Late, so that nothing else sees the key in the frame in which the cover goes.
    void OnLateFrame() override;

    static PerLaunch<std::vector<BackKeyCapture*>> stack;
    std::function<void()> onBack;
};

}  // namespace tarnhill
