#include <set>

#include "content/city/CityScene.h"
#include "content/city/RoadNetwork.h"
#include "content/city/Signs.h"
#include "content/city/scenery/Scenery.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "support/EngineTest.h"

namespace tarnhill::City {
namespace {

class CitySceneTest : public EngineTest {
protected:
    CitySceneTest() {
        RegisterCity();
        Scenes::Load(kSceneName);
        GetEngine().Step(0.02f);
    }

    /// Something of this width and height can stand at `pose`, on level street.
    static testing::AssertionResult IsClear(const Pose& pose, Vec3 size) {
        const Vec3 at = pose.position;
        auto failure = testing::AssertionFailure() << "at " << at.x << ", " << at.y << ", " << at.z << ": ";
        const auto ground = Physics::Raycast({at + kUp, -kUp}, 2, MaskOf(Layers::kGround));
        if (!ground || !ground->collider->HasTag(Tags::kStreet)) return failure << "no street";
        if (std::abs(ground->point.y - at.y) > 0.05f) return failure << "the ground is at " << ground->point.y;
        const Pose middle{at + kUp * (size.y / 2 + 0.2f), pose.rotation};
        const auto obstacles = Physics::OverlapBox(middle, size, Layers::kSceneryMask);
        if (!obstacles.empty()) return failure << obstacles[0]->Owner().name << " is in the way";
        return testing::AssertionSuccess();
    }

    static testing::AssertionResult IsClear(const Polyline& path, Vec2 section) {
        for (float along = 0; along < path.Length(); along += 1.5f) {
            auto result = IsClear(path.PoseAt(along), Vec3(section, 1.5f));
            if (!result) return result;
        }
        return testing::AssertionSuccess();
    }

