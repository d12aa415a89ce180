#include "engine/render/ParticleSystem.h"

#include <optional>

#include "engine/render/Camera.h"

namespace tarnhill {
namespace {

/// Evenly among the directions within `spread` degrees of `axis`.
Vec3 RandomDirection(RandomStream& random, Vec3 axis, float spread) {
    const float along = random.Range(std::cos(spread * kDegToRad), 1.f);
    const float around = random.Range(0.f, 2 * kPi);
    const Vec3 side = Normalized(Cross(axis, std::abs(axis.y) > 0.9f ? kRight : kUp));
    return axis * along +
           (side * std::cos(around) + Cross(axis, side) * std::sin(around)) * std::sqrt(Clamp01(1 - along * along));
}

}  // namespace

ParticleSystem::ParticleSystem() : mesh(Mesh::Create()) {
    materials = {Material::Transparent(kWhite, Texture::SoftDisc())};
    castShadows = false;
    receiveShadows = false;
}

void ParticleSystem::OnCreate() {
    // Emitters in different places shouldn't move in step.
    random = RandomStream(std::hash<float>{}(Dot(Owner().Position(), {1, 7, 31})));
    if (playOnCreate) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
}

void ParticleSystem::Play() {
    if (playing) return;
    playing = true;
    runTime = 0;
}

void ParticleSystem::Emit(int count) {
    const auto draw = [this](Span span) { return random.Range(span.low, span.high); };
    const Vec3 axis = Normalized(Owner().TransformDirection(direction));
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        Particle& particle = particles.emplace_back();
        const Vec3 within{random.Value(), random.Value(), random.Value()};
        particle.position = Owner().TransformPoint((within - 0.5f) * emitterSize);
        particle.velocity = RandomDirection(random, axis, spread);
        particle.velocity *= draw(speed);
        particle.color = palette.empty() ? startColor : startColor * random.Pick(palette);
        particle.size = draw(size);
        particle.spin = draw(spin);
        particle.angle = particle.spin == 0 ? 0 : random.Range(0.f, 360.f);
        particle.lifetime = particle.remainingLifetime = draw(lifetime);
    }
}

void ParticleSystem::OnLateFrame() {
    const float seconds = useRealTime ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0) return;
    Advance(seconds);
    if (!playing) return;
    if (emissionEnabled) {
        owed += rate * seconds;
        const int due = static_cast<int>(owed);
        owed -= due;
        Emit(due + (runTime == 0 ? burst : 0));
    }
    runTime += seconds;
    if (runTime < duration) return;
    runTime = 0;
    playing = loop;
}

void ParticleSystem::Advance(float seconds) {
    const float keptSpeed = Clamp01(1 - drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + acceleration * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) bounds.Include(particle.position);
    if (bounds.IsEmpty()) return bounds;
    const Vec3 margin{size.high * std::max(growth, 1.f) + speed.high * stretch};
    return {bounds.min - margin, bounds.max + margin};
}

const Mesh* ParticleSystem::Geometry(const Camera& camera, Mat4& frame) {
    const Vec3 right = camera.Owner().Right(), up = camera.Owner().Up(), forward = camera.Owner().Forward();
    // Rain and snow fill a box round the camera, and most of it lies outside the view. Squares there would cost as
    // much to send as those shown, so only what the camera's own picture can show is sent. A reflection or a shadow
    // shows the mesh from elsewhere, so then all of it is.
    const bool reflected = camera.reflectedLayers & MaskOf(Owner().layer);
    const std::optional<Frustum> view = reflected || castShadows ? std::nullopt : std::optional(camera.GetFrustum());
    MeshData& data = mesh->Edit();
    data.vertices.clear();
    data.slots.assign(1, {});
    Bounds leftOut;
    for (const Particle& particle : particles) {
        const float lifeLeft = Clamp01(particle.remainingLifetime / particle.lifetime);
        const float half = particle.size * Lerp(growth, 1, lifeLeft) / 2;
        const float angle = particle.angle * kDegToRad;
        Vec3 along = (up * std::cos(angle) + right * std::sin(angle)) * half;
        if (stretch > 0) along = particle.velocity * (stretch / 2);
        const Vec3 across = Normalized(Cross(along, forward)) * half;
        const auto cornerAt = [&](Vec2 uv) {
            return particle.position + across * (uv.x * 2 - 1) + along * (uv.y * 2 - 1);
        };
        // The square reaches no further from its centre than this.
        const Vec3 reach{Length(along) + half};
        if (view && !view->Intersects({particle.position - reach, particle.position + reach})) {
            for (Vec2 uv : {Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{1, 0}}) leftOut.Include(cornerAt(uv));
            continue;
        }
        const Color color =
            particle.color.WithAlpha(particle.color.a * (fadeOut > 0 ? Clamp01(lifeLeft / fadeOut) : 1));
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
            data.vertices.push_back({cornerAt(uv), kUp, uv, color});
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) data.slots[0].push_back(first + corner);
    }
    // Blended things are drawn far to near by the middle of their bounds. A triangle without area across the squares
    // left out keeps those of the whole cloud, so that it goes in its place among them as when it was sent whole.
    if (!leftOut.IsEmpty()) {
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        data.vertices.push_back({leftOut.min, kUp, {}, kClear});
        data.vertices.push_back({leftOut.max, kUp, {}, kClear});
        for (std::uint32_t corner : {0, 1, 0}) data.slots[0].push_back(first + corner);
    }
    frame = Mat4{1};
    return mesh.get();
}

}  // namespace tarnhill
