/*
 * Covers the services that the rest of the framework leans on: the game manager with its volumes,
 * resources and scenes, one-time flags, the message bus and its log, and distance-weighted
 * drawing. Most tests go through the GameManager singleton and the stored preferences, using
 * Restart to see what outlives a launch. Messages are queued first and delivered later, so a test
 * steps the engine or processes the queue before it looks at the effect. The bus and the weighted
 * items are also tried as plain objects of their own.
 */
#include <map>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "framework/FrameworkTest.h"
#include "framework/core/DistanceWeightedItems.h"
#include "framework/core/messages/MessageLog.h"
#include "framework/core/messages/RunOnMessage.h"
#include "framework/core/messages/SystemMessages.h"
#include "framework/core/preferences/PreferencesFactory.h"
#include "framework/ui/buttons/SceneInput.h"
#include "framework/ui/effects/AudioComponents.h"

namespace tarnhill::Vantrel {

namespace {

using Services = FrameworkTest;

TEST_F(Services, LaunchesAndVolumesAreKeptAndALaterManagerRemovesItself) {
    Game().SetEffectAudioVolume(0.25f);
    Restart();
    const Ref<GameManager> first = GameManager::Instance();
    const Ref<SceneObject> copy = Instantiate({"Copy", [](SceneObject& object) { object.Add<GameManager>(); }});
    GetEngine().SetPaused(true);  // The copy, which was never set up, must not save.
    GetEngine().SetPaused(false);
    // The fixture's launch and the restart make two. A third would mean that the copy had counted
    // itself as a launch.
    EXPECT_EQ(Prefs::GetInt("TimesGamePlayed"), 2);
    Step();

    EXPECT_FALSE(copy);
    EXPECT_EQ(GameManager::Instance().Get(), first.Get());
    EXPECT_EQ(Game().EffectAudioVolume(), 0.25f);
}

TEST_F(Services, AVolumeChangeReachesItsFollowersAndEffectsNeverWait) {
    auto& source = Build([](SceneObject& object) {
                       object.Add<AudioSource>();
                       object.Add<CopyBackgroundVolume>().Multiplier = 0.5f;
                   }).Require<AudioSource>();
    EXPECT_EQ(source.volume, 0.5f);
    Listen<BackgroundVolumeChangedMessage>();
    Game().SetBackGroundAudioVolume(0.5f);
    // Setting the same volume again must not send a second message, which is why one line is
    // expected below. The follower's volume is the background volume times its multiplier: 1 × 0.5
    // at first, then 0.5 × 0.5 = 0.25.
    Game().SetBackGroundAudioVolume(0.5f);
    Step();
    EXPECT_EQ(source.volume, 0.25f);
    EXPECT_EQ(heard, Lines{"BackgroundVolumeChangedMessage: BackgroundVolumeChangedMessage Old: 1, New: 0.5"});

    const auto clip = std::make_shared<AudioClip>("Beep", 0.2f, [](std::vector<float>&) {});
    Game().PlayEffect(clip);
    // The first source is still busy with the 0.2 second clip, so a second one is needed. After a
    // second both are idle and the third effect reuses one, leaving two.
    Game().PlayEffect(clip);
    RunFor(1);
    Game().PlayEffect(clip);
    EXPECT_EQ(Game().EffectAudioSources.size(), 2u);
}

TEST_F(Services, ResourcesAndScenesFollowTheIdentifierBase) {
    // With no identifier base and the plain fallbacks switched off there is nowhere to look. Once
    // a base is set, its folder comes before the plain path and the default one.
    EXPECT_EQ(GameManager::ResourcePaths("A", false), Lines{});
    Game().IdentifierBase = "Lite";
    EXPECT_EQ(GameManager::ResourcePaths("A"), (Lines{"Lite/A", "A", "Default/A"}));

    int loads = 0;
    // Registered under the prefixed name alone, so the load of "Menu" counts only if the base is
    // put in front. Reloading the active scene gives the second load.
    Scenes::Register("Lite-Menu", [&](Scene&) { ++loads; });
    GameManager::LoadSceneWithTransitions("Menu");
    Step();
    GameManager::ReloadActiveScene();
    Step();
    EXPECT_EQ(loads, 2);
}

TEST_F(Services, EachNamedButtonLoadsTheSceneAsItGoesDownWhateverIsHeld) {
    InputFeed::SetDevelopmentMode(true);
    int loads = 0;
    const auto addLoader = [](SceneObject& object) {
        auto& loader = object.Add<OnButtonLoadScene>();
        loader.ButtonNames = {"Horizontal", "Jump"};
        loader.SceneName = "Next";
    };
    Scenes::Register("Next", [&](Scene& scene) {
        ++loads;
        // Every load brings a fresh loader while Left is still down. If it reacted to a held
        // button rather than to the press, the scene would reload on each step and the count would
        // pass 1.
        addLoader(scene.Add("Loader"));
    });
    Build(addLoader);
    InputFeed::SetKey(Key::Left, true);
    Step(3);
    EXPECT_EQ(loads, 1);
    InputFeed::SetKey(Key::Space, true);
    Step(3);
    EXPECT_EQ(loads, 2);
}

TEST_F(Services, AFlagIsGrantedOnceAndOnlyAfterItsPrerequisite) {
    // The refused attempt must leave no trace, or the flag would count as already granted once
    // "First" is set.
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("Second", "First"));
    EXPECT_FALSE(Prefs::HasKey("Second"));
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("First"));
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("Second", "First"));
    Restart();
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("Second", "First"));
}

