#include "game/vehicle/effects/ParticleSpawner.h"

namespace tarnhill {

void ParticleSpawner::SpawnEffect() {
    if (_particleSystems.empty()) return;
    const int count = static_cast<int>(_particleSystems.size());
    // The stored index outlives the list it counted: a list made shorter since, or a damaged store, would otherwise
    // index past its end.
    const int index = Clamp(*_pindex, 0, count - 1);
    spawnedParticle = Instantiate(_particleSystems[index]);
    _pindex = (index + 1) % count;
}

}  // namespace tarnhill
