/*
 * Turns sideways wheel slip into strips of dark quads. A recorder on each wheel measures the slip
 * at every physics step and passes ground points to the drawer, keeping the number it gets back so
 * that the next point joins the last. The drawer stores points in a ring, each naming its
 * predecessor, and rebuilds the mesh late in a frame, only if a point was added.
 */
#include "game/vehicle/effects/Skidmarks.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"

namespace tarnhill {

void Skidmarks::OnCreate() {
    // Marks are found modulo `maxMarks`, so raising it after this would index past the end.
    skidmarks.resize(maxMarks);
    auto& renderer = Owner().Require<MeshRenderer>();
    if (!renderer.mesh) renderer.mesh = Mesh::Create();
}

void Skidmarks::SetWheels(const std::vector<WheelCollider*>& wheels) { _wheels.emplace(wheels.begin(), wheels.end()); }

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return kNoMark;
    // Numbers go on growing while places are reused: mark 1030 of a 1024 ring overwrites mark 6.
    markSection& mark = skidmarks[numMarks % maxMarks];
    mark = {pos + normal * groundOffset, normal, {}, {}, {}, std::min(intensity, 1.f), lastIndex};
    if (lastIndex != kNoMark) {
        markSection& last = skidmarks[lastIndex % maxMarks];
        const Vec3 across = Normalized(Cross(mark.pos - last.pos, normal));
        const auto setEdges = [&](markSection& point) {
            point.posl = point.pos + across * markWidth * 0.5f;
            point.posr = point.pos - across * markWidth * 0.5f;
            point.tangent = Vec4{across, 1};
        };
        setEdges(mark);
        // The first point of a line has no direction until the second arrives, so it takes its
        // edges from that one.
        if (last.lastIndex == kNoMark) setEdges(last);
    }
    updated = true;
    return numMarks++;
}

void Skidmarks::OnLateFrame() {
    if (!_wheels) return SetWheels(Scenes::FindComponents<WheelCollider>());
    // This happens once, on a later frame than the search for wheels. Wheels set after it get no
    // recorder.
    if (!std::exchange(skidmake, true)) {
        for (WheelCollider* wheel : *_wheels) {
            if (wheel) wheel->Owner().Add<WheelSkidmarks>().skidmarks = this;
        }
    }
    if (std::exchange(updated, false)) RebuildMesh();
}

void Skidmarks::RebuildMesh() {
    MeshData& mesh = Owner().Require<MeshRenderer>().mesh->Edit();
    mesh.vertices.clear();
    mesh.slots.assign(1, {});
    for (int i = 0; i < std::min(numMarks, maxMarks); ++i) {
        const markSection& mark = skidmarks[i];
        // A line's first point has no quad of its own. With 1030 marks in 1024 places, marks 0 to
        // 5 are overwritten and the limit is 6; a quad reaching back to one of them would stretch
        // to an unrelated point.
        if (mark.lastIndex == kNoMark || mark.lastIndex <= numMarks - maxMarks) continue;
        const auto first = std::uint32_t(mesh.vertices.size());
        const auto addEdges = [&](const markSection& point, float along) {
            mesh.vertices.push_back({point.posl, point.normal, {0, along}, kBlack.WithAlpha(point.intensity)});
            mesh.vertices.push_back({point.posr, point.normal, {1, along}, kBlack.WithAlpha(point.intensity)});
        };
        addEdges(skidmarks[mark.lastIndex % maxMarks], 0);
        addEdges(mark, 1);
        // Two triangles from four vertices: 0 and 1 are the older point's edges, 2 and 3 the newer
        // one's.
        for (std::uint32_t corner : {0, 2, 1, 2, 3, 1}) mesh.slots[0].push_back(first + corner);
    }
}

void WheelSkidmarks::OnStart() {
    skidCaller = Owner().GetInParent<Rigidbody>();
    wheel_col = Owner().Require<WheelCollider>();
    if (!skidmarks) skidmarks = Scenes::FindComponent<Skidmarks>();
    if (!skidmarks) Log::Debug("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::OnPhysicsStep() {
    if (!skidCaller || !skidmarks) return;
    const auto& hit = wheel_col->GroundHit();
    const float slip = hit ? std::abs(hit->sidewaysSlip) : 0;
    if (slip > startSlipValue) {
        // Puts the point where the car will be two physics steps on: at speed 20 and a step of
        // 0.02 s, 0.8 ahead.
        const Vec3 ahead = skidCaller->velocity * (2 * Time::kPhysicsStep);
        lastSkidmark = skidmarks->AddSkidMark(hit->point + ahead, hit->normal, slip * 0.5f, lastSkidmark);
    } else {
        // Ends the line, or the next slide would be joined to this one by a long strip.
        lastSkidmark = Skidmarks::kNoMark;
    }
}

}  // namespace tarnhill
