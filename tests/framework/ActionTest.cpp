/*
 * Checks how trigger volumes, conditions and stored records set game actions going in a running
 * level. Most tests build a volume or a component with a list of actions, let balls roll through
 * or change the player's coins, and run the clock. They then compare the lines that Note actions
 * left in `heard`, the level's stars and coins, or which objects still exist. Times matter
 * throughout, since the delays are chosen to fall before or after a known moment of a ball's pass.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/FrameworkTest.h"
#include "framework/core/actions/GameConditions.h"
#include "framework/core/actions/GameStateActions.h"
#include "framework/core/actions/SceneActions.h"
#include "framework/core/colliders/CollisionHandler.h"
#include "framework/core/colliders/GenericCollider.h"
#include "framework/ui/placement/PlacementComponents.h"

namespace tarnhill::Vantrel {

namespace {

using GameConditionHelper::ComparisonType;
using Target = GameActionHelper::TargetType;

// An action whose whole effect is a line in a list, which makes the order and number of runs
// visible. It takes the same delay as the real actions.
struct Note : GameAction {
    Note(Lines& notes, std::string noted, float delay = 0) : lines(notes), text(std::move(noted)) { Delay = delay; }
    void Execute(bool /*isStart*/) override { lines.push_back(text); }

    // Refers to the test's own list and doesn't own it, so the list has to outlive the action.
    Lines& lines;
    std::string text;
};

class Actions : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Comes after the base set-up. The level has to be running, because a pickup, for one,
        // pays nothing otherwise.
        StartLevel();
    }

    /// A trigger two metres wide at the origin.
    template <class Handler>
    Handler& AddVolume(std::function<void(Handler&)> configure) {
        // The handler is configured while its object is being built, then looked up again to give
        // the caller a reference to it.
        return Build([&](SceneObject& object) {
                   AddTriggerBox(object, Vec3{2});
                   configure(object.Add<Handler>());
               })
            .template Require<Handler>();
    }

    /// A ball that enters the volume after half a second and leaves it a second and a half later.
    Ref<SceneObject> Roll(const char* tag = "Player") {
        return Build([&](SceneObject& ball) {
            ball.tag = tag;
            // The box reaches from -1 to 1. With a radius of 0.5 and 2 metres a second, the ball's
            // front gets from -2 to -1 in 0.5 seconds, and its back passes 1 after 2 seconds.
            // Running for 3 seconds thus covers a whole pass.
            ball.SetPosition({-2.5f, 0, 0});
            ball.Add<SphereCollider>(0.5f);
            auto& body = ball.Add<Rigidbody>();
            body.useGravity = false;
            body.velocity = kRight * 2.f;
        });
    }

    std::shared_ptr<GameAction> Noting(const char* text, float delay = 0) {
        return std::make_shared<Note>(heard, text, delay);
    }
};

TEST_F(Actions, ABodyInATriggerRunsTheActionsInOrderWithTheirDelays) {
    AddVolume<CollisionHandler>([&](CollisionHandler& handler) {
        // The delayed action is added first, to show that it doesn't hold up those behind it.
        for (const auto& action : {Noting("late", 0.3f), Noting("first"), Noting("second")})
            handler.Enter.ActionReferences.Add(action);
        handler.Enter.ActionReferences.Add<GameActionWinStar>().StarNumber = 3;
        handler.ProcessWithin = handler.ProcessExit = true;
        handler.RunInterval = 0.6f;
        handler.Within.ActionReferences.Add(Noting("within"));
        handler.Exit.ActionReferences.Add(Noting("exit"));
    });
    // A ball with another tag makes the whole pass first and must leave no line at all.
    Roll("Other");
    RunFor(3);
    EXPECT_TRUE(heard.empty());
    Roll();
    RunFor(3);
    // The ball is inside for 1.5 seconds. The late line comes 0.3 seconds after entry, and an
    // interval of 0.6 leaves room for two runs within, at 0.6 and 1.2, before the exit.
    EXPECT_EQ(heard, (Lines{"first", "second", "late", "within", "within", "exit"}));
    // Star n is bit n - 1, so star 3 alone reads as 0b100.
    EXPECT_EQ(TheLevel().StarsWon(), 0b100);
}

TEST_F(Actions, OnlyTheAfterUseRuleStopsAHandler) {
    using enum CollisionGate::DisableAfterUseType;
    for (const auto afterUse : {None, ThisComponent}) {
        heard.clear();
        auto& handler = AddVolume<CollisionHandler>([&](CollisionHandler& volume) {
            volume.DisableAfterUse = afterUse;
            volume.Enter.ActionReferences.Add(Noting("enter"));
        });
        // Switched off before the first ball, which must still be noticed: disabling the component
        // by hand doesn't stop the handler.
        handler.SetEnabled(false);
        for (int i = 0; i < 2; ++i) {
            Roll();
            RunFor(3);
            // Enabling it again must not revive a handler that its own rule has stopped, so with
            // ThisComponent the second ball adds nothing.
            handler.SetEnabled(true);
        }
        EXPECT_EQ(heard.size(), afterUse == None ? 2u : 1u);
        // Otherwise the volume of this round would also hear the balls of the next one.
        handler.Owner().Destroy();
    }
}

