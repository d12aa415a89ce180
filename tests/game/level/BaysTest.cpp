// Every bay of every level, with each car that can be driven there: a car that the painted lines show inside counts,
// one over a line doesn't, and the instructor names what is wrong.

#include <fmt/core.h>

#include "content/levels/LevelFile.h"
#include "content/levels/RoutePlanner.h"
#include "content/parking/LevelFrame.h"
#include "content/parking/Markings.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/Layers.h"
#include "game/level/LevelTest.h"
#include "game/level/parking/BayLines.h"
#include "game/level/parking/MainParker.h"
#include "game/level/sequence/LevelDataManager.h"

namespace tarnhill {
namespace {

constexpr Vec3 kYard{0, 300, 0};
constexpr float kBaySpacing = 40;
/// How far past a line's outer edge a car that is over it stands, and how far within its inner edge one that is in.
constexpr float kOver = 0.1f;
constexpr float kIn = 0.03f;
/// Degrees, for a straight car: a heading window excludes its bounds, and so exactly north for a bay that faces it.
constexpr float kStraight = 0.5f;

/// A player's own cars that stretch the bays most: the usual one, the shortest, the longest, the widest and a bus.
const char* const kOwnCars[] = {"UA_TN_MUS_001", "Fenwick_Pip", "Haulden_Blaze", "Grizzly_Crusher", "Wayfare_Metro"};

struct BayCase {
    int level = 0;
    std::string car;
    std::vector<SpotPlan> bays;  ///< In the order driven, moved into the yard.
};

/// The car that parks in each bay: lent by the level, handed over bay by bay, or the player's own.
std::vector<BayCase> CasesOf(const LevelFile& file, const std::vector<SpotPlan>& bays) {
    for (const AssetField& feature : file.source.Items("features")) {
        const std::string type = feature["type"].String();
        if (type != "valet" && type != "relay") continue;
        std::vector<BayCase> cases;
        const std::vector<AssetField> cars = feature["cars"].Items();
        for (std::size_t index = 0; index < bays.size(); ++index) {
            cases.push_back({file.number, cars.at(index).String(), {bays[index]}});
        }
        return cases;
    }
    if (!file.lentCar.empty()) return {{file.number, file.lentCar, bays}};
    std::vector<BayCase> cases;
    for (const char* car : kOwnCars) {
        // A bus is lent the default car in Extreme.
        if (file.Mode() == GameMode::Extreme && Contains(car, "Wayfare")) continue;
        cases.push_back({file.number, car, bays});
    }
    return cases;
}

std::vector<SpotPlan> YardBays(const RouteGuide& route) {
    std::vector<SpotPlan> bays;
    for (const RouteSpot& spot : route.spots) {
        const SpotKind kind = spot.plan.kind;
        if (kind == SpotKind::Checkpoint || kind == SpotKind::StopPoint) continue;
        SpotPlan bay = spot.plan;
        // The figure's comings and goings and the rival are not what is judged here.
        bay.action = ParkingType::NONE;
        bay.raced = false;
        bay.message.clear();
        bays.push_back(bay);
    }
    return bays;
}

std::string Advice(const char* key) { return ToUpper(Vantrel::GlobalLocalisation::FormatTextOrKey(key)); }

class BaysTest : public LevelTest {
protected:
    BaysTest() {
        for (int number : LevelFile::Numbers()) {
            const LevelFile file = LevelFile::Read(number);
            const std::vector<SpotPlan> bays = YardBays(PlanRoute(file.source));
            if (!bays.empty()) std::ranges::move(CasesOf(file, bays), std::back_inserter(cases));
        }
    }

