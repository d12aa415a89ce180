#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

/// A fountain of coins on the interface, rising from the middle of its element.
class CoinShower : public Component {
public:
    Sprite coin;
    float duration = 1.5f;  ///< Seconds for which a run throws coins.
    float rate = 30;        ///< Coins a second.
    float coinSize = 56;
    Vec2 speed{380, 760};  ///< The most, sideways and upwards, in canvas units a second.

    void Play() { timeLeft = duration; }
    /// The coins in the air fall on.
    void Stop() { timeLeft = 0; }
    bool IsEmitting() const { return timeLeft > 0; }

private:
    struct Flight {
        Ref<SceneObject> object;
        Vec2 velocity;
        float spin = 0;  ///< Radians a second.
        float age = 0;
    };

    void OnFrame() override;
    void OnDisable() override;
    void Throw();

    std::vector<Flight> flights;
    RandomStream random;  ///< Its own, so that the effect doesn't change how a game plays out.
    float timeLeft = 0;
    float owed = 0;  ///< The fraction of a coin that the rate has earned so far.
};

}  // namespace tarnhill