TEST_F(Actions, OverlappingDelayedRunsEachActOnTheirOwnBody) {
    AddVolume<CollisionHandler>([](CollisionHandler& handler) {
        auto& destroy = handler.Enter.ActionReferences.Add<GameActionDestroyObject>();
        destroy.TargetType = Target::CollidingObject;
        // The first ball enters at 0.5 seconds and goes at 2.5, the second enters at 1.5 and goes
        // at 3.5. The checks at 3 and 4 seconds fall between and after these, so a run that forgot
        // its own body would be seen.
        destroy.Delay = 2;
    });
    const auto first = Roll();
    RunFor(1);
    const auto second = Roll();
    RunFor(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    RunFor(1);
    EXPECT_FALSE(second);
}

TEST_F(Actions, APickupPaysOnceAndOnlyWhileTheLevelRuns) {
    using enum CollisionGate::DisableAfterUseType;
    // Three pickups share one place and differ in how they disable themselves, so one ball tests
    // all three ways together.
    for (const auto afterUse : {ThisComponent, WholeObject, Colliders}) {
        AddVolume<CoinCollider>([&](CoinCollider& coin) { coin.DisableAfterUse = afterUse; });
    }
    LevelManager::Instance()->PauseLevel(false, 1);
    Roll();
    RunFor(3);
    EXPECT_EQ(ThePlayer().Coins(), 0);

    LevelManager::Instance()->ResumeLevel();
    for (int i = 0; i < 2; ++i) {
        Roll();
        RunFor(3);
    }
    // Each pickup pays one coin, and the second ball adds nothing, or this would be 6. It also
    // shows that the paused level didn't use the pickups up.
    EXPECT_EQ(ThePlayer().Coins(), 3);
    EXPECT_EQ(TheLevel().Coins(), 3);
}

TEST_F(Actions, ADestroyerTakesOnlyItsTagAndAGoalEndsTheLevel) {
    AddVolume<ObjectDestroyer>([](ObjectDestroyer&) {});
    AddVolume<WinLevelCollider>([](WinLevelCollider&) {});
    // Both volumes are in the same place. A ball enters after half a second, so one second is
    // enough for each to act, and the level isn't finished until the player's ball arrives.
    const auto obstacle = Roll("Obstacle");
    RunFor(1);
    const auto player = Roll();
    RunFor(1);
    EXPECT_FALSE(obstacle);
    EXPECT_TRUE(player);
    EXPECT_TRUE(LevelManager::Instance()->IsLevelFinished());
}

// Fills the three fields that condition and action records have in common, so one helper serves
// both kinds.
template <class Record>
Record Described(const char* className, const char* data, std::vector<ObjectReference> references = {}) {
    Record record;
    record.ClassName = className;
    record.Data = data;
    record.ObjectReferences = std::move(references);
    return record;
}

TEST_F(Actions, RecordsDescribeConditionsAndActionsByClassNameAndSettings) {
    SceneObject& gate = Build([](SceneObject&) {});
    Build([&](SceneObject& root) {
        auto& conditional = root.Add<ConditionalAction>();
        conditional.ConditionReferences.Add(
            Described<GameConditionReference>("GameConditionPlayerCoins", R"({"_comparison": 3, "_value": 5})"));
        GameActionList& met = conditional.ActionReferencesConditionMet;
        // A record without a class name yields no action, and the records after it must still
        // work.
        met.Add(Described<GameActionReference>("", ""));
        met.Add(Described<GameActionReference>("GameActionWinStar", R"({"_starNumber": 3})"));
        met.Add(Described<GameActionReference>("GameActionDestroyObject", R"({"_targetType": 1, "_delay": 1})",
                                               {Ref<Object>(gate)}));
    });
    // `gate` is a plain reference and can't be used once the object is destroyed, whereas a Ref
    // then reads as empty.
    const Ref<SceneObject> watched = gate;
    RunFor(2);
    EXPECT_EQ(TheLevel().StarsWon(), 0);
    ThePlayer().AddCoins(5);
    // The star has no delay and is won by now, while the destruction waits a full second. Half a
    // second is before it, and the further second below is past it.
    RunFor(0.5f);
    EXPECT_EQ(TheLevel().StarsWon(), 0b100);
    EXPECT_TRUE(watched);
    RunFor(1);
    EXPECT_FALSE(watched);
}

TEST_F(Actions, ObjectReferencesOfTheWrongLengthAreIgnoredAndOfTheWrongKindReadAsNone) {
    const Ref<SceneObject> object = Build([](SceneObject&) {});
    GameActionSwapObjects swap;
    swap.SwitchFrom = object;
    // The action has two references and the list has one entry, so nothing is taken from it and
    // the old value remains.
    GameActionReference::SetReferencesFromContainer(swap, {Ref<Object>()});
    EXPECT_TRUE(swap.SwitchFrom);
    // The length is right now, but the first entry is a template where an object is expected. That
    // slot is emptied, and the second one is still filled.
    GameActionReference::SetReferencesFromContainer(swap, {Template{}, Ref<Object>(object)});
    EXPECT_FALSE(swap.SwitchFrom);
    EXPECT_EQ(std::get<Ref<Object>>(GameActionReference::GetReferencesForContainer(swap).at(1)).Get(), object.Get());
}

TEST_F(Actions, ConditionsSwitchObjectsWhenTheirAnswerChanges) {
    const SceneObject& object = Build([&](SceneObject& root) {
        auto& watch = root.Add<ConditionalAction>();
        auto& rich = watch.ConditionReferences.Add<GameConditionPlayerCoins>();
        rich.Comparison = ComparisonType::GreaterThanOrEqual;
        rich.Value = 10;
        watch.ConditionReferences.Add<GameConditionLevelUnlocked>();
        // Without a target the action works on its own object. The component therefore has to go
        // on checking while that object is inactive, or it could never switch it on again.
        watch.ActionReferencesConditionMet.Add<GameActionEnableObject>();
        watch.ActionReferencesConditionMet.Add(Noting("met"));
        watch.ActionReferencesConditionNotMet.Add<GameActionDisableObject>();
        watch.ActionReferencesConditionNotMet.Add(Noting("not met"));
    });
    // 5 gives a first answer, 10 changes it, 11 leaves it as it is and 0 changes it back. Four
    // values thus make three notes.
    for (const int coins : {5, 10, 11, 0}) {
        ThePlayer().SetCoins(coins);
        Step(2);
        EXPECT_EQ(object.ActiveSelf(), coins >= 10);
    }
    EXPECT_EQ(heard, (Lines{"not met", "met", "not met"}));
}

TEST_F(Actions, ItemActionsAndConditionsUseTheirContext) {
    // Returns the subject by reference, so it can wrap the result of Add and the setting that
    // follows still reaches the stored action, not a copy.
    const auto second = [](auto& subject) -> auto& {
        subject.Context = GameItemContext::ByNumber(2);
        return subject;
    };
    GameConditionGameItemUnlocked unlocked;
    GameConditionGameItemPlayerHasCoinsToUnlock affordable;
    GameConditionGameItemMatchesGameItem isSelected;
    GameConditionGameItemCounterAmountBest best;
    best.Counter = "Score";
    best.Comparison = ComparisonType::Equal;
    best.IntAmount = 6;
    GameCondition* conditions[] = {&second(unlocked), &second(affordable), &second(isSelected), &second(best)};
    for (GameCondition* condition : conditions) EXPECT_FALSE(condition->Evaluate());

    Game().Characters().SetSelected(2);
    Build([&](SceneObject& object) {
        auto& run = object.Add<RunGameActions>();
        run.AutomaticallyRun = RunGameActions::RunType::WhenEnabled;
        run.ActionReferences.Add<GameActionChangePlayerCoins>().Amount = 10;
        second(run.ActionReferences.Add<GameActionGameItemUnlock>());
        auto& change = second(run.ActionReferences.Add<GameActionGameItemChangeCounterAmount>());
        change.Counter = "Score";
        change.IntAmount = 6;
        // No amount is given, so the score is set to 0 after it has reached 6. The best amount
        // must keep the 6, while the current score reads 0 at the end.
        second(run.ActionReferences.Add<GameActionGameItemSetCounterAmount>()).Counter = "Score";
    });
    for (GameCondition* condition : conditions) EXPECT_TRUE(condition->Evaluate());
    EXPECT_EQ(Game().Characters().Selected()->Score(), 0);
}

TEST_F(Actions, AMissingTargetIsNamedInAWarning) {
    Build([](SceneObject& object) {
        auto& run = object.Add<RunGameActions>();
        run.AutomaticallyRun = RunGameActions::RunType::OnStart;
        // Asks for a specified target and gives none. The action has to name itself and its object
        // in the log and do nothing else.
        run.ActionReferences.Add<GameActionEnableObject>().TargetType = Target::Specified;
    });
    EXPECT_TRUE(HasLogged("No Target is specified for the action GameActionEnableObject on Object"));
}

TEST_F(Actions, AStoredTargetTypeOfNoMemberNamesNoObject) {
    AddVolume<CollisionHandler>([](CollisionHandler& handler) {
        // Stored settings hold plain numbers, so a value outside the enumeration can turn up and
        // must not fall back to some object.
        handler.Enter.ActionReferences.Add<GameActionDisableObject>().TargetType = static_cast<Target>(3);
    });
    const auto ball = Roll();
    // The ball is inside from 0.5 to 2 seconds, so by now the action has run, and a wrong choice
    // of target would have switched the ball off.
    RunFor(1.5f);
    EXPECT_TRUE(ball->ActiveSelf());
    EXPECT_TRUE(HasLogged("No Target is specified for the action GameActionDisableObject on Object"));
}

}  // namespace

}  // namespace tarnhill::Vantrel
