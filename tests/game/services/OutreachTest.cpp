/*
 * Plays through the features that reach beyond the game itself: sending feedback, fetching
 * promotion pictures, opening links and asking for a rating. Tests that need chosen replies call
 * UseServer before launching, while the others run against the bundled server. Most launch through
 * Restart, which also waits for the downloads. Results are read from the requests received, the
 * preferences and data files, the links the device opened, its alert and the analytics events.
 */
#include <algorithm>

#include "content/services/FeedbackForm.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/services/feedback/FeedbackScript.h"
#include "game/services/promotion/DynamicAlsoPlay.h"
#include "game/services/promotion/MoreGames.h"
#include "game/services/promotion/QelWispcaching.h"
#include "game/services/rating/RateUs.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "playtest/BootedTest.h"
#include "playtest/ScriptedPlayer.h"

namespace tarnhill {
namespace {

using Lines = std::vector<std::string>;

/// Feedback, cross-promotion, push messages and rating.
class OutreachTest : public BootedTest {
protected:
    // A test that has to act between the launch and the end of its requests calls the two steps
    // itself.
    void Restart() {
        StartServices();
        Settle();
    }

    // Builds the form straight into a new scene object, without a way through the menus. The two
    // steps give its components time to start before anything is tapped. The result belongs to the
    // scene.
    FeedbackScript& OpenForm() {
        SceneObject& panel = AddFeedbackForm(SceneObject::Create("Screen"));
        panel.SetActive(true);
        Step(2);
        return panel.Require<FeedbackScript>();
    }

    LoopbackServer server;
    ScriptedPlayer player{*this};
};

TEST_F(OutreachTest, FeedbackIsPostedAndSucceedsOnlyOnceAccepted) {
    UseServer(server);
    server.Serve("/feedback/submit", {"", 500});
    Restart();
    FeedbackScript& form = OpenForm();
    player.Tap("FeedbackText");
    // Blanks alone do not count as feedback, yet they stay in the field and are sent with what is
    // typed after them.
    player.Type("  ");
    EXPECT_FALSE(form.submitButton->interactable);
    player.Type("é&=+");
    player.Tap("AgeGroup");
    player.Tap("ABOVE 21");
    player.Tap("FeedbackSubmit");
    player.Expect("NOT SENT");
    player.Tap("OK");
    // A refused post leaves the form open with its text, so the second attempt below needs no
    // typing.
    EXPECT_EQ(form.feedbackText->GetText(), "  é&=+");

    server.Serve("/feedback/submit", {"thanks"});
    player.Tap("FeedbackSubmit");
    player.Expect("SUCCESS");
    EXPECT_FALSE(form.Owner().ActiveSelf());
    const LoopbackServer::Request post = server.Requests().back();
    EXPECT_EQ(post.method, "POST");
    // A blank may be encoded as "+" or as "%20", and the replacement accepts both. A typed plus
    // arrives as "%2B" and is not touched by it. The "é" is sent as its two UTF-8 bytes, C3 and
    // A9, and the gender goes out as X, since none was chosen.
    EXPECT_EQ(ReplaceAll(post.body, "+", "%20"),
              "game_id=lumo_android&feedback=%20%20%C3%A9%26%3D%2B&age_group=Above21&gender=X&v=1.6&device=Linux%20PC");
    EXPECT_EQ(TakeAnalytics().back(), "feedback submit=tap source=rate_us_popup");
}

TEST_F(OutreachTest, TheBundledServerKeepsFeedbackAndOfflineTheTextStays) {
    Restart();
    FeedbackScript& form = OpenForm();
    form.feedbackText->SetText("Nice");
    // The first attempt fails for want of a network, and "OK" dismisses the message. The second
    // sends the same text, and the "&" after "Nice" in the stored line shows that nothing was
    // appended to it.
    Device::Info().hasNetwork = false;
    player.Tap("FeedbackSubmit");
    player.Tap("OK");
    Device::Info().hasNetwork = true;
    player.Tap("FeedbackSubmit");
    player.Expect("SUCCESS");
    EXPECT_TRUE(Contains(Files::Read(Files::DataPath("feedback.txt")).value_or(""), "feedback=Nice&"));
}

TEST_F(OutreachTest, PicturesAreFetchedOnlyWhenTheirAddressChanges) {
    UseServer(server);
    Restart();
    EXPECT_EQ(Prefs::GetInt("wispCount"), 6);
    EXPECT_EQ(Prefs::GetString("wisp_type0"), "harbour_pilot");
    EXPECT_TRUE(Files::Exists(Files::DataPath("wispImg_5.wisp")));

    // The server's list of requests goes on growing, so the new ones are counted from here.
    const std::size_t earlier = server.Requests().size();
    server.Serve("/new.png", {Bitmap(8, 8).EncodePng()});
    // The keys count from 1, the slots from 0. Entry 1 has the address that slot 0 was filled
    // from, so neither its picture nor its new campaign is taken. Entry 2 is no web address, and
    // slot 1 keeps "sky_freight". Entry 3 alone causes a request, which makes the total `earlier +
    // 1`.
    QelGameConstants::Ingame_multi_promo = R"({"1": {"image_url": "/promo/harbour_pilot.png", "campaign": "renamed"},
        "2": {"image_url": "file:///etc/hostname", "campaign": "local"}, "3": {"image_url": "/new.png", "campaign": "new"}})";
    QelWispcaching::wisp->CheckForWisp();
    Settle();
    EXPECT_EQ(server.Requests().size(), earlier + 1);
    EXPECT_EQ((Lines{Prefs::GetString("wisp_type0"), Prefs::GetString("wisp_type1"), Prefs::GetString("wisp_type2")}),
              (Lines{"harbour_pilot", "sky_freight", "new"}));
    EXPECT_EQ(Prefs::GetInt("wispCount"), 3);
}

