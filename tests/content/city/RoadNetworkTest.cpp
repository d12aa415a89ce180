/*
 * Checks the town's road network: how smooth, steep and connected its lanes are, which lanes a
 * route takes, which routes are refused, and how far sites and pavements keep from the roadway.
 * The tests share the network that Roads() returns, except the last, which builds one from an
 * altered description. TightestAndSteepest measures both single drives and a whole route.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/city/RoadNetwork.h"
#include "engine/core/Assets.h"

namespace tarnhill::City {
namespace {

/// The tightest radius and the steepest slope along a path.
std::pair<float, float> TightestAndSteepest(const Polyline& path) {
    constexpr float kStretch = 8;
    float radius = kInfinity, slope = 0;
    for (float along = 0; along + kStretch < path.Length(); along += 1) {
        const Vec3 direction = path.DirectionAt(along);
        // Radius is arc length over the angle turned in radians: a quarter turn within 8 m is 8 /
        // 1.571, or about 5.1 m. The floor of 1e-4 keeps a straight stretch from dividing by zero
        // and caps its radius at 80,000 m. A path of 8 m or less is never sampled and yields an
        // infinite radius and no slope.
        const float turned = Angle(Flat(direction), Flat(path.DirectionAt(along + kStretch))) * kDegToRad;
        radius = std::min(radius, kStretch / std::max(turned, 1e-4f));
        slope = std::max(slope, std::abs(direction.y));
    }
    return {radius, slope};
}

TEST(RoadNetwork, EveryLaneAndTurnIsSmoothEnoughForABus) {
    for (const Road& road : Roads().roads) {
        for (const Way& way : road.ways) {
            for (const Lane& lane : way.lanes) {
                for (const Link& link : lane.links) {
                    SCOPED_TRACE(way.Name() + " to " + link.to->way->Name());
                    EXPECT_LT(Distance(link.path.Points().front(), lane.path.Points().back()), 0.05f);
                    EXPECT_LT(Distance(link.path.Points().back(), link.to->path.Points().front()), 0.05f);
                    // A copy, to which the turn and the next lane are joined, so that a kink at
                    // either joint counts as well as the bends within each part.
                    Polyline drive = lane.path;
                    drive.Append(link.path);
                    drive.Append(link.to->path);
                    const auto [radius, slope] = TightestAndSteepest(drive);
                    // At a radius of 9 m the heading changes by 8 / 9 rad, about 51 degrees, over
                    // the 8 m stretch; any sharper turn fails.
                    EXPECT_GT(radius, 9);
                    EXPECT_LT(slope, 0.11f);
                }
            }
        }
    }
}

TEST(RoadNetwork, EveryOpenWayCanBeReachedFromEveryOther) {
    std::vector<const Way*> open;
    for (const Road& road : Roads().roads) {
        for (const Way& way : road.ways) {
            if (way.IsOpen()) open.push_back(&way);
        }
    }
    for (const Way* start : open) {
        std::set<const Way*> reached{start};
        for (std::vector<const Way*> waiting{start}; !waiting.empty();) {
            const Way* way = waiting.back();
            waiting.pop_back();
            for (const Lane& lane : way->lanes) {
                for (const Link& link : lane.links) {
                    // The insertion succeeds only the first time a way is met, so each way waits
                    // at most once and the search ends although the streets form loops.
                    if (reached.insert(link.to->way).second) waiting.push_back(link.to->way);
                }
            }
        }
        EXPECT_EQ(reached.size(), open.size()) << start->Name();
    }
}

TEST(RoadNetwork, ARouteKeepsRightAndTakesTheLaneItsTurnNeeds) {
    const Route route = Roads().RouteThrough({"E2", "E3", "E4", "D4", "C4", "B4"});
    // Six names make five legs, so legs[1] runs from E3 to E4 and legs[3] from D4 to C4. On the
    // former the route starts in lane 0, the right one, and has to change to lane 1 for its left
    // turn.
    ASSERT_EQ(route.legs.size(), 5u);
    EXPECT_GT(route.path.PointAt(5).x, 4);
    EXPECT_EQ(route.legs[1].firstLane, 0);
    EXPECT_EQ(route.legs[1].lastLane, 1);
    EXPECT_EQ(route.legs[1].turn, Turn::Left);
    EXPECT_EQ(route.legs[3].lastLane, 1) << "the right lane is turn-only there";
    for (const RouteLeg& leg : route.legs) {
        EXPECT_LT(Distance(route.path.PointAt(leg.end), leg.way->lanes[leg.lastLane].path.Points().back()), 0.05f);
    }
    EXPECT_GT(TightestAndSteepest(route.path).first, 9);
    EXPECT_EQ(Roads().RouteThrough({"E4", "E5", "E6"}).legs[1].firstLane, 1) << "the right lane is for buses";
}

TEST(RoadNetwork, IllegalRoutesAreRefused) {
    // Among these are a route that doubles back on itself (A3, B3, A3) and a single name, which
    // makes no leg at all.
    const std::vector<std::string> routes[] = {{"E5", "D5"}, {"B2", "C2", "C3"}, {"A3", "B3", "A3"}, {"A3", "C3"},
                                               {"A3", "Z9"}, {"H3", "X2", "X1"}, {"H3", "X2", "J4"}, {"A3"}};
    for (const auto& route : routes) EXPECT_THROW(Roads().RouteThrough(route), std::invalid_argument) << route.back();
}

TEST(RoadNetwork, SitesAndPavementsLieClearOfTheRoads) {
    const auto clearance = [](Vec3 point) {
        const RoadNetwork::Location at = Roads().Locate(point);
        // The flat distance from the way's centre line less half the road's width: zero at the
        // edge of the roadway and negative on it.
        return Length(Flat(point - at.way->centre.PointAt(at.distance))) - at.way->road->halfWidth;
    };
    for (const Place& place : Roads().places) {
        if (!place.IsSite()) continue;
        for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
            const Vec2 local = corner * place.size / 2.f;
            EXPECT_GT(clearance(place.ToWorld({local.x, 0, local.y})), kPavementWidth - 0.1f) << place.name;
        }
    }
    const std::vector<Polyline> loops = Roads().PavementLoops();
    EXPECT_GT(loops.size(), 25u);
    for (const Polyline& loop : loops) {
        for (Vec3 point : loop.Sample(10)) EXPECT_GT(clearance(point), 1.5f);
    }
}

TEST(RoadNetwork, AMistakeInTheDescriptionIsNamed) {
    std::string text = Assets::Read("city/roads.json");
    // The 12 is the length of the text replaced. Should the description no longer contain it, find
    // returns npos and replace throws std::out_of_range, so the test fails instead of passing on
    // an unaltered network.
    text.replace(text.find("[-330, -360]"), 12, "[-330, -350]");
    try {
        RoadNetwork network(AssetField::Parse(text, "roads.json"));
        FAIL() << "a slanting street was accepted";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("B1"), std::string::npos);
    }
}

}  // namespace
}  // namespace tarnhill::City
