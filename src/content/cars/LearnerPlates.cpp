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

/// The triangles of a body filed by the cells of a grid across x and y that their outlines cover, so that a ray along
/// z is tested only against the triangles of its own cell. Testing every triangle of a detailed body for each of the
/// hundreds of rays that a search casts took most of a lesson's start.
class ZColumns {
public:
    ZColumns(const MeshData& body, const Bounds& bounds)
        : mesh(body),
          corner{bounds.min.x, bounds.min.y},
          columns(CellsAcross(bounds.Size().x)),
          rows(CellsAcross(bounds.Size().y)),
          cells(columns * rows) {
        for (int slot = 0; slot < std::ssize(mesh.slots); ++slot) {
            const std::vector<std::uint32_t>& indices = mesh.slots[slot];
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                Vec2 low{kInfinity}, high{-kInfinity};
                for (std::size_t k = i; k < i + 3; ++k) {
                    const Vec3 position = mesh.vertices[indices[k]].position;
                    low = glm::min(low, Vec2{position});
                    high = glm::max(high, Vec2{position});
                }
                // The margin keeps a ray that grazes an edge with the triangles on both sides of it.
                const glm::ivec2 first = Cell(low - kMargin), last = Cell(high + kMargin);
                for (int row = first.y; row <= last.y; ++row) {
                    for (int column = first.x; column <= last.x; ++column) {
                        cells[row * columns + column].push_back({slot, static_cast<std::uint32_t>(i)});
                    }
                }
            }
        }
    }

    /// The nearest triangle that a ray along z meets from the front; among equally near ones, the first in the mesh.
    Hit Cast(Vec3 origin, Vec3 direction) const {
        Hit nearest;
        const Vec2 at{origin};
        const Vec2 inside = (at - corner) / kCell;
        if (inside.x < -1 || inside.y < -1 || inside.x > columns + 1 || inside.y > rows + 1) return nearest;
        const glm::ivec2 cell = Cell(at);
        for (const auto& [slot, first] : cells[cell.y * columns + cell.x]) {
            const std::vector<std::uint32_t>& indices = mesh.slots[slot];
            const Vec3 a = mesh.vertices[indices[first]].position;
            const Vec3 ab = mesh.vertices[indices[first + 1]].position - a;
            const Vec3 ac = mesh.vertices[indices[first + 2]].position - a;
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
        return nearest;
    }

private:
    static constexpr float kCell = 0.05f;    ///< Metres.
    static constexpr float kMargin = 1e-3f;  ///< Metres.

    struct Triangle {
        int slot;
        std::uint32_t first;  ///< Its first index in the slot.
    };

    static int CellsAcross(float length) { return std::max(1, static_cast<int>(std::ceil(length / kCell))); }

    glm::ivec2 Cell(Vec2 point) const {
        const Vec2 inside = (point - corner) / kCell;
        return {Clamp(static_cast<int>(std::floor(inside.x)), 0, columns - 1),
                Clamp(static_cast<int>(std::floor(inside.y)), 0, rows - 1)};
    }

    const MeshData& mesh;
    Vec2 corner;  ///< The low x and y of the body.
    int columns, rows;
    std::vector<std::vector<Triangle>> cells;  ///< Row by row.
};

bool IsPaint(const Hit& hit) { return hit.slot == CarModel::kPaintSlot || hit.slot == CarModel::kAccentSlot; }

/// Where on the end of the body that `inwards` looks at a plate can lie: on paint and nearly flat, low on the
/// driver's side if it can. In the body's frame, with the plate's z pointing into the body.
std::optional<Pose> FindPlace(const ZColumns& body, const Bounds& bounds, Vec3 inwards) {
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
                hits.push_back(body.Cast(from, inwards));
                points.push_back(from + inwards * hits.back().distance);
            }
            if (!std::ranges::all_of(hits, IsPaint)) continue;
            // The plate leans with the body and stands on its outermost point, so the body's bow shows as a gap
            // behind the plate's edges.
            Vec3 outwards = Normalized(Cross(points[4] - points[1], points[3] - points[2]));
            if (Dot(outwards, inwards) > 0) outwards = -outwards;
            if (Dot(outwards, -inwards) < 0.7f) continue;
            std::vector<float> depths;
            for (Vec3 point : points) depths.push_back(Dot(point, outwards));
            const auto [low, high] = std::ranges::minmax(depths);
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
    const Bounds bounds = car.body->mesh->GetBounds();
    const ZColumns shape(car.body->mesh->Data(), bounds);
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
