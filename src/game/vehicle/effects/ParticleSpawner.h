#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/state/Setting.h"

namespace tarnhill {

/// Starts a celebration effect when its screen starts: the next of the list at every visit, across launches too.
class ParticleSpawner : public Component {
public:
    static constexpr Setting<int> _pindex{"pindex", 0};

    std::vector<Template> _particleSystems;
    Ref<SceneObject> spawnedParticle;  ///< The effect made last.

    void SpawnEffect();

private:
    void OnStart() override { SpawnEffect(); }
};

}  // namespace tarnhill