    void PlayYard(const BayCase& yard) {
        const std::string name = fmt::format("Bays{}", ++yards);
        LevelDataManager::instance->LevelScene = name;
        LevelFramePlan plan{
            .startPosition = kYard, .spots = yard.bays, .pages = {"Yard", {"Park."}}, .driverWalksIn = false};
        for (int index = 0; index < std::ssize(plan.spots); ++index) {
            plan.spots[index].position = kYard + kForward * (kBaySpacing * float(index + 1));
        }
        Scenes::Register(name, [plan](Scene& scene) {
            SceneObject& ground = scene.Add("Ground", kYard - kUp * 0.5f);
            ground.tag = Tags::kStreet;
            ground.layer = Layers::kGround;
            ground.Add<BoxCollider>(Vec3{80, 1, kBaySpacing * float(plan.spots.size() + 2) * 2});
            BuildLevelFrame(scene, plan);
        });
        QelGameConstants::CurrentCar = yard.car;
        StartLevel(*this, 1);
        GetIntoCar(player);
    }

    static MainParker& Spot(int number) { return *Level().allParkings.at(number); }
    static bool IsDone(int number) { return !Spot(number).Enabled(); }
    static BayLines& Lines(int number) { return *Spot(number).Owner().GetInChildren<BayLines>(); }

    /// The car's body collider, and its middle in the car's frame.
    static const BoxCollider& Body() {
        for (const BoxCollider* box : Car().Owner().GetAllInChildren<BoxCollider>()) {
            if (box->HasTag(Tags::kCar)) return *box;
        }
        throw std::runtime_error("the car has no body");
    }

    /// Half the length and width of what is painted, to the outer edges of the lines, in the bay's frame.
    static Vec2 PaintedReach(const BayLines& lines) {
        const SceneObject& marking = *lines.Owner().Find("Marking");
        const Bounds bounds = marking.Require<MeshRenderer>().mesh->GetBounds();
        const Vec3 middle = marking.LocalPosition() + bounds.Center();
        EXPECT_NEAR(middle.x, 0, 0.01f);
        EXPECT_NEAR(middle.z, 0, 0.01f);
        return {bounds.Extents().x, bounds.Extents().z};
    }

    /// Puts the middle of the car's body at `middle` in the bay's frame, turned `turn` degrees from the bay's heading.
    void PutCar(const BayLines& lines, const SpotPlan& bay, Vec2 middle, float turn = kStraight) {
        Hud().HideNotificationPanel();
        const Quat rotation = Euler(0, bay.heading + turn, 0);
        const BoxCollider& body = Body();
        const Vec3 offset = Car().Owner().InverseTransformPoint(body.Owner().TransformPoint(body.center));
        Vec3 target = lines.Owner().TransformPoint({middle.x, 0, middle.y}) - rotation * Flat(offset);
        target.y = Car().Owner().Position().y;
        Car().Owner().SetPose({target, rotation});
        Level().myCarRigidbody->Halt();
        RunFor(1.5f);
    }

    /// Beside every bay, to clear the corners and the instructor's patience.
    void Withdraw() {
        Car().Owner().SetPose({kYard + Vec3{30, Car().Owner().Position().y - kYard.y, 0}, {}});
        Level().myCarRigidbody->Halt();
        RunFor(0.3f);
    }

