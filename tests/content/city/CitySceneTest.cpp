/*
 * Loads the whole city and checks it by physics queries and by reading its meshes, using the road
 * network as the plan of what should be where. The two IsClear helpers do the work for lanes,
 * driveways and bays: one tests a single pose, and the other walks a path with it. Later tests
 * search the town for gaps in its barriers, rebuild the ground from its triangles to look for
 * holes, and watch the water move. Failures give a position or a name, so that the place can be
 * found in the town.
 */
#include <map>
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
        // The city must be registered before it can be loaded by its name.
        RegisterCity();
        Scenes::Load(kSceneName);
        GetEngine().Step(0.02f);
    }

    /// Something of this width and height can stand at `pose`, on level street.
    static testing::AssertionResult IsClear(const Pose& pose, Vec3 size) {
        const Vec3 at = pose.position;
        auto failure = testing::AssertionFailure() << "at " << at.x << ", " << at.y << ", " << at.z << ": ";
        // The ray starts 1 m above the pose and ends 1 m below it, and it sees only the ground
        // layer.
        const auto ground = Physics::Raycast({at + kUp, -kUp}, 2, MaskOf(Layers::kGround));
        if (!ground || !ground->collider->HasTag(Tags::kStreet)) return failure << "no street";
        if (std::abs(ground->point.y - at.y) > 0.05f) return failure << "the ground is at " << ground->point.y;
        // The box floats 0.2 m above the ground so that the surface itself and low edges don't
        // count as obstacles. For a bus 3.6 m high it reaches from 0.2 to 3.8 m.
        const Pose middle{at + kUp * (size.y / 2 + 0.2f), pose.rotation};
        const auto obstacles = Physics::OverlapBox(middle, size, Layers::kSceneryMask);
        if (!obstacles.empty()) return failure << obstacles[0]->Owner().name << " is in the way";
        return testing::AssertionSuccess();
    }

    static testing::AssertionResult IsClear(const Polyline& path, Vec2 section) {
        // The step equals the depth of the box, so on a straight path each box begins where the
        // last one ended.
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
        // The box is as wide as the bay but leaves 0.1 m free at either end.
        for (const Bay& bay : place.bays) EXPECT_TRUE(IsClear(bay.pose, {bay.size.x, 2, bay.size.y - 0.2f}));
        if (place.kind == PlaceKind::Yard || place.kind == PlaceKind::ContainerYard ||
            place.kind == PlaceKind::RoofDeck) {
            // An open area is tested as one box, 4 m high and 1 m in from every edge. The street
            // under it is checked only at its middle.
            EXPECT_TRUE(IsClear(place.pose, {place.size.x - 2, 4, place.size.y - 2}));
        }
    }
}

