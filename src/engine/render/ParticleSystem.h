#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace tarnhill {

/// In world space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float lifetime = 1;
    float remainingLifetime = 1;
};

/// Smoke, rain, snow, sparks and confetti: squares that face the camera. They are soft dots unless `materials`
/// holds something else. Emitted particles don't follow the object.
class ParticleSystem : public Renderer {
public:
    /// A value drawn evenly for each particle.
    struct Span {
        float low = 0;
        float high = 0;
    };

    bool playOnCreate = true;
    bool emissionEnabled = true;
    float rate = 10;  ///< Particles a second.
    int burst = 0;    ///< Particles at the start of each run.
    float duration = 5;
    bool loop = true;
    int maxParticles = 500;
    bool useRealTime = false;  ///< Goes on while the game is paused.

    Vec3 emitterSize;         ///< Particles start anywhere in this box around the object.
    Vec3 direction{0, 1, 0};  ///< In the object's frame.
    float spread = 15;        ///< The largest angle from `direction`; 180 is all around.
    Span speed{1, 1};
    Span lifetime{1, 1};
    Span size{0.5f, 0.5f};
    Span spin;  ///< Degrees a second.
    Color startColor = kWhite;
    std::vector<Color> palette;  ///< When not empty, each particle multiplies `startColor` by one of these.

    Vec3 acceleration;
    float drag = 0;        ///< The share of its speed that a particle loses in a second.
    float growth = 1;      ///< Size at the end of life over size at birth.
    float fadeOut = 0.5f;  ///< The last share of its life, over which a particle fades.
    float stretch = 0;     ///< Above 0, particles are streaks as long as their travel in so many seconds.

    std::vector<Particle> particles;  ///< The live ones; free to change.

    ParticleSystem();

    /// Starts a run unless one is going on.
    void Play();
    /// Ends the run; live particles play out.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    void Emit(int count);

    Bounds WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Mat4& frame) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Advance(float seconds);

    RandomStream random;  ///< Its own, so that effects don't change how a game plays out.
    MeshPtr mesh;
    bool playing = false;
    float runTime = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has earned so far.
};

}  // namespace tarnhill
