#include "content/cars/LearnerPlates.h"

#include <ranges>

#include "content/cars/CarModel.h"
#include "engine/render/MeshBuilder.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kSize = 0.26f;  ///< Metres. A real plate is smaller, but this one is read from the chase camera.
constexpr float kThickness = 0.012f;
constexpr float kFlatness = 0.03f;  ///< Metres by which the body under a plate may bow.
constexpr Color kLearnerRed = Color::Hex(0xD9221C);

struct Hit {
    float distance = kInfinity;
    Vec3 normal;
    int slot = -1;
};

/// The nearest triangle of `mesh` that the ray meets from the front.
Hit Cast(const MeshData& mesh, Vec3 origin, Vec3 direction) {
    Hit nearest;
    for (int slot = 0; slot < std::ssize(mesh.slots); ++slot) {
        const std::vector<std::uint32_t>& indices = mesh.slots[slot];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = mesh.vertices[indices[i]].position;
            const Vec3 ab = mesh.vertices[indices[i + 1]].position - a;
            const Vec3 ac = mesh.vertices[indices[i + 2]].position - a;
            // Möller and Trumbore's test.
            const Vec3 p = Cross(direction, ac);
            const float determinant = Dot(ab, p);
            if (std::abs(determinant) < 1e-9f) continue;
            const Vec3 t = origin - a;
            const float u = Dot(t, p) / determinant;
            const Vec3 q = Cross(t, ab);
            const float v = Dot(direction, q) / determinant;
            const float distance = Dot(ac, q) / determinant;
            if (u < 0 || v < 0 || u + v > 1 || distance <= 0 || distance >= nearest.distance) continue;
            Vec3 normal = Normalized(Cross(ab, ac));
            if (Dot(normal, direction) > 0) normal = -normal;
            nearest = {distance, normal, slot};
        }
    }
    return nearest;
}

bool IsPaint(const Hit& hit) { return hit.slot == CarModel::kPaintSlot || hit.slot == CarModel::kAccentSlot; }

/// Where on the end of the body that `inwards` looks at a plate can lie: on paint and nearly flat, low on the
/// driver's side if it can. In the body's frame, with the plate's z pointing into the body.
std::optional<Pose> FindPlace(const MeshData& body, const Bounds& bounds, Vec3 inwards) {
    const float start = Dot(inwards, Vec3{0, 0, inwards.z > 0 ? bounds.min.z : bounds.max.z}) - 1;
    const float halfWidth = bounds.Extents().x;
    const float top = std::min(bounds.max.y - kSize, 2.2f);
    std::vector<float> heights;
    for (float y = 0.55f; y <= top; y += 0.05f) heights.push_back(y);
    for (float y = 0.5f; y >= bounds.min.y + kSize; y -= 0.05f) heights.push_back(y);
    for (float y : heights) {
        for (float share : {-0.5f, -0.35f, -0.65f, 0.5f, 0.35f, 0.65f, 0.f}) {
            const Vec2 middle{share * halfWidth, y};
            std::vector<Hit> hits;
            std::vector<Vec3> points;  // Middle, then the corners: bottom left, bottom right, top left, top right.
            for (Vec2 offset : {Vec2{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                const Vec3 from = Vec3{middle + offset * (kSize / 2), 0} + inwards * start;
                hits.push_back(Cast(body, from, inwards));
                points.push_back(from + inwards * hits.back().distance);
            }
            if (!std::ranges::all_of(hits, IsPaint)) continue;
            // The plate leans with the body and stands on its outermost point, so the body's bow shows as a gap
            // behind the plate's edges.
            Vec3 outwards = Normalized(Cross(points[4] - points[1], points[3] - points[2]));
            if (Dot(outwards, inwards) > 0) outwards = -outwards;
            if (Dot(outwards, -inwards) < 0.7f) continue;
            const auto [low, high] =
                std::ranges::minmax(points | std::views::transform([&](Vec3 point) { return Dot(point, outwards); }));
            if (high - low > kFlatness) continue;
            const Vec3 back = points[0] + outwards * (high - Dot(points[0], outwards));
            return Pose{back + outwards * (kThickness / 2 + 0.003f), LookRotation(-outwards)};
        }
    }
    return {};
}

/// Faces -z, with the L upright to one who looks at it.
MeshPtr PlateMesh() {
    MeshBuilder plate;
    plate.Paint(kWhite).BevelledBox({}, {kSize, kSize, kThickness}, 0.01f);
    const float face = -kThickness / 2 - 0.002f, stroke = kSize * 0.16f;
    plate.Paint(kLearnerRed)
        .Box({-kSize * 0.14f, 0, face}, {stroke, kSize * 0.64f, 0.003f})
        .Box({kSize * 0.03f, -kSize * 0.24f, face}, {kSize * 0.5f, stroke, 0.003f});
    return plate.Build();
}

void Fit(Cars& car) {
    SceneObject& body = car.body->Owner();
    SceneObject& plates = body.AddChild("LearnerPlates");
    const MeshData& shape = car.body->mesh->Data();
    const Bounds bounds = car.body->mesh->GetBounds();
    static const MeshPtr mesh = PlateMesh();
    for (const auto& [name, inwards] : {std::pair{"Tail", kForward}, {"Nose", -kForward}}) {
        const std::optional<Pose> place = FindPlace(shape, bounds, inwards);
        if (!place) continue;
        auto& renderer = plates.AddChild(name, place->position, place->rotation).Add<MeshRenderer>(mesh);
        renderer.castShadows = false;
    }
    car.ToHide.push_back(plates);
}

}  // namespace

void LearnerPlates::OnLateFrame() {
    const GamePlayManager* level = GamePlayManager::gameManager;
    if (!IsLessonMode() || !level || !level->myCar || &level->myCar->Owner() == fitted.Get()) return;
    fitted = level->myCar->Owner();
    Cars* car = fitted->Get<Cars>();
    if (car && car->body && !car->body->Owner().Find("LearnerPlates")) Fit(*car);
}

}  // namespace tarnhill
