/*
 * Keeps the enabled scene lightings in a list, newest at the back, so that disabling the newest
 * puts the one enabled before it in force again without copying any values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/PerLaunch.h"

namespace tarnhill {
namespace {

PerLaunch<RenderSettings> settings;
PerLaunch<Lighting> launchLighting;
PerLaunch<std::vector<SceneLighting*>> sceneLightings;

}  // namespace

void SceneLighting::OnEnable() { sceneLightings->push_back(this); }
void SceneLighting::OnDisable() { std::erase(*sceneLightings, this); }

RenderSettings& RenderSettings::Get() { return *settings; }

Lighting& RenderSettings::CurrentLighting() {
    return sceneLightings->empty() ? *launchLighting : sceneLightings->back()->lighting;
}

}  // namespace tarnhill
