/*
 * Holds the launch's clock, which BeginFrame advances and the Time functions read. Within a
 * physics step, Delta and Now report the step's values instead of the frame's.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {
namespace {

PerLaunch<Clock> clock;

}  // namespace

Clock& Clock::Get() { return clock; }

void Clock::BeginFrame(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    delta = realSeconds * scale;
    realTime += realDelta;
    gameTime += delta;
}

// Call it until it gives false, or the clock stays in its physics step. From physics time 0 and
// game time 0.05 it allows steps to 0.02 and 0.04, then stops, and PhysicsBlend gives 0.5.
bool Clock::NextPhysicsStep() {
    constexpr double kRounding = 1e-6;
    inPhysicsStep = physicsTime + Time::kPhysicsStep <= gameTime + kRounding;
    if (inPhysicsStep) physicsTime += Time::kPhysicsStep;
    return inPhysicsStep;
}

namespace Time {

float Delta() { return clock->inPhysicsStep ? kPhysicsStep : clock->delta; }
float RealDelta() { return clock->realDelta; }
float Now() { return static_cast<float>(clock->inPhysicsStep ? clock->physicsTime : clock->gameTime); }
float RealNow() { return static_cast<float>(clock->realTime); }
float SinceSceneLoad() { return static_cast<float>(clock->gameTime - clock->sceneLoadTime); }
long FrameCount() { return clock->frame; }
float PhysicsBlend() { return Clamp01(static_cast<float>(clock->gameTime - clock->physicsTime) / kPhysicsStep); }

float Scale() { return clock->scale; }
// Negative values and NaN fail the comparison and become 0, which stops game time.
void SetScale(float scale) { clock->scale = scale > 0 ? std::min(scale, 100.f) : 0; }
int TargetFrameRate() { return clock->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { clock->targetFrameRate = std::max(framesPerSecond, 1); }

}  // namespace Time
}  // namespace tarnhill
