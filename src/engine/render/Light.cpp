/*
 * Lights join a shared list when enabled and leave it when disabled, so `All` follows the order of
 * enabling.
 */
#include "engine/render/Light.h"

#include "engine/core/PerLaunch.h"

namespace tarnhill {
namespace {

PerLaunch<std::vector<Light*>> lights;

}  // namespace

const std::vector<Light*>& Light::All() { return *lights; }
void Light::OnEnable() { lights->push_back(this); }
void Light::OnDisable() { std::erase(*lights, this); }

}  // namespace tarnhill