TEST_F(Services, TheBusDropsUnheardMessagesAndDeliversTheRestInOrder) {
    Messenger bus;
    std::string calls;
    const auto add = [&](const Object* owner, char name, bool handles) {
        bus.AddListener<DummyMessage>(owner, [&, name, handles](const DummyMessage&) {
            calls += name;
            // Queued from inside a handler. In the first round nobody listens for UpdateMessage
            // and it is dropped; in the second it is delivered within the same ProcessQueue call.
            bus.QueueMessage(UpdateMessage());
            return handles;
        });
    };
    EXPECT_FALSE(bus.QueueMessage(DummyMessage()));
    Object first;
    auto second = std::make_unique<Object>();
    add(&first, 'a', false);
    add(second.get(), 'b', true);
    add(&first, 'c', false);

    DummyMessage toFirst;
    toFirst.SendMode = BaseMessage::SendModeType::SendToFirst;
    EXPECT_TRUE(bus.QueueMessage(toFirst));
    EXPECT_EQ(calls, "");
    bus.ProcessQueue();
    // 'a' declines the message and 'b' handles it, so a message meant for the first handler stops
    // there and never reaches 'c'.
    EXPECT_EQ(std::exchange(calls, ""), "ab");

    second.reset();
    // Takes away one listener of this owner, the earlier 'a'. 'b' went with its destroyed owner,
    // so 'c' remains, and the 'u' of the message it queues follows.
    bus.RemoveListener<DummyMessage>(&first);
    bus.AddListener<UpdateMessage>(nullptr, [&](const UpdateMessage&) { return !(calls += 'u').empty(); });
    bus.QueueMessage(toFirst);
    bus.ProcessQueue();
    EXPECT_EQ(calls, "cu");
}

TEST_F(Services, AComponentHearsMessagesOnlyWithinItsSubscription) {
    struct Ear : RunOnMessage<DummyMessage> {
        using RunOnMessage::RunOnMessage;
        bool RunMethod(const DummyMessage&) override { return ++count; }
        int count = 0;
    };
    SceneObject& object = SceneObject::Create("Ears");
    Ear& whileEnabled = object.Add<Ear>();
    // The other ear keeps the default subscription and misses the message sent while the object is
    // inactive, hearing 2 of 3. This one stays subscribed from creation to destruction and hears
    // all three.
    Ear& always = object.Add<Ear>(SubscribeTypeOptions::CreateDestroy);
    for (const bool active : {true, false, true}) {
        object.SetActive(active);
        GameManager::SafeTriggerMessage(DummyMessage());
    }
    EXPECT_EQ(whileEnabled.count, 2);
    EXPECT_EQ(always.count, 3);
}

TEST_F(Services, TheMessageLogCountsHandlersAndMessages) {
    const auto log = *(MessageLogHandler::MessageLog = MessageLog::Create());
    using enum LogEntryType;
    for (const LogEntryType type : {AddListener, AddListener, RemoveListener, Send})
        MessageLogHandler::AddLogEntry(type, "A");
    // Clearing leaves the statistics alone: two listeners added and one removed still give 1
    // handler, and the single send gives 1 message.
    log->Clear();
    EXPECT_EQ(log->Statistics["A"].HandlerCount, 1);
    EXPECT_EQ(log->Statistics["A"].MessageCount, 1);
}

TEST_F(Services, WeightsHoldFromTheirDistanceOn) {
    DistanceWeightedItems<char> items;
    EXPECT_FALSE(items.AddItem('X', {}));
    // The distances are given out of order on purpose. A weighs 10 from 0 and nothing from 100,
    // while B weighs 5 from 50 on.
    items.AddItem('A', {{100, 0}, {0, 10}});
    items.AddItem('B', {{50, 5}});
    items.PrepareForUse();
    EXPECT_EQ(items.GetDistanceTotalWeight(50), 15);
    // The total is known only at distances that were given: 10 + 5 at 50, and -1 at 51.
    EXPECT_EQ(items.GetDistanceTotalWeight(51), -1);

    for (const auto& [distance, expected] : std::map<int, std::string>{{-5, "A"}, {20, "A"}, {60, "AB"}, {150, "B"}}) {
        std::set<char> drawn;
        // At 60 B has 5 of 15 parts, so a hundred draws are all but certain to show both letters.
        // Below the first distance, at -5, the first weights apply.
        for (int i = 0; i < 100; ++i) drawn.insert(items.GetItemForDistance(distance));
        EXPECT_EQ(std::string(drawn.begin(), drawn.end()), expected) << distance;
    }
}

}  // namespace

}  // namespace tarnhill::Vantrel