TEST_F(CitySceneTest, NothingStandsWherePeopleWalk) {
    for (const Polyline& loop : Roads().PavementLoops()) {
        // Boxes 0.6 m wide at steps of 0.7 m leave gaps of about 0.1 m along a straight pavement.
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
    // This floods the town from the origin over a grid of 1.5 m squares. A square enters the list
    // only when it is first reached, so the search ends once no new square is free.
    for (std::vector<std::pair<int, int>> waiting{{0, 0}}; !waiting.empty();) {
        const auto [column, row] = waiting.back();
        waiting.pop_back();
        const Vec3 point{column * kStep, 0, row * kStep};
        // The box fills the whole square between 0.3 and 0.9 m above zero. The search therefore
        // passes a barrier only where the opening leaves a full square free.
        if (!Physics::OverlapBox({point + kUp * 0.6f, {}}, {kStep, 0.6f, kStep}, Layers::kSceneryMask).empty())
            continue;

        const bool isOutside = !network.limits.Contains({point.x, point.z});
        if (isOutside || (point.x > network.river.west + 1 && point.x < network.river.east - 1)) {
            const RoadNetwork::Location nearest = network.Locate(point);
            // Outside the limits only a road with its pavement may be reached. Over the river the
            // railway's strip, 3.5 m to either side of its line, is allowed as well.
            const bool isOnRoad = nearest.offset < nearest.way->road->halfWidth + kPavementWidth;
            const bool isOnTrack = !isOutside && std::abs(point.z - network.railway.line.PointAt(0).z) < 3.5f;
            ASSERT_TRUE(isOnRoad || isOnTrack) << point.x << ", " << point.z;
            if (isOutside && point.z > network.limits.max.y + 5) continue;  // Up the hill road, between its rails.
        }
        for (auto next : {std::pair{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}}) {
            // The insertion fails for a square that was seen before, which keeps it from being
            // visited twice.
            if (reached.insert(next).second) waiting.push_back(next);
        }
    }
    // Each square covers 2.25 square metres, so more than 222,222 of them must be reached. Without
    // this, a search shut in at its start would pass.
    EXPECT_GT(reached.size() * kStep * kStep, 500'000) << "the search didn't get round the town";
}

TEST_F(CitySceneTest, EveryMeshCanBeBuiltAndLiesWithinItsBounds) {
    SceneObject& holder = SceneObject::Create("Samples");
    for (const std::string& sign : SampleSigns()) {
        const Material& face = *AddSignPlate(holder, sign, {}).Require<MeshRenderer>().materials[0];
        // An opaque pixel in the middle shows that the face was really drawn.
        EXPECT_EQ(face.texture->GetPixel(face.texture->Width() / 2, face.texture->Height() / 2).a, 1) << sign;
    }
    for (const MeshRenderer* renderer : Scenes::FindComponents<MeshRenderer>()) {
        const Bounds promised = renderer->mesh->GetBounds();
        const Bounds lenient{promised.min - 1.5f, promised.max + 1.5f};
        const Bounds actual = renderer->mesh->Data().ComputeBounds();
        // The actual underside is given the promised height before the comparison, so only the
        // sides and the top are held to the bounds, with 1.5 m to spare. An empty mesh passes.
        EXPECT_TRUE(actual.IsEmpty() ||
                    (lenient.Contains(Flat(actual.min) + kUp * promised.min.y) && lenient.Contains(actual.max)))
            << renderer->Owner().Path() << " near " << promised.Center().x << ", " << promised.Center().z;
    }
}

TEST_F(CitySceneTest, TheTownsGroundHasNoHolesAndNoGrassUnderStraightRoads) {
    // The faces of the ground as drawn close by, in 4 m squares.
    struct Face {
        std::array<Vec2, 3> corners;
        bool isTerrain;

        bool Covers(Vec2 point) const {
            // The point is written as u * b + v * c from the first corner and lies inside when
            // neither share is negative and their sum is at most 1. With b = (4, 0), c = (0, 4)
            // and p = (1, 1), the area is 16 and both shares are 0.25. The small slack keeps
            // points on a shared edge from falling between two faces.
            const Vec2 b = corners[1] - corners[0], c = corners[2] - corners[0], p = point - corners[0];
            const float area = b.x * c.y - b.y * c.x;
            // Seen from above, an upright face shrinks to a line. It covers nothing, and its area
            // would be a division by about zero.
            if (std::abs(area) < 1e-6f) return false;
            const float u = (p.x * c.y - p.y * c.x) / area, v = (b.x * p.y - b.y * p.x) / area;
            return u > -1e-3f && v > -1e-3f && u + v < 1 + 1e-3f;
        }
    };
    constexpr float kSquare = 4;
    const auto squareOf = [](Vec2 point) {
        // Rounding down keeps the squares equal on both sides of zero: -1 falls in square -1 and 1
        // in square 0, where a plain cast would put both in 0.
        return std::pair{int(std::floor(point.x / kSquare)), int(std::floor(point.y / kSquare))};
    };
    std::map<std::pair<int, int>, std::vector<Face>> squares;
    for (const MeshRenderer* renderer : Scenes::FindComponents<MeshRenderer>()) {
        // Renderers with a minimum distance are left out, because they don't show close by.
        if (renderer->Owner().layer != Layers::kGround || renderer->minDistance > 0) continue;
        const MeshData& data = renderer->mesh->Data();
        for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
            // A see-through layer can't close a hole, so it doesn't count as ground.
            if (renderer->materials[slot]->IsBlended()) continue;
            for (std::size_t i = 0; i + 2 < data.slots[slot].size(); i += 3) {
                Face face{{}, slot == kTerrain};
                for (int k = 0; k < 3; ++k) {
                    const Vec3 corner = data.vertices[data.slots[slot][i + k]].position;
                    face.corners[k] = {corner.x, corner.z};
                }
                const auto [low, high] =
                    std::pair{squareOf(glm::min(face.corners[0], glm::min(face.corners[1], face.corners[2]))),
                              squareOf(glm::max(face.corners[0], glm::max(face.corners[1], face.corners[2])))};
                // A face is listed in every square that its outline box touches, so a lookup needs
                // to read only one square. A face from x = 3 to x = 9 goes into columns 0, 1 and
                // 2.
                for (int x = low.first; x <= high.first; ++x) {
                    for (int z = low.second; z <= high.second; ++z) squares[{x, z}].push_back(face);
                }
            }
        }
    }
    const auto isCovered = [&](Vec2 point, bool byTerrain) {
        // Looking up a square without faces adds an empty list, which counts as not covered.
        return std::ranges::any_of(squares[squareOf(point)], [&](const Face& face) {
            return (!byTerrain || face.isTerrain) && face.Covers(point);
        });
    };

    const RoadNetwork& network = Roads();
    const Rect& limits = network.limits;
    for (float x = limits.min.x + 0.5f; x < limits.max.x; x += 1.7f) {
        // The river and 1 m beyond each bank are left out of the search for holes.
        if (x > network.river.west - 1 && x < network.river.east + 1) continue;
        for (float z = limits.min.y + 0.5f; z < limits.max.y; z += 1.7f) {
            ASSERT_TRUE(isCovered({x, z}, false)) << "a hole at " << x << ", " << z;
        }
    }
    int straightRoads = 0;
    for (const Road& road : network.roads) {
        const Polyline& centre = road.ways[0].centre;
        const Vec3 from = centre.PointAt(0), to = centre.PointAt(centre.Length());
        const bool isStraight = std::abs(from.x - to.x) < 0.01f || std::abs(from.z - to.z) < 0.01f;
        // Only level roads at height 0 with no points between their ends are checked for grass.
        if (!isStraight || centre.Points().size() > 2 || from.y != 0 || to.y != 0) continue;
        ++straightRoads;
        for (float along = 0; along < centre.Length(); along += 2) {
            // The samples run 1 m inside the road's edge, where grass would show first if the
            // ground were cut too narrowly.
            const Vec3 point = centre.PointAt(along, road.halfWidth - 1);
            EXPECT_FALSE(isCovered({point.x, point.z}, true)) << road.ways[0].Name() << " at " << along;
        }
    }
    EXPECT_GT(straightRoads, 20);
}

TEST_F(CitySceneTest, EveryStretchOfWaterShowsRipplesThatDrift) {
    const MaterialPtr& water = SceneryMaterials()[kWater];
    ASSERT_TRUE(water->texture && water->texture->repeat) << "the ripples would stop at the texture's edge";
    int surfaces = 0;
    for (const MeshRenderer* renderer : Scenes::FindComponents<MeshRenderer>()) {
        const MeshData& data = renderer->mesh->Data();
        // The sizes are compared before the slots are read, since many renderers have fewer
        // materials or slots than the water's index.
        if (renderer->materials.size() <= kWater || renderer->materials[kWater] != water ||
            data.slots.size() <= kWater || data.slots[kWater].empty()) {
            continue;
        }
        ++surfaces;
        Bounds uvs;
        for (std::uint32_t index : data.slots[kWater]) uvs.Include(Vec3(data.vertices[index].uv, 0));
        // If all corners shared one spot of the texture, the surface would be a flat colour and
        // its drift couldn't be seen.
        EXPECT_GT(Length(uvs.Size()), 0.5f) << renderer->Owner().Path() << " near " << data.ComputeBounds().Center().x
                                            << ", " << data.ComputeBounds().Center().z;
    }
    EXPECT_GT(surfaces, 3);

    const Vec2 before = water->textureOffset;
    RunFor(1);
    EXPECT_GT(Distance(water->textureOffset, before), 0.01f);
    for (int second = 0; second < 100; ++second) {
        RunFor(1);
        // The offset must wrap round within 0 to 1 instead of growing, as a large float would lose
        // the fine steps of the drift.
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