    static constexpr Vec2 kBusSection{3.4f, 3.6f};
};

TEST_F(CitySceneTest, EveryLaneAndTurnHasStreetUnderItAndRoomForABus) {
    for (const Road& road : Roads().roads) {
        for (const Way& way : road.ways) {
            for (const Lane& lane : way.lanes) {
                EXPECT_TRUE(IsClear(lane.path, kBusSection)) << way.Name();
                for (const Link& link : lane.links) EXPECT_TRUE(IsClear(link.path, kBusSection)) << way.to->name;
            }
        }
    }
}

TEST_F(CitySceneTest, DrivewaysAislesBaysAndYardsAreClear) {
    for (const Place& place : Roads().places) {
        SCOPED_TRACE(place.name);
        for (const Driveway& driveway : place.driveways) {
            EXPECT_TRUE(IsClear(driveway.entry, kBusSection));
            EXPECT_TRUE(IsClear(driveway.exit, kBusSection));
        }
        for (const Polyline& aisle : place.aisles) EXPECT_TRUE(IsClear(aisle, kBusSection));
        for (const Bay& bay : place.bays) EXPECT_TRUE(IsClear(bay.pose, {bay.size.x, 2, bay.size.y - 0.2f}));
        if (place.kind == PlaceKind::Yard || place.kind == PlaceKind::ContainerYard ||
            place.kind == PlaceKind::RoofDeck) {
            EXPECT_TRUE(IsClear(place.pose, {place.size.x - 2, 4, place.size.y - 2}));
        }
    }
}

TEST_F(CitySceneTest, NothingStandsWherePeopleWalk) {
    for (const Polyline& loop : Roads().PavementLoops()) {
        for (Vec3 point : loop.Sample(0.7f)) {
            const auto obstacles = Physics::OverlapBox({point + kUp, {}}, {0.6f, 1.5f, 0.6f}, Layers::kSceneryMask);
            ASSERT_TRUE(obstacles.empty()) << obstacles[0]->Owner().name << " at " << point.x << ", " << point.z;
        }
    }
}

TEST_F(CitySceneTest, NoCarCanLeaveTheTownOrEnterTheRiver) {
    constexpr float kStep = 1.5f;  // Narrower than any car.
    const RoadNetwork& network = Roads();
    std::set<std::pair<int, int>> reached{{0, 0}};
    for (std::vector<std::pair<int, int>> waiting{{0, 0}}; !waiting.empty();) {
        const auto [column, row] = waiting.back();
        waiting.pop_back();
        const Vec3 point{column * kStep, 0, row * kStep};
        if (!Physics::OverlapBox({point + kUp * 0.6f, {}}, {kStep, 0.6f, kStep}, Layers::kSceneryMask).empty())
            continue;

        const bool isOutside = !network.limits.Contains({point.x, point.z});
        if (isOutside || (point.x > network.river.west + 1 && point.x < network.river.east - 1)) {
            const RoadNetwork::Location nearest = network.Locate(point);
            const bool isOnRoad = nearest.offset < nearest.way->road->halfWidth + kPavementWidth;
            const bool isOnTrack = !isOutside && std::abs(point.z - network.railway.line.PointAt(0).z) < 3.5f;
            ASSERT_TRUE(isOnRoad || isOnTrack) << point.x << ", " << point.z;
            if (isOutside && point.z > network.limits.max.y + 5) continue;  // Up the hill road, between its rails.
        }
        for (auto next : {std::pair{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}}) {
            if (reached.insert(next).second) waiting.push_back(next);
        }
    }
    EXPECT_GT(reached.size() * kStep * kStep, 500'000) << "the search didn't get round the town";
}

TEST_F(CitySceneTest, EveryMeshCanBeBuiltAndLiesWithinItsBounds) {
    SceneObject& holder = SceneObject::Create("Samples");
    for (const std::string& sign : SampleSigns()) {
        const Material& face = *AddSignPlate(holder, sign, {}).Require<MeshRenderer>().materials[0];
        EXPECT_EQ(face.texture->GetPixel(face.texture->Width() / 2, face.texture->Height() / 2).a, 1) << sign;
    }
    for (const MeshRenderer* renderer : Scenes::FindComponents<MeshRenderer>()) {
        const Bounds promised = renderer->mesh->GetBounds();
        const Bounds lenient{promised.min - 1.5f, promised.max + 1.5f};
        const Bounds actual = renderer->mesh->Data().ComputeBounds();
        EXPECT_TRUE(actual.IsEmpty() ||
                    (lenient.Contains(Flat(actual.min) + kUp * promised.min.y) && lenient.Contains(actual.max)))
            << renderer->Owner().Path() << " near " << promised.Center().x << ", " << promised.Center().z;
    }
}

TEST_F(CitySceneTest, EveryStretchOfWaterShowsRipplesThatDrift) {
    const MaterialPtr& water = SceneryMaterials()[kWater];
    ASSERT_TRUE(water->texture && water->texture->repeat) << "the ripples would stop at the texture's edge";
    int surfaces = 0;
    for (const MeshRenderer* renderer : Scenes::FindComponents<MeshRenderer>()) {
        const MeshData& data = renderer->mesh->Data();
        if (renderer->materials.size() <= kWater || renderer->materials[kWater] != water ||
            data.slots.size() <= kWater || data.slots[kWater].empty()) {
            continue;
        }
        ++surfaces;
        Bounds uvs;
        for (std::uint32_t index : data.slots[kWater]) uvs.Include(Vec3(data.vertices[index].uv, 0));
        EXPECT_GT(Length(uvs.Size()), 0.5f) << renderer->Owner().Path() << " near " << data.ComputeBounds().Center().x
                                            << ", " << data.ComputeBounds().Center().z;
    }
    EXPECT_GT(surfaces, 3);

    const Vec2 before = water->textureOffset;
    RunFor(1);
    EXPECT_GT(Distance(water->textureOffset, before), 0.01f);
    for (int second = 0; second < 100; ++second) {
        RunFor(1);
        for (float part : {water->textureOffset.x, water->textureOffset.y}) ASSERT_TRUE(part >= 0 && part < 1);
    }
}

TEST_F(CitySceneTest, AnUnknownSignOrAMissingValueIsRefused) {
    SceneObject& holder = SceneObject::Create("Samples");
    for (const char* sign : {"halt", "speedLimit", "stop 5", ""}) {
        EXPECT_THROW(AddSign(holder, sign, {}), std::invalid_argument) << sign;
    }
}

}  // namespace
}  // namespace tarnhill::City
