// What the instructor says along a lesson, held against the route as the game lays it out: a direction that the
// words name is the one that the route takes next, a cue comes before its place and not long before, and a slow
// driver who indicates when told still has the indicator on where the junction judges it.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <regex>

#include "content/levels/Course.h"
#include "content/levels/CourseTest.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/rules/SpecialZones.h"

namespace tarnhill {
namespace {

using City::Turn;

constexpr float kStep = 0.25f;                ///< Metres between the poses at which the route is sampled.
constexpr Vec2 kCarHalfSize{0.95f, 2.2f};     ///< Of a hatchback, across and along.
constexpr float kIndicatorSeconds = 3;        ///< From the cue to the judging arm; the indicator lasts four.
constexpr float kLongestLeadSeconds = 10;     ///< From a direction to the place that it names.
constexpr float kSpeedometerPerMetre = 2.7f;  ///< Readings per metre a second.
constexpr float kYardSpeed = 20;              ///< Where no limit applies, such as in a yard.
constexpr float kLeastDepartureTurn = 25;     ///< Degrees; a smaller swerve off the road isn't a turn.

const char* Named(Turn turn) { return turn == Turn::Left ? "left" : turn == Turn::Right ? "right" : "straight"; }

/// Where the route turns, goes straight over a junction, or turns off the road.
struct RouteTurn {
    float at = 0;      ///< Where the nose enters the junction's box, or where the route leaves the road.
    float judged = 0;  ///< Where the junction judges the indicator; for turns at junctions only.
    Turn turn = Turn::Straight;
    bool atJunction = true;
};

/// What a text says about the way, read from its English words.
struct Words {
    std::vector<Turn> turns;     ///< In the order named.
    std::optional<Turn> side;    ///< "on the right": where the next spot lies.
    std::optional<Turn> banned;  ///< "no left turn": what the next junction doesn't do.
    bool parks = false;
    bool indicates = false;
};

struct Cue {
    std::string key;
    std::string english;
    float said = 0;  ///< The distance along the route at which the car first meets it.
};

std::optional<Turn> TurnNamed(const std::string& word) {
    if (word == "left") return Turn::Left;
    if (word == "right") return Turn::Right;
    if (word == "straight") return Turn::Straight;
    return std::nullopt;
}

/// Reads the directions out of an English text. Lanes, sides of the road and "the right way" aren't directions of
/// the route, so those phrases are taken out first.
Words Read(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    Words words;
    words.indicates = Contains(text, "indicat") && !Contains(text, "no indicator");
    words.parks = std::regex_search(text, std::regex(R"(\bpark\b|car park|\bbay\b|pull in)"));
    const auto take = [&text](const std::string& pattern, const std::function<void(const std::smatch&)>& found) {
        const std::regex expression(pattern);
        for (std::smatch match; std::regex_search(text, match, expression);) {
            found(match);
            text = match.prefix().str() + " " + match.suffix().str();
        }
    };
    const auto ignore = [](const std::smatch&) {};
    take(R"(the right way|just right|right time|right on the|plough left|wheel right, then left)", ignore);
    take(R"(right-hand side|keep (left|right)|stay (left|right) of|from the (left|right)|to the (left|right) of)",
         ignore);
    take(R"((left|right) lane|only turns (left|right)|move (left|right)|no further (left|right)|back to the right)",
         ignore);
    take(R"(no (left|right) turn)", [&](const std::smatch& match) { words.banned = TurnNamed(match[1]); });
    take(R"(on (?:the|your) (left|right))", [&](const std::smatch& match) { words.side = TurnNamed(match[1]); });
    const std::regex direction(R"(\b(?:(two|three) more |(two|three) )?(left|right|straight)\b)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), direction); it != std::sregex_iterator(); ++it) {
        const std::string count = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        const int times = count == "two" ? 2 : count == "three" ? 3 : 1;
        for (int i = 0; i < times; ++i) words.turns.push_back(*TurnNamed((*it)[3]));
    }
    return words;
}

bool Overlaps(const Pose& a, Vec2 aHalf, const Pose& b, Vec2 bHalf) {
    const Vec3 axes[] = {a.rotation * kRight, a.rotation * kForward, b.rotation * kRight, b.rotation * kForward};
    const Vec3 offset = Flat(b.position - a.position);
    for (const Vec3& axis : axes) {
        const Vec3 flat = Normalized(Flat(axis));
        const auto reach = [&flat](const Pose& pose, Vec2 half) {
            return half.x * std::abs(Dot(Flat(pose.rotation * kRight), flat)) +
                   half.y * std::abs(Dot(Flat(pose.rotation * kForward), flat));
        };
        if (std::abs(Dot(offset, flat)) > reach(a, aHalf) + reach(b, bHalf)) return false;
    }
    return true;
}

/// The first distance along the route at which the car touches the volume, or none.
std::optional<float> FirstContact(const RouteGuide& guide, const SceneObject& volume) {
    const BoxCollider* box = volume.Get<BoxCollider>();
    const Pose pose{volume.Position() + volume.Rotation() * Vec3{box->center.x, 0, box->center.z}, volume.Rotation()};
    const Vec2 half{box->size.x / 2, box->size.z / 2};
    for (float along = 0; along <= guide.Length(); along += kStep) {
        if (Overlaps(guide.PoseAt(along), kCarHalfSize, pose, half)) return along;
    }
    return std::nullopt;
}

std::string English(const std::string& key) {
    return Vantrel::GlobalLocalisation::GetText(key, "English").value_or(key);
}

/// Everything that the instructor says along the route, in the order said.
std::vector<Cue> CuesOf(const Course& course) {
    std::vector<Cue> cues;
    if (!course.file.greeting.empty()) cues.push_back({course.file.greeting, English(course.file.greeting), 0});
    for (const SceneObject* object : course.Owner().Subtree()) {
        const auto* words = object->Get<NotificationCollider>();
        if (!words) continue;
        const std::optional<float> said = FirstContact(course.guide, *object);
        EXPECT_TRUE(said) << words->message.Data << " is never said";
        if (said) cues.push_back({words->message.Data, English(words->message.Data), *said});
    }
    for (const RouteSpot& spot : course.guide.spots) {
        if (!spot.plan.message.empty()) cues.push_back({spot.plan.message, English(spot.plan.message), spot.at});
    }
    std::ranges::sort(cues, {}, &Cue::said);
    return cues;
}

std::vector<RouteTurn> TurnsOf(const RouteGuide& guide) {
    std::vector<RouteTurn> turns;
    const auto headingChange = [&guide](float from, float to) {
        return DeltaAngle(Heading(guide.PoseAt(from).rotation * kForward),
                          Heading(guide.PoseAt(to).rotation * kForward));
    };
    const auto offRoad = [&turns](float at, float degrees) {
        if (std::abs(degrees) > kLeastDepartureTurn) {
            turns.push_back({.at = at, .turn = degrees > 0 ? Turn::Right : Turn::Left, .atJunction = false});
        }
    };
    for (std::size_t index = 0; index < guide.legs.size(); ++index) {
        const RoadLeg& leg = guide.legs[index];
        const bool joins = index == 0 ? leg.start > 1 : !guide.legs[index - 1].turn;
        if (joins) offRoad(leg.start, headingChange(leg.start - 12, leg.start + 2));
        if (leg.turn && index + 1 < guide.legs.size()) {
            // The nose meets the box, and then the arm that judges the indicator, half a car ahead of the middle.
            const City::Junction& junction = *leg.way->to;
            const float exit = guide.legs[index + 1].start;
            const Vec2 half = IndicatorBoxHalfSize(junction);
            float entry = leg.end;
            for (; entry < exit; entry += kStep) {
                const Vec3 nose = guide.PoseAt(entry + kCarHalfSize.y).position - junction.position;
                if (std::abs(nose.x) < half.x && std::abs(nose.z) < half.y) break;
            }
            turns.push_back({entry, IndicatorJudgedAt(guide, junction, leg.end, exit) - kCarHalfSize.y, *leg.turn});
        } else if (leg.end < guide.Length() - 1) {
            offRoad(leg.end, headingChange(leg.end - 2, std::min(leg.end + 12, guide.Length())));
        }
    }
    std::ranges::sort(turns, {}, &RouteTurn::at);
    return turns;
}

/// The lowest limit that applies at that distance along the route.
float LimitAt(const RouteGuide& guide, float along) {
    float limit = kInfinity;
    for (const SpeedCue& cue : guide.speeds) {
        if (!cue.isLapse && cue.from <= along && along <= cue.to) limit = std::min(limit, cue.most);
    }
    return limit == kInfinity ? kYardSpeed : limit;
}

/// How long a driver who keeps to half the limit takes from one distance along the route to another.
float SecondsAtHalfLimit(const RouteGuide& guide, float from, float to) {
    float seconds = 0;
    for (float along = from; along < to; along += kStep) {
        seconds += kStep / (LimitAt(guide, along) / 2 / kSpeedometerPerMetre);
    }
    return seconds;
}

const RouteSpot* NextParking(const RouteGuide& guide, float after) {
    for (const RouteSpot& spot : guide.spots) {
        const bool isBay = spot.plan.kind != SpotKind::Checkpoint && spot.plan.kind != SpotKind::StopPoint;
        if (isBay && spot.at > after) return &spot;
    }
    return nullptr;
}

/// On which side of the car the spot lies: from a road, as one drives along the last road before it; within a site,
/// where the route passes closest to it.
Turn SideOf(const RouteGuide& guide, const RouteSpot& spot, float from) {
    constexpr float kFinalApproach = 6;  // Metres; by then the car is turning into the spot.
    const auto side = [&spot](const Pose& pose) {
        return Dot(Flat(spot.plan.position - pose.position), pose.rotation * kRight) > 0 ? Turn::Right : Turn::Left;
    };
    const City::Way* road = nullptr;
    for (const RoadLeg& leg : guide.legs) {
        if (leg.end >= from && leg.start < spot.at) road = leg.way;
    }
    if (road) return side(road->centre.PoseAt(road->centre.Project(spot.plan.position)));
    Pose closest = guide.PoseAt(from);
    for (const RouteStretch& stretch : guide.stretches) {
        for (float along = std::max(from, stretch.start); along < std::min(stretch.End(), spot.at - kFinalApproach);
             along += kStep) {
            const Pose pose = guide.PoseAt(along);
            const bool closer =
                Distance(pose.position, spot.plan.position) < Distance(closest.position, spot.plan.position);
            if (!stretch.reversing && closer) closest = pose;
        }
    }
    return side(closest);
}

/// Whatever the instructor says out of place or out of time on the route, one line each.
std::vector<std::string> Faults(const Course& course) {
    const RouteGuide& guide = course.guide;
    const std::vector<RouteTurn> turns = TurnsOf(guide);
    std::vector<std::string> faults;
    for (const Cue& cue : CuesOf(course)) {
        const auto fault = [&](const std::string& what) {
            faults.push_back(fmt::format("{} (\"{}\", said at {:.0f} m): {}", cue.key, cue.english, cue.said, what));
        };
        const Words words = Read(cue.english);
        std::vector<const RouteTurn*> ahead;
        for (const RouteTurn& turn : turns) {
            if (turn.at > cue.said) ahead.push_back(&turn);
        }
        for (std::size_t index = 0; index < words.turns.size(); ++index) {
            const Turn named = words.turns[index];
            if (index >= ahead.size()) {
                fault(fmt::format("says {}, but the route turns no more", Named(named)));
            } else if (const RouteTurn& next = *ahead[index]; next.turn != named) {
                fault(
                    fmt::format("says {}, but the route goes {} at {:.0f} m", Named(named), Named(next.turn), next.at));
            } else if (index == 0 && SecondsAtHalfLimit(guide, cue.said, next.at) > kLongestLeadSeconds) {
                fault(fmt::format("says {} long before the place, at {:.0f} m", Named(named), next.at));
            }
        }
        const auto nextJunction = std::ranges::find_if(ahead, &RouteTurn::atJunction);
        if (words.banned && nextJunction != ahead.end() && (*nextJunction)->turn == *words.banned) {
            fault(fmt::format("bans the {} turn that the route takes at {:.0f} m", Named(*words.banned),
                              (*nextJunction)->at));
        }
        const RouteSpot* parking = NextParking(guide, cue.said);
        if (words.side && parking && SideOf(guide, *parking, cue.said) != *words.side) {
            fault(fmt::format("puts the spot at {:.0f} m on the {}, but it isn't", parking->at, Named(*words.side)));
        }
        // Unless it names them first, as in "turn right, then park", no turn may come between it and the bay.
        // The greeting only says what the lesson is about.
        if (words.parks && parking && cue.said > 0) {
            std::size_t turnsBefore = 0;
            for (const RouteTurn* turn : ahead) {
                const bool isTurn = turn->atJunction && turn->turn != Turn::Straight && turn->at < parking->at;
                if (isTurn && ++turnsBefore > words.turns.size()) {
                    fault(fmt::format("speaks of parking before the turn at {:.0f} m", turn->at));
                    break;
                }
            }
        }
        if (words.indicates) {
            const auto turn = std::ranges::find_if(
                ahead, [](const RouteTurn* place) { return place->atJunction && place->turn != Turn::Straight; });
            if (turn == ahead.end()) {
                fault("asks for the indicator, but no turn follows");
            } else if (const float seconds = SecondsAtHalfLimit(guide, cue.said, (*turn)->judged);
                       seconds > kIndicatorSeconds) {
                fault(fmt::format("asks for the indicator {:.1f} s before the junction judges it at half the limit",
                                  seconds));
            }
        }
    }
    return faults;
}

class InstructorCuesTest : public CourseTest {};

TEST(InstructorWordsTest, ReadsDirectionsAndLeavesLanesAlone) {
    const Words turns = Read("Two more left turns, then straight on and right.");
    EXPECT_EQ(turns.turns, (std::vector{Turn::Left, Turn::Left, Turn::Straight, Turn::Right}));
    const Words lanes = Read("Keep right: the left lane only turns left. Stay on the right-hand side.");
    EXPECT_TRUE(lanes.turns.empty());
    const Words banned = Read("No right turn here. Park on the left, in the bay.");
    EXPECT_EQ(banned.banned, Turn::Right);
    EXPECT_EQ(banned.side, Turn::Left);
    EXPECT_TRUE(banned.parks && !banned.indicates);
    EXPECT_TRUE(Read("Indicate now.").indicates);
    EXPECT_FALSE(Read("Straight on: no indicator.").indicates);
}

TEST_F(InstructorCuesTest, EveryLessonSaysTheWayInTime) {
    for (int number : LevelFile::Numbers()) {
        if (number > LevelFile::kLastLesson) continue;
        SCOPED_TRACE("lesson " + std::to_string(number));
        for (const std::string& fault : Faults(LayOut(LevelFile::Read(number)))) ADD_FAILURE() << fault;
    }
}

TEST_F(InstructorCuesTest, FindsAWrongDirectionAnEarlyParkAndALateIndicator) {
    // From C3 the route turns right at B3, left at B4, and ends in a bay on the way to A4.
    const LevelFile lesson = LevelFile::From(AssetField::Parse(R"({
        "title": "Level.2.Title", "difficulty": "NOVICE", "pages": [], "greeting": "Level.2.Greeting",
        "start": {"way": "C3-B3", "at": 14},
        "route": [{"drive": ["B4", "A4"]}, {"park": {"way": "B4-A4", "bay": 2}}],
        "features": [
            {"type": "say", "where": {"way": "C3-B3", "at": -30}, "text": "Level.2.Left"},
            {"type": "say", "where": {"way": "B3-B4", "at": -70}, "text": "Level.4.Park"},
            {"type": "say", "where": {"way": "B3-B4", "at": -45}, "text": "Level.3.NoSign"}
        ]})",
                                                               "fixture.json"),
                                             2);
    const std::vector<std::string> faults = Faults(LayOut(lesson));
    const auto has = [&faults](const std::string& key, const std::string& words) {
        return std::ranges::any_of(
            faults, [&](const std::string& fault) { return fault.starts_with(key) && Contains(fault, words); });
    };
    EXPECT_TRUE(has("Level.2.Left", "says left, but the route goes right")) << Join(faults, "\n");
    EXPECT_TRUE(has("Level.4.Park", "speaks of parking before the turn")) << Join(faults, "\n");
    EXPECT_TRUE(has("Level.3.NoSign", "asks for the indicator")) << Join(faults, "\n");
}

}  // namespace
}  // namespace tarnhill
