// Where a van, a truck or a bus stops to do its job: loading zones, the weigh station and bus stops.

#include "content/dialogs/Dialogs.h"
#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/levels/features/Props.h"
#include "content/levels/features/Staging.h"
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/rules/RuleSteps.h"
#include "game/level/rules/SpecialZones.h"
#include "game/level/rules/TimedZones.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill::Features {
namespace {

constexpr Color kYellowPaint = Color::Hex(0xFBC531);

// The clip names are what Loading, BusStop and Boarder ask for in Play, so a new name has to be
// changed there too. `variant` chooses the look.
SceneObject& AddBystander(Course& course, const Pose& pose, int variant) {
    SceneObject& person = course.Add("Bystander", pose);
    Figure::Build(person, FigureLook::Townsperson(variant), Figure::Detail::Crowd);
    auto& animation = person.Add<Animation>();
    animation.AddClip("Idle", FigureClips::Idle());
    animation.AddClip("Walk", FigureClips::Walk());
    animation.AddClip("Wave", FigureClips::Wave());
    return person;
}

// Builds the timer in the corner of the screen and hands the zone the three parts it needs: the
// number, the ring and the panel that holds them.
void AddCountdown(Course& course, LoadingZone& zone) {
    using namespace Theme;
    SceneObject& canvas = AddCanvas(course.Owner().GetScene(), "LoadingCountdown");
    SceneObject& panel = AddShape(canvas, "TimerPanel", TopLeft(kMargin + 156, 116, 140, 164), kGlass, 20).Owner();
    Image& ring = AddShape(panel, "Ring", Top(0, 12, 104, 104), kAmber, Image::kRound);
    ring.fillMethod = Image::Fill::Radial;
    // The face is 26 smaller than the ring and starts 13 lower, so a band 13 wide shows all round
    // it.
    SceneObject& face = AddShape(panel, "Face", Top(0, 25, 78, 78), kNavy, Image::kRound).Owner();
    zone.timeRemaining = AddLabel(face, "Seconds", Literal(), Fill(), kTitle.In(kWhite));
    AddLabel(panel, "Caption", "LoadingZone.Countdown", BottomBand(6, 40, 8), kCaption.In(kWhite));
    zone.timeRingFill = ring;
    zone.TimerPanel = panel;
}

SceneObject& AddParcels(Course& course, const Pose& pose) {
    constexpr Color kCardboard = Color::Hex(0xC9975B);
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0x9A6A42)).Block({}, {1, 0.12f, 1.5f});
    // Two parcels stand side by side on the pallet, whose top is at 0.12, and the third lies on
    // both, at 0.12 + 0.55 = 0.67.
    for (Vec3 base : {Vec3{0, 0.12f, -0.36f}, Vec3{0, 0.12f, 0.36f}, Vec3{0.05f, 0.67f, 0.1f}}) {
        mesh.Paint(kCardboard.Shaded(1 - 0.2f * base.z)).Block(base, {0.75f, 0.55f, 0.66f});
        // The tape is slightly wider and higher than the parcel, so that it shows on the outside.
        mesh.Paint(Color::Hex(0xF1E2C0)).Block(base, {0.77f, 0.56f, 0.1f});
    }
    return AddModel(course.Owner(), "Parcels", pose, mesh);
}

/// The kerbside bay at "where", in which the route parks, must be left before a countdown ends.
void Loading(Course& course, const AssetField& feature) {
    constexpr Vec2 kZoneSize{2.8f, 9};
    feature.AllowOnly({"type", "where"});
    const RoutePoint bay = course.Locate(feature["where"]);
    // The parcels and the customer are placed from `bay.way`, so a spot without one has to be
    // turned down before that.
    if (!bay.way) feature["where"].Fail("it must be a kerbside bay");
    auto& zone = AddRuleVolume(course.Owner(), "Loading Zone", bay.pose, {1.4f, 6}).Add<LoadingZone>();
    AddCountdown(course, zone);

    MeshBuilder paint;
    paint.Paint(kYellowPaint.WithAlpha(0.45f), 0, 0.3f).Panel({}, kZoneSize, kUp).Paint(kYellowPaint, 0, 0.3f);
    paint.BothSides([&] { paint.Panel({kZoneSize.x / 2, 0, 0}, {0.2f, kZoneSize.y}, kUp); });
    for (float end : {-0.5f, 0.5f}) paint.Panel({0, 0, end * kZoneSize.y}, {kZoneSize.x, 0.4f}, kUp);
    AddRoadPaint(zone.Owner(), "Paint", paint);
    PostSigns(course, bay.along + 6, {"loadingZone"});

    SceneObject& parcels = AddParcels(course, bay.way->RoadsidePose(bay.distance + 1.5f, 0.75f));
    parcels.SetActive(false);
    // The look comes from the distance along the route, so the same bay gets the same customer
    // each time.
    SceneObject& customer =
        AddBystander(course, Turned(bay.way->RoadsidePose(bay.distance + 3.5f), -140), RoundToInt(bay.along));
    // This runs long after the function has returned. The references stay good because they name
    // objects in the scene, not locals.
    WhenParkedAt(course, bay.along, [&zone, &parcels, &customer] {
        zone.StartTimer();
        parcels.SetActive(true);
        customer.Require<Animation>().Play("Wave");
    });
    course.guide.stops.push_back({.at = bay.along + 4, .seconds = 7, .isLapse = true});
}

