// Ground that is closed: a lane behind police tape, and the depot that admits only authorised vehicles.

#include "content/city/Signs.h"
#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/levels/features/Staging.h"
#include "content/traffic/Vehicles.h"
#include "engine/animation/Animation.h"
#include "engine/render/MeshBuilder.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/GamePlayManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/SpotHelpers.h"
#include "game/level/rules/SpecialZones.h"
#include "game/vehicle/Cars.h"

namespace tarnhill::Features {
namespace {

constexpr Color kPoliceBlue = Color::Hex(0x1F5FD0);

/// Tape on light posts. None of it is solid.
SceneObject& AddTape(Course& course, const Polyline& line) {
    constexpr float kHeight = 1;
    MeshBuilder mesh;
    const std::vector<Vec3> points = line.Sample(0.6f);
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec3 point = points[index];
        // Samples are 0.6 m apart, so every sixth one gives a post about each 3.6 m, beginning
        // with the first.
        if (index % 6 == 0) {
            mesh.Paint(kWhite, 0, 0.4f).Cylinder(point, point + kUp * (kHeight + 0.15f), 0.04f, 5);
            mesh.Paint(Color::Hex(0x24262B)).Block(point, {0.3f, 0.06f, 0.3f});
        }
        if (index == 0) continue;
        // A piece of tape reaches back to the sample before it, which is why the first sample
        // draws none. Odd pieces are white and even ones blue.
        mesh.Paint(index % 2 ? kWhite : kPoliceBlue, 0, 0.9f)
            .Beam(points[index - 1] + kUp * kHeight, point + kUp * kHeight, {0.02f, 0.16f});
    }
    return AddModel(course.Owner(), "Police Tape", {}, mesh);
}

void AddOfficer(Course& course, const Pose& pose, AnimationClip clip) {
    SceneObject& officer = course.Add("Officer", pose);
    Figure::Build(officer, FigureLook::Named("Officer"), Figure::Detail::Crowd);
    officer.Add<Animation>().AddClip("Duty", std::move(clip));
}

/// The right-hand lane is taped off over at least 30 m, with an accident at its far end.
void Cordon(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to"});
    const RoadSpan span = RoadSpan::Read(course, feature);
    const City::Way& way = *span.way;
    const City::Lane& lane = way.lanes.front();
    // The tape stays 0.2 m inside the lane's edges: a lane 3.5 m wide gives 1.55 m to each side of
    // its middle.
    const float half = lane.width / 2 - 0.2f;
    // A pose in the closed lane: `along` is measured on the way and `across` from the middle of
    // the lane, with positive values to the right.
    const auto at = [&](float along, float across = 0) { return way.centre.PoseAt(along, lane.offset + across); };
    // The tape crosses the lane at the near end, follows its left edge and crosses back at the far
    // end. The right-hand side stays open.
    SceneObject& tape = AddTape(course, Polyline({at(span.from, half).position, at(span.from, -half).position,
                                                  at(span.to, -half).position, at(span.to, half).position}));
    auto& area = AddLaneVolume(course.Owner(), "Cordon", way, span, lane.offset, 2).Add<RestrictedArea>();
    area.msg = Vantrel::GlobalLocalisation::FormatTextOrKey("Rule.Cordon");
    // Ties the volume to the tape that marks it.
    area.relatedObj = {tape};

    // The trestle and both cars are placed back from the far end, at 12, 8 and 3.2 m, so a longer
    // cordon leaves more empty lane before them. Each is a restricted area in its own right, apart
    // from the volume.
    AddTrestle(course, at(span.to - 12, 0.3f), kPoliceBlue).Add<RestrictedArea>();
    AddStandingVehicle(course.Owner(), "Hatchback", Turned(at(span.to - 8, 0.3f), 18)).Add<RestrictedArea>();
    AddStandingVehicle(course.Owner(), "Pickup", Turned(at(span.to - 3.2f, 0.4f), -10)).Add<RestrictedArea>();
    AddOfficer(course, Turned(way.RoadsidePose(span.from + 2, 0.4f), 200), FigureClips::Flag());

    // The tape is laid out in distances along the way. Signs and the guide work in distances along
    // the route, so the same feature is read a second time in those terms.
    const RouteSpan onRoute = RouteSpan::Read(course, feature);
    PostSigns(course, onRoute.from - 1, {"restricted"});
    course.guide.lanes.push_back({.from = onRoute.from - 4, .to = onRoute.from, .offset = lane.width, .isLapse = true});
}

/// Booms close the gate of "place", in which the route ends. An authorised vehicle that passes "where" has them
/// raised and parks inside; any other is given a bay in the street.
void GuardedGate(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "place", "where"});
    const City::Driveway& gate = ReadElement(feature, "driveway", ReadPlaceName(feature["place"]).driveways);
    std::vector<Boom*> booms;
    // The half turn swaps left and right, so one expression places both posts. For a gate 6 m wide
    // they stand 3.3 m from its middle, one on each side, and each boom is built with 3.2,
    // slightly more than half the width.
    for (float heading : {0.f, 180.f}) {
        const Pose post = Moved(Turned(Moved(gate.mouth, kForward), heading), kRight * (gate.width / 2 + 0.3f));
        booms.push_back(&Boom::Build(course, post, gate.width / 2 + 0.2f, false));
        booms.back()->Owner().Add<RestrictedArea>();
    }
    AddOfficer(course, Turned(Moved(gate.mouth, {-gate.width / 2 - 1.2f, 0, 2.5f}), 130), FigureClips::Wave());

    SceneObject& check = course.AddGate("Vehicle Check", course.Locate(feature["where"]).along, 14);
    // The list is copied into the handler because the local one is gone by the time a car arrives.
    // The flag is assigned and not merely set, so a car without authorisation leaves the booms
    // down.
    check.Add<CarEvent>().entered = [booms] {
        for (Boom* boom : booms) boom->isRaised = GamePlayManager::gameManager->curCar->isAutorizedVehicle;
    };
    // Put off until there is a level to pass in. It relies on at least one parking having been
    // made, and takes the last. `check` and `gate` are held by reference and must live until then.
    course.afterFrame.push_back([&check, &gate](GamePlayManager& level) {
        SceneObject& bay = level.allParkings.back()->Owner();
        auto& pass = check.Add<AuthorizedVehicle_Check>();
        // The pose of the bay inside is stored before the bay is moved. Once SetPose below has
        // run, that pose could no longer be read from the bay.
        pass.parkingSpot = bay;
        pass.parkingSpotPosition = bay.LocalPosition();
        pass.parkingSpotRotation = bay.LocalEulerAngles();
        // Every car starts with the bay in the street, one gate width further along the way than
        // the driveway. The check holds what is needed to put it back inside.
        bay.SetPose(Turned(gate.way->LanePose(gate.distance + gate.width), -90));
    });
}

}  // namespace

void RegisterRestrictedAreas() { Register({{"cordon", Cordon}, {"guardedGate", GuardedGate}}); }

}  // namespace tarnhill::Features
