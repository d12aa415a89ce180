/*
 * Takes paths from the city's road network and checks that the rule triggers along them agree with
 * what the road allows. One test places the car step by step along offences and collects the
 * banners shown. Another sweeps a long box over normal lanes and their turns and expects no
 * forbidden volume. The last steps the signals of two crossing roads and times the green flash.
 */
#include <set>

#include "content/rules/CityRules.h"
#include "content/rules/TrafficLights.h"
#include "engine/physics/Physics.h"
#include "game/level/rules/RuleTest.h"

namespace tarnhill {
namespace {

using City::Roads;
using City::Way;

class CityRulesTest : public RuleTest {
protected:
    /// The penalties for carrying the car along `path` at a harmless speed.
    std::set<std::string> PenaltiesAlong(const Polyline& path) {
        std::set<std::string> penalties;
        Car().StopVehicle();
        // The car is placed by pose, one sample per Step, so the sample spacing decides how fast
        // it seems to move.
        for (Vec3 point : path.Sample(0.3f)) {
            const std::string banner = BannerOf([&] {
                Car().Owner().SetPose({point, LookRotation(path.DirectionAt(path.Project(point)))});
                Step();
            });
            // A leading "-" marks a penalty and is cut off so that entries match the plain texts
            // in the tests. Other banners are dropped, and repeats merge in the set.
            if (banner.starts_with("-")) penalties.insert(banner.substr(1));
        }
        return penalties;
    }

    static Polyline Beside(const char* name, float offset) {
        const Way& way = Roads().WayNamed(name);
        return way.centre.Shifted(offset).Slice(5, 40);
    }
};

TEST_F(CityRulesTest, OffencesAreCaughtWhereTheRoadForbidsThem) {
    const Way& banned = Roads().WayNamed("B2-C2");
    const City::Lane& onto = banned.After(City::Turn::Left)->lanes[0];
    Polyline leftTurn = banned.lanes[0].path.Slice(banned.Length() - 12, banned.Length());
    leftTurn.Append(City::TurnPath(banned.lanes[0], onto));
    leftTurn.Append(onto.path.Slice(0, 8));

    const std::pair<Polyline, std::string> offences[] = {
        {Beside("D4-D5", 2).Slice(-4, 12), "WRONG WAY! THIS IS A ONE-WAY STREET."},
        {Beside("D6-E6", Roads().WayNamed("D6-E6").bikeLane->offset), "THIS IS A BIKELANE!"},
        {Beside("E5-E6", Roads().WayNamed("E5-E6").lanes[0].offset), "THIS LANE IS FOR BUSES ONLY!"},
        {Beside("C7-E7", 0), "OVERTAKING NOT ALLOWED ON THIS ROAD!"},
        {Beside("C4-D4", 0), "U-TURN NOT ALLOWED HERE!"},
        {leftTurn, "TURN RESTRICTIONS NOT FOLLOWED!"},
    };
    for (const auto& [path, penalty] : offences) EXPECT_TRUE(PenaltiesAlong(path).contains(penalty)) << penalty;

    // The counter-check: leaving a one-way street in its lane's direction must raise no penalty of
    // any kind.
    const Way& oneWay = Roads().WayNamed("D6-D5");
    EXPECT_EQ(PenaltiesAlong(oneWay.lanes[0].path.Slice(oneWay.Length() - 20, oneWay.Length())).size(), 0u);
}

TEST_F(CityRulesTest, NoLegalDriveTouchesAForbiddenVolume) {
    const std::set<std::string> forbidden{"Bike Lane", "Reserved Lane", "Centre Line"};
    const auto check = [&](const Way& way, const Polyline& path) {
        // Steps of 2 are far shorter than the box, which is 11 long, so neighbouring boxes overlap
        // and leave no gap.
        for (float along = 0; along < path.Length(); along += 2) {
            const Pose bus = Moved(path.PoseAt(along), kUp);
            for (Collider* volume :
                 Physics::OverlapBox(bus, {2.6f, 1, 11}, MaskOf(Layers::kRuleTriggers), Triggers::Include)) {
                SceneObject& object = volume->Owner();
                // A way may meet its own Zone, recognised by the root object's name, but not
                // another way's.
                const bool isOthersSign = object.name == "Zone" && object.Root().name != way.Name();
                ASSERT_FALSE(isOthersSign || forbidden.contains(object.name))
                    << way.Name() << " meets " << object.Path();
            }
        }
    };
    for (const City::Road& road : Roads().roads) {
        for (const Way& way : road.ways) {
            for (const City::Lane& lane : way.lanes) {
                if (lane.kind != City::LaneKind::Normal) continue;
                check(way, lane.path);
                // Turns are checked against the way they leave, so that way's Zone stays permitted
                // right through the link.
                for (const City::Link& link : lane.links) check(way, link.path);
            }
        }
    }
}

TEST_F(CityRulesTest, CrossingRoadsTakeTurnsAndGreenFlashesBeforeRed) {
    const SignalGroup& north = *SignalFor(Roads().WayNamed("E3-E4"));
    const SignalGroup& east = *SignalFor(Roads().WayNamed("D4-E4"));
    int greens = 0;
    float warned = 0;
    for (int frame = 0; frame < 95 * 30; ++frame) {
        const bool wasGreen = east.Light() == SignalLight::GREEN;
        Step();
        ASSERT_TRUE(north.Light() == SignalLight::RED || east.Light() == SignalLight::RED);
        if (wasGreen && east.Light() == SignalLight::RED) {
            ++greens;
            // `warned` still holds the previous frame's total here because it is updated last.
            // Updated before this check, it would already be 0 on the red frame.
            EXPECT_NEAR(warned, SignalGroup::kFlashSeconds, 0.2f);
        }
        warned = east.Light() == SignalLight::GREEN && !east.InvitesTraffic() ? warned + kFrameSeconds : 0;
    }
    EXPECT_EQ(greens, 3);
}

}  // namespace
}  // namespace tarnhill