    std::vector<BayCase> cases;
    int yards = 0;
};

TEST_F(BaysTest, ACarIsParkedExactlyWhenTheLinesShowItInside) {
    ASSERT_GT(cases.size(), 60u);
    for (const BayCase& yard : cases) {
        PlayYard(yard);
        for (int number = 0; number < std::ssize(yard.bays); ++number) {
            const SpotPlan& bay = yard.bays[number];
            SCOPED_TRACE(fmt::format("level {}, bay {}, {}", yard.level, number + 1, yard.car));
            ASSERT_FALSE(IsDone(number));
            const BayLines& lines = Lines(number);
            const Vec2 car{Body().size.z, Body().size.x};
            const Vec2 reach = PaintedReach(lines);
            EXPECT_NEAR(reach.x, lines.Reach().x, 0.01f) << "the lines are painted where the bay judges";
            EXPECT_NEAR(reach.y, lines.Reach().y, 0.01f) << "the lines are painted where the bay judges";
            const Vec2 room = reach - Vec2{Markings::kLineWidth} - car * 0.5f;
            ASSERT_GT(std::min(room.x, room.y), 0.3f) << "the bay fits the car";
            // Facing the bay's heading, the car's front is along the bay's x and its left along the bay's y.
            const Vec2 over = reach - car * 0.5f + kOver;
            if (!bay.lenient) {
                std::vector<std::pair<Vec2, const char*>> misses = {{{over.x, 0}, "Hud.Bay.FrontOut"},
                                                                    {{-over.x, 0}, "Hud.Bay.BackOut"}};
                if (bay.kind != SpotKind::AutoPark) {
                    misses.insert(misses.end(), {{{0, over.y}, "Hud.Bay.LeftOut"}, {{0, -over.y}, "Hud.Bay.RightOut"}});
                }
                for (const auto& [middle, advice] : misses) {
                    SCOPED_TRACE(advice);
                    // An auto-park bay takes over a car that noses in, so there the car faces out.
                    const bool facesOut = bay.kind == SpotKind::AutoPark;
                    PutCar(lines, bay, facesOut ? -middle : middle, kStraight + (facesOut ? 180 : 0));
                    EXPECT_FALSE(IsDone(number));
                    // An auto-park bay needs no advice: it takes over the car once it noses in.
                    EXPECT_TRUE(facesOut || ScreenReader::Shows(Advice(advice)));
                    Withdraw();
                }
                // Almost at the front left, and turned right, so that its back swings over the left line.
                if (bay.kind != SpotKind::AutoPark) {
                    PutCar(lines, bay, room - kIn, 12);
                    EXPECT_FALSE(IsDone(number));
                    EXPECT_TRUE(ScreenReader::Shows(Advice("Hud.Bay.Askew")));
                    Withdraw();
                }
            }
            // Just inside the lines, at each corner of the bay in turn.
            const Vec2 corner{number % 2 ? -1.f : 1.f, (number + yard.level) % 2 ? -1.f : 1.f};
            PutCar(lines, bay, corner * (room - kIn));
            // An auto-park bay first slides the car to its middle.
            ASSERT_TRUE(RunUntil([&] { return IsDone(number); }, 10)) << "at " << corner.x << ", " << corner.y;
        }
        player.WaitFor("InterimScreen");
    }
}

TEST_F(GameTest, TheInstructorNamesTheEndOrSideThatIsOutOrTheAngle) {
    Launch();
    const auto bay = [] {
        const BuildScope building;
        auto& made = SceneObject::Create("Bay").Add<BayLines>();
        made.size = {6, 3};
        return &made;
    };
    const BayLines& lines = *bay();
    const auto facing = [](float degrees) {
        return Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    };
    const std::tuple<Vec2, float, BayFault> cases[] = {
        {{1.5f, 0}, 0, BayFault::FrontOut},
        {{-1.5f, 0}, 0, BayFault::BackOut},
        {{0, 0.9f}, 0, BayFault::LeftOut},
        {{0, -0.9f}, 0, BayFault::RightOut},
        {{1.5f, 0}, 180, BayFault::BackOut},
        {{0, 0.9f}, 180, BayFault::RightOut},
        // On the front line and turned a little, so that one corner passes it.
        {{1.0f, 0.2f}, 3, BayFault::FrontOut},
        {{0.8f, 0.5f}, -12, BayFault::Askew},
        {{0, 0}, 90, BayFault::Askew},
    };
    for (const auto& [middle, heading, fault] : cases) {
        EXPECT_EQ(lines.FaultOf({middle, facing(heading), {4, 1.76f}}), fault)
            << middle.x << ", " << middle.y << ", " << heading;
    }
}

}  // namespace
}  // namespace tarnhill
