#pragma once

#include <map>

#include "engine/ui/Pointer.h"

namespace tarnhill {

/// Turns each held key into a finger on the element whose `KeyShortcut` names it.
class KeyFingers {
public:
    void Update();

private:
    struct Finger {
        Ref<KeyShortcut> shortcut;
        Rect area;          ///< Kept from the press, because a wheel's box on the screen changes as it turns.
        float seconds = 0;  ///< Into the gesture.

        Vec2 Position() const;
    };

    void TryPress(Key key);

    std::map<Key, Finger> fingers;
};

}  // namespace tarnhill