/// The route must cross the scale at "place". The car stops on it, and the barrier beyond rises once it is weighed.
void WeighStation(Course& course, const AssetField& feature) {
    constexpr float kHalfLane = 3.1f;
    feature.AllowOnly({"type", "place"});
    const float along = course.guide.Project(ReadPlaceName(feature["place"]).pose.position);
    // The place is first projected on to the route, so the scale lies on the driven line and faces
    // along it, even if the place itself is a little to the side.
    const Pose scale = course.guide.PoseAt(along);
    // The spot has to be there for WhenParkedAt below, which looks for the one nearest to `along`.
    course.guide.AddSpot({along,
                          {.kind = SpotKind::StopPoint,
                           .position = scale.position,
                           .heading = Heading(scale.rotation * kForward),
                           .gateWidth = 5}});
    for (float side : {-kHalfLane, kHalfLane}) AddCones(course, PointsAlong(course, {along - 9, along + 9}, side));

    // The post stands on the right-hand line of cones, 2 m past the last of them, and its arm of
    // 6.2 m spans the lane. It starts lowered.
    Boom& boom = Boom::Build(course, course.guide.PoseAt(along + 11, kHalfLane), 2 * kHalfLane, false);
    auto& station = course.Add("Scale", scale).Add<WeightStation>();
    station.OnWeightChekOK.Subscribe(&boom, [&boom] { boom.isRaised = true; });
    WhenParkedAt(course, along, [&station, &boom] {
        station.ShowPopUp();
        // There are two ways for the arm to rise. If the flag is false after ShowPopUp, it rises
        // at once; otherwise it waits for OnWeightChekOK.
        if (!station.isWeightCheckOk) boom.isRaised = true;  // A light vehicle is waved through.
    });
}

/// Walks to the front door of the player's bus and is gone. Gives up when the bus does.
class Boarder : public Component {
    // The door is looked up again in each frame, so the passenger follows a bus that is still
    // rolling. Heights are left out, which keeps the feet on the pavement.
    void OnFrame() override {
        constexpr Vec3 kDoor{1.3f, 0, 3.6f};
        constexpr float kLongestWalk = 14;
        if (!PlayerCar()) return;
        const Vec3 toDoor = Flat(PlayerCar()->Owner().TransformPoint(kDoor) - Owner().Position());
        // Being inactive is what counts as aboard in BusStop.
        if (Length(toDoor) < 0.3f) return Owner().SetActive(false);
        // Whoever gives up stays active and so counts as left behind. Nothing here sets them
        // walking again, even if the bus comes back.
        if (Length(toDoor) > kLongestWalk) {
            Owner().Require<Animation>().Play("Idle");
            return SetEnabled(false);
        }
        // Moving at the clip's own walking speed keeps the feet from sliding. The distance is at
        // least 0.3 here, so there is a direction to normalize.
        const float stride = FigureClips::kWalkSpeed * Time::Delta();
        Owner().SetPose({Owner().Position() + Normalized(toDoor) * stride, LookRotation(Normalized(toDoor))});
    }
};

/// "passengers" wait at the stop at "place", in which the route parks. Leaving without them earns a warning.
void BusStop(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "place", "passengers"});
    const City::Place& stop = ReadPlaceName(feature["place"]);
    if (stop.kind != City::PlaceKind::BusStop) feature["place"].Fail("it isn't a bus stop");
    const float along = course.guide.Project(stop.pose.position);
    std::vector<SceneObject*> queue;
    for (int index = 0; index < feature["passengers"].Int(); ++index) {
        // The queue runs back from 3 m past the stop's middle: 3, 1.8, 0.6 and so on, in turn 0.7
        // and 1 m from the kerb.
        const Pose place = stop.way->RoadsidePose(stop.distance + 3 - 1.2f * index, 0.7f + 0.3f * (index % 2));
        queue.push_back(&AddBystander(course, Turned(place, -130), RoundToInt(along) + index));
    }
    // `queue` is copied, since the local one is gone by the time the bus parks. The pointers in it
    // lead to objects of the scene.
    WhenParkedAt(course, along, [queue] {
        for (SceneObject* passenger : queue) {
            passenger->Require<Animation>().Play("Walk");
            passenger->Add<Boarder>();
        }
    });
    // True once nobody in the queue is active, and so from the start if there are no passengers. A
    // bus that drives past without stopping finds them all active and gets the warning.
    const auto allAboard = [queue] { return std::ranges::none_of(queue, &SceneObject::ActiveSelf); };
    course.AddGate("Bus Leaves", along + stop.size.y / 2 + 1).Add<CarEvent>().entered = [allAboard] {
        if (!allAboard()) RuleSteps::ReportWarning(Vantrel::GlobalLocalisation::FormatTextOrKey("Rule.PassengersLeft"));
    };
    // The guide's stop asks the same question as the gate, so both agree on when the bus may
    // leave.
    course.guide.stops.push_back({.at = along + 6.3f, .isClear = allAboard});
}

void BuildWeighPopup(SceneObject& root) {
    const Dialogs::Parts parts = Dialogs::MakeMessage(root, {.title = "WeighStation.Title",
                                                             .color = Theme::kGreen,
                                                             .icon = "lessons/weigh_station",
                                                             .fixedText = "WeighStation.Passed"});
    Theme::BindKeys(Dialogs::AddAnswer(parts, "DriveOn", "WeighStation.Go", Vantrel::DialogResultType::Ok),
                    {Key::Enter});
}

}  // namespace

// The keys on the left are the words that a feature gives as its "type".
void RegisterWorkingStops() {
    Register({{"loadingZone", Loading}, {"weighStation", WeighStation}, {"busStop", BusStop}});
    Dialogs::Register("WeightStationPopup", BuildWeighPopup);
}

}  // namespace tarnhill::Features
