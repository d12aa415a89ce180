#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// The ears: positional sounds are heard from the listener that was enabled last.
class AudioListener : public Component {
public:
    /// Scales everything that is heard, 0 to 1.
    static inline PerLaunch<float> volume{1};
    static inline PerLaunch<bool> paused{false};

    static AudioListener* Current() { return current; }

private:
    void OnEnable() override { current = this; }

    static inline Ref<AudioListener> current;
};

}  // namespace tarnhill
