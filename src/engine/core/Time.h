#pragma once

/// Game time is real time multiplied by the time scale. Both count seconds from the launch.
namespace tarnhill::Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Game seconds covered by this frame; `kPhysicsStep` during a physics step.
float Delta();
float RealDelta();
float Now();
float RealNow();
float SinceSceneLoad();
long FrameCount();
/// How far this frame lies beyond the last physics step, as a share of one step.
float PhysicsBlend();

float Scale();
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace tarnhill::Time
