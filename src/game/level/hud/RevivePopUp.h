#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class Image;
class Text;

/// The countdown of the revive offer, in real time. It starts afresh whenever its panel is shown.
class RevivePopUp : public Component {
public:
    static inline Ref<RevivePopUp> instance;

    int ReviveDuration = 5;  ///< Seconds.
    Ref<Text> CounterText;
    Ref<Image> RingFill;  ///< Fills as the time is used up.
    bool isCounting = false;

    /// Whole seconds, rounded up.
    int TimeRemaining() const;

private:
    void OnEnable() override;
    void OnFrame() override;

    float startTime = 0;
};

}  // namespace tarnhill
