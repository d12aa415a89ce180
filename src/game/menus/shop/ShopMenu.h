#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class SegmentedControl;

/// The shop screen.
class ShopMenu : public Component {
public:
    static inline Ref<ShopMenu> instance;

    Ref<SegmentedControl> ShopControl;  ///< The tab bar; a segment's index is a `StorePreference`.

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnhill
