/*
 * Plays the garage through its buttons and checks what ends up on the turntable, in the coin
 * balance and in the stored unlocks. SetUp brings each test to the home menu, not into the garage,
 * so coins or a selected car can be put in place before the screen is built. Calling OpenMenu
 * again halfway through a test relaunches the game and shows what has been kept. Prices are probed
 * with one coin too few and then with enough.
 */
#include <set>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/garage/GarageFixture.h"
#include "game/garage/deals/NewCarUnlocked.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {
namespace {

// The car names its own paint by an index into the body's materials. There must be a car already,
// as nothing here checks for one.
Color PaintOfCar() { return Cars::instance->body->materials[Cars::instance->myMaterialNumInOrder]->color; }

// Colours are compared as points, without their alpha: a red of 0.995 still matches {1, 0, 0}, one
// of 0.98 doesn't.
bool Alike(Color a, Color b) { return Distance(Vec3{a.r, a.g, a.b}, Vec3{b.r, b.g, b.b}) < 0.01f; }

class GarageTest : public GarageFixture {
protected:
    void SetUp() override { OpenMenu(); }
};

TEST_F(GarageTest, NextLeadsThroughEveryCarOfEveryCategoryAndBackToTheFirst) {
    EnterGarage();
    const std::size_t cars = CarDynamicData::carDynamicData->DynamicCars.size();
    std::set<std::string> seen;
    // One step per car in the catalogue makes exactly one round. A car shown twice would leave the
    // set smaller than the catalogue.
    for (std::size_t step = 0; step < cars; ++step) {
        // The turntable is empty between two cars, so the shown car may be read only once there is
        // a name.
        ASSERT_TRUE(RunUntil([] { return !CarOnShow().empty(); }));
        const BaseGarage::Car car = BaseGarage::ShownCar().value();
        EXPECT_EQ(CarOnShow(), car._CarName);
        player.Expect(car.DisplayName());
        RunFor(1);
        EXPECT_NEAR(BaseGarage::_inst->CurrentVisibleCar()->Position().y, BaseGarage::kSpawnHeight, 0.1f)
            << car._CarName;
        seen.insert(car._CarName);
        player.Tap("NextCar");
    }
    EXPECT_EQ(seen.size(), cars);
    // The last tap on NextCar has gone past the end, so the default car must be back. One step
    // backwards from it then wraps to the last car.
    ExpectOnShow(Qel::DefaultCar);

    player.Tap("PreviousCar");
    ExpectOnShow("Pemberly_Bubble");
}

TEST_F(GarageTest, TheStripIsTappedAndDraggedWithoutTurningTheCar) {
    EnterGarage();
    player.Tap("SUV");
    ExpectOnShow("Highmoor_Trail");
    RunFor(1);
    // This drag runs along the strip, at a height of 0.18, and must leave the platform at exactly
    // 0. The one at 0.5 goes across the car and does turn it.
    player.Drag({0.5f, 0.18f}, {0.36f, 0.18f}, 1.5f);
    ExpectOnShow("Corvane_Swift");
    const SceneObject& platform = *Scenes::Find("Platform");
    EXPECT_FLOAT_EQ(platform.EulerAngles().y, 0);

    player.Drag({0.4f, 0.5f}, {0.6f, 0.5f});
    // DeltaAngle is signed, so an angle read as 330 counts as -30 and passes.
    EXPECT_LT(DeltaAngle(0, platform.EulerAngles().y), -20);
}

TEST_F(GarageTest, ACarIsBoughtPaintedDrivenAndKept) {
    // One coin short of the price of 800: the refusal must change neither the car nor the balance.
    SetCoins(799);
    EnterGarage();
    Taps({"NextCar", "BuyWithCoins", "Later"});
    EXPECT_FALSE(Qel::CarUnlocked("Fenwick_Pip"));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 799);

    SetCoins(800);
    // Throws away the events so far, so that those taken below belong to this purchase.
    TakeAnalytics();
    Taps({"BuyWithCoins"});
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(Qel::CoinsSpentOnCars, 800);
    EXPECT_EQ(TakeEvents("spend_virtual_currency"),
              std::vector<std::string>{"spend_virtual_currency item_name=cars_Fenwick_Pip virtual_currency_name=coins "
                                       "coins=800 coin_source=BOUGHT chapter_name=tarnhill current_level_played=0"});

    const Color chosen = BaseGarage::ShownCar()->_PalleteColor_2;
    player.Tap("Paint");
    WatchVideo("Colour2");
    EXPECT_TRUE(Alike(PaintOfCar(), chosen));
    Taps({"PaintDone", "Drive"});
    player.WaitFor("Level_1");
    GetIntoCar(player);
    EXPECT_EQ(Cars::instance->carName, "Fenwick_Pip");
    EXPECT_TRUE(Alike(PaintOfCar(), chosen));

    // From here on the car, its colour and the unlocks have to come through a relaunch.
    OpenMenu();
    EnterGarage();
    EXPECT_EQ(CarOnShow(), "Fenwick_Pip");
    EXPECT_TRUE(Alike(PaintOfCar(), chosen));
    EXPECT_TRUE(Qel::ColorUnlocked("Fenwick_Pip", 2));
    player.Expect("Driving");
}

TEST_F(GarageTest, OnlyWholeVideosCountAndTheLastUnlocksTheCar) {
    EnterGarage();
    // A video closed early leaves the count at 2. Two whole ones then take it to 1 and to the
    // unlocked car.
    Taps({"NextCar", "WatchVideo", "CloseAdvert"});
    player.Expect("Videos: 2");
    WatchVideo("WatchVideo");
    player.Expect("Videos: 1");
    EXPECT_FALSE(Qel::CarUnlocked("Fenwick_Pip"));
    WatchVideo("WatchVideo");
    EXPECT_TRUE(Qel::CarUnlocked("Fenwick_Pip"));
    EXPECT_FALSE(ScreenReader::Shows("Locked"));
    // The list has a single entry, so neither the closed video nor the first whole one may raise
    // this event; the one that unlocks reports the total of 2.
    EXPECT_EQ(TakeEvents("car_unlockby_watchvideo_cumulative"),
              std::vector<std::string>{"car_unlockby_watchvideo_cumulative car_name=Fenwick_Pip car_no=2 video_count=2 "
                                       "car_category=HATCHBACK"});
}

TEST_F(GarageTest, TheFourthColourOpensTheSliderAndItsVideosCountForTheCar) {
    EnterGarage();
    Taps({"NextCar", "Paint"});
    WatchVideo("Colour4");
    EXPECT_FALSE(Qel::ColorUnlocked("Fenwick_Pip", 4));
    // The colour's second video is also the second for the car, which needs two, so the car is
    // unlocked from the paint panel.
    WatchVideo("Colour4");
    EXPECT_TRUE(Qel::CarUnlocked("Fenwick_Pip"));
    // With the colour unlocked, the same button opens the slider instead of a video.
    Taps({"Colour4", "ColourField"});
    EXPECT_GT(PaintOfCar().b, 0.9f);
    EXPECT_LT(PaintOfCar().r, 0.1f);
}

TEST_F(GarageTest, TheColourSliderIsPaidForAtEachVisit) {
    SetCoins(60000);
    EnterGarage();
    Taps({"Paint", "AnyColour"});
    EXPECT_TRUE(Alike(PaintOfCar(), {1, 0, 0}));
    OpenMenu();
    EnterGarage();
    Taps({"Paint", "AnyColour"});
    // Two visits together cost 50000 of the 60000; a slider that stayed paid for would leave more.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 10000);
}

TEST_F(GarageTest, BackClosesOneThingAtATimeAndTheMenuDoesNotReopenTheGarage) {
    EnterGarage();
    Taps({"Paint", "AnyColour"});
    // The first step back closes the slider and leaves the paint panel, the second closes that and
    // leaves the strip of categories.
    for (const char* stillThere : {"Any colour", "HATCHBACK"}) {
        player.Back();
        RunFor(0.5f);
        player.Expect(stillThere);
    }
    player.Back();
    player.WaitFor("Tarnhill_Menu");
    RunFor(1);
    EXPECT_FALSE(BaseGarage::_inst);
}

TEST_F(GarageTest, DrivingDoesNotGetRoundALockedMode) {
    for (const auto& [tab, section] : {std::pair{"FreeDriveTab", "FreeDrive_Menu"}, {"ExtremeTab", "Extreme_Menu"}}) {
        Taps({tab});
        player.Open("Garage");
        // Drive has to end in the menu of the section that the garage was opened from, not in a
        // level.
        player.Tap("Drive");
        player.WaitFor(section);
    }
}

TEST_F(GarageTest, AnUnknownSelectedCarGivesWayToTheDefault) {
    Qel::CurrentCar = "Scrapped";
    EnterGarage();
    EXPECT_EQ(CarOnShow(), Qel::DefaultCar);
    // The default is also written back, so that later readers of the selection find a car that
    // exists.
    EXPECT_EQ(*Qel::CurrentCar, Qel::DefaultCar);
}

TEST_F(GarageTest, TheNewCarOfferChargesOnceAndLeadsTheGarageToItsCategory) {
    SetCoins(1250);
    OpenInterimScreen(player, 2, 3, 0);
    Taps({"NewCar"});
    player.Expect("Unlock this car with 1200 coins.");
    NewCarUnlocked& offer = *NewCarUnlocked::instance;
    SetCoins(1199);
    // Called directly, past the button, with one coin less than the price of 1200.
    offer.DriveNow();
    EXPECT_FALSE(Qel::CarUnlocked("Aldous_Meridian"));

    SetCoins(3000);
    Taps({"UnlockCar"});
    // A second call after the purchase mustn't charge again: 3000 less 1200 once is 1800.
    offer.DriveNow();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 1800);
    player.Back();
    player.Expect("Excellent!");
    player.Open("Garage");
    RunFor(2);
    EXPECT_EQ(CarOnShow(), "Aldous_Meridian");
    EXPECT_FALSE(Qel::CarUnlockBlip);
    player.Expect("Drive");
}

}  // namespace
}  // namespace tarnhill