TEST_F(OutreachTest, TheOlderCacheTakesItsSlotsFromTheInitData) {
    UseServer(server);
    server.Serve("/remote_config.json", {"", 404});
    server.Serve("/promo/tiny_rails.png", {"", 404});
    StartServices();
    // Started before settling, so that the wait covers this cache's downloads as well.
    Start<DynamicAlsoPlayOld>();
    Settle();
    // The third slot belongs to tiny_rails, whose picture is answered with 404; the other five
    // load regardless.
    EXPECT_EQ(*DynamicAlsoPlayOld::AlsoPlay_Loaded, (std::array{true, true, false, true, true, true}));
    EXPECT_TRUE(Prefs::HasKey("also_play_click_url_6"));
    EXPECT_FALSE(Prefs::HasKey("also_play_campaign_6"));
}

TEST_F(OutreachTest, MoreGamesSkipsAMissingPictureAndOpensOnlyWebAddresses) {
    Restart();
    // The files are changed after the launch has stored its own and before the menu opens and
    // shows them.
    Files::Remove(Files::DataPath("alsoPlayImg_1.alsoplay"));
    Files::Write(Files::DataPath("alsoPlayImg_2.alsoplay"), Bitmap(8, 8).EncodePng());
    Prefs::SetString("also_play_click_url_2", "file:///bin/sh");
    player.Open("MoreGames_Menu");
    const auto& views = Scenes::FindComponent<MoreGamesManager>()->alsoPlayImg;
    // Slot 2 now has an address that is not for the web, so this tap opens nothing. The link and
    // the analytics event below both come from slot 3.
    player.Tap("Promotion2");
    player.Tap("Promotion3");
    EXPECT_TRUE(views[0]->texture);
    EXPECT_EQ(views[1]->texture->Width(), 8);
    EXPECT_EQ(Device::Info().openedLinks, Lines{"https://store.example/games/tiny-rails"});
    EXPECT_EQ(TakeAnalytics().back(),
              "also_play_homescreen image_url=tiny_rails slot=3 session=1 days_since_install=1 campaign_id=tiny_rails "
              "chapter_name=tarnhill current_level_played=1");
}

TEST_F(OutreachTest, ATappedNotificationOpensOneWebAddressALaunch) {
    Restart();
    const auto receive = [](const char* address, bool tapped) {
        Online::Push().messageReceived.Raise({{{"open_url", address}}, tapped});
    };
    receive("https://a.example", false);
    // Neither an empty address nor a file address uses up the one opening of the launch, since the
    // fourth message still opens its link. The fifth comes too late.
    receive("", true);
    receive("file:///bin/sh", true);
    receive("https://b.example", true);
    receive("https://c.example", true);
    EXPECT_EQ(Device::Info().openedLinks, Lines{"https://b.example"});

    // Stands for a notification that started the game. Opening is allowed again after the restart,
    // and the list of links begins anew.
    options.notification = R"({"title": "News", "open_url": "https://d.example"})";
    Restart();
    EXPECT_EQ(Device::Info().openedLinks, Lines{"https://d.example"});
    EXPECT_TRUE(HasLogged("Registration Recieved"));
    EXPECT_FALSE(HasLogged("local-device"));
}

TEST_F(OutreachTest, AStartOfflineHidesTheRateButtonForGood) {
    // The order matters, since what is stored carries over from one pass to the next: the third
    // launch is online again, but the button stays hidden because of the second.
    for (const auto& [offline, shown] : {std::pair{false, true}, {true, false}, {false, false}}) {
        options.engine.offline = offline;
        StartServices();
        const auto& screen = Start<DynamicRateUs>([](DynamicRateUs& rateUs) {
            rateUs.rateUsButton = rateUs.Owner().AddChild("Rate");
            rateUs.rateUsButton->Add<RateUsButton>();
        });
        EXPECT_EQ(screen.rateUsButton->ActiveSelf(), shown);
    }
}

TEST_F(OutreachTest, TheRatingPromptWaitsAnHourAndThenADay) {
    StartServices();
    // The hours add up, so the checks fall at 0, 2, 4 and 28 hours. The prompt at 2 starts the
    // longer wait: at 4 only two hours have passed since, at 28 there are 26.
    for (const auto& [hours, due] : {std::pair{0, false}, {2, true}, {2, false}, {24, true}}) {
        Calendar::Set(Calendar::UtcNow() + TimeSpan::FromHours(hours));
        GameConstants::ShowRateUsPopUp();
        ASSERT_EQ(Device::CurrentAlert() != nullptr, due);
        // Closes the alert, which the next pass would otherwise mistake for a new one.
        if (due) player.Tap("Later");
    }
}

}  // namespace
}  // namespace tarnhill
