/*
 * Cuts a polyline into ranges of distance and turns them into strips of mesh. A stretch is two
 * distances on a shared line, so cutting one copies a pointer and two numbers and leaves the line
 * alone. Part does the clipping for the other cuts and for the dashes, and Stations gives the
 * distances that Extent measures and Sweep draws.
 */
#include "content/city/scenery/Stretch.h"

namespace tarnhill::City {

// Where the asked range misses this stretch, `to` ends up before `from` and Length is negative.
// Around and Band drop such parts.
Stretch Stretch::Part(float start, float end) const {
    Stretch part = *this;
    part.from = std::max(from, start);
    part.to = std::min(to, end);
    return part;
}

std::vector<Stretch> Stretch::Divided(float longest) const {
    const int count = int(std::ceil(Length() / longest));
    std::vector<Stretch> parts;
    for (int i = 0; i < count; ++i)
        parts.push_back(Part(from + Length() * i / count, from + Length() * (i + 1) / count));
    return parts;
}

// Gaps must come in ascending order, as `start` only moves forward. In a stretch from 0 to 30, a
// gap of {10, 4} leaves 0 to 8 and 12 to 30.
std::vector<Stretch> Stretch::Around(const std::vector<Vec2>& gaps) const {
    std::vector<Stretch> parts;
    float start = from;
    for (Vec2 gap : gaps) {
        parts.push_back(Part(start, gap.x - gap.y / 2));
        start = std::max(start, gap.x + gap.y / 2);
    }
    parts.push_back(Part(start, to));
    std::erase_if(parts, [](const Stretch& part) { return part.Length() < 0.05f; });
    return parts;
}

std::vector<float> Stretch::Stations() const {
    constexpr float kLeastStep = 0.02f;
    std::vector<float> stations{from};
    for (float distance : line->Distances()) {
        if (distance > from + kLeastStep && distance < to - kLeastStep) stations.push_back(distance);
    }
    stations.push_back(to);
    return stations;
}

Bounds Stretch::Extent(float reach, float height) const {
    Bounds bounds;
    for (float station : Stations()) bounds.Include(line->PointAt(station));
    return {Vec3{bounds.min.x - reach, -3, bounds.min.z - reach}, bounds.max + Vec3{reach, height, reach}};
}

void Stretch::Sweep(MeshBuilder& mesh, const std::vector<Vec2>& profile) const {
    const std::vector<float> stations = Stations();
    for (std::size_t edge = 1; edge < profile.size(); ++edge) {
        const Vec2 left = profile[edge - 1], right = profile[edge];
        const Vec2 across = Normalized(right - left);
        for (float station : stations) {
            const Vec3 point = line->PointAt(station);
            const Vec3 side = RightOf(line->DirectionAt(station));
            const Vec3 normal = kUp * across.x - side * across.y;
            const std::uint32_t first = mesh.AddVertex(point + side * left.x + kUp * left.y, normal);
            mesh.AddVertex(point + side * right.x + kUp * right.y, normal);
            // The first station has nothing behind it to join. Later ones reach back to the two
            // vertices added just before, so no other vertex may come in between.
            if (station == from) continue;
            mesh.AddTriangle(first - 2, first, first + 1);
            mesh.AddTriangle(first - 2, first + 1, first - 1);
        }
    }
}

void Stretch::Band(MeshBuilder& mesh, float offset, float width) const {
    if (Length() > 0.01f) Sweep(mesh, {{offset - width / 2, 0}, {offset + width / 2, 0}});
}

void Stretch::Dashes(MeshBuilder& mesh, float offset, float width, float dash, float gap) const {
    const float period = dash + gap;
    // Counting periods from the line's start lets neighbouring stretches carry on one pattern.
    // With dash 3, gap 6 and `from` 20, `start` is 18 and the first dash runs from 21 to 24.
    for (float start = std::floor(from / period) * period; start < to; start += period) {
        Part(start + gap / 2, start + gap / 2 + dash).Band(mesh, offset, width);
    }
}

}  // namespace tarnhill::City
