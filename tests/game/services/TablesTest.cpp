/*
 * Publishes altered copies of the car, avatar and level tables on a loopback server and checks
 * which of them the game takes over. SetUp launches once, so that the address settings point at
 * the server; a test then calls Publish, which puts a document at such an address, and Restart,
 * which launches again and waits for the downloads. The remaining tests look at the shipped
 * catalogue, the colour texts and the tool that rewrites the car table.
 */
#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/state/catalogue/CatalogueAuthoring.h"
#include "playtest/BootedTest.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;

// Parsed anew at each call, so a test may alter its copy freely. A table that does not parse has
// no value to take here.
Json BuiltIn(const std::string& table) { return *Json::Parse(Assets::Read("tables/" + table + ".json")); }

/// A built-in table with another version and one changed field.
std::string Edited(const std::string& table, float version, const char* entry, const char* field, Json value) {
    Json document = BuiltIn(table);
    // The entry is copied out, changed and put back, so its other fields keep their built-in
    // values and only the chosen one can decide the outcome.
    Json changed = document[entry];
    changed.Set(field, std::move(value));
    document.Set(entry, std::move(changed));
    document.Set("Version", version);
    return document.Dump();
}

class TablesTest : public BootedTest {
protected:
    void SetUp() override {
        UseServer(server);
        StartServices();
    }

    // Serve wants a path, so the server's own address is cut from the front of the setting. The
    // setting has to begin with that address, which is why UseServer comes before the launch in
    // SetUp.
    void Publish(const AddressSetting& address, std::string document) {
        server.Serve(address.Get().substr(server.Address().size()), {std::move(document)});
    }

    void Restart() {
        StartServices();
        Settle();
    }

    // Looks the catalogue up at each call, so that no test holds a reference across a Restart.
    static CarDynamicData& Cars() { return *CarDynamicData::carDynamicData; }

    LoopbackServer server;
};

TEST_F(TablesTest, NewerTablesReplaceTheBuiltInOnesAndLastOffline) {
    // The price is sent as the text "12.9" and read as 12, the fraction cut off. Entry "2" is
    // found at index 1, as the entries count from 1; the level rows below are asked for by the
    // level number itself.
    Publish(Q::CarsDynamicDataURL, Edited("cars", 900, "2", "CoinValue", "12.9"));
    Publish(Q::AvatarsDynamicDataURL, Edited("avatars", 900, "3", "Avatar_AdsValue", 77));
    Publish(Q::TarnhillLevelDataURL, Edited("lessons", 900, "50", "Star_3", 5));
    // A level table may name few levels and fields. It replaces the former one as a whole, so
    // level 20, which it lacks, reads 0.
    Publish(Q::ExtremeLevelDataURL, R"({"Version": 900, "2": {"Gift_Multiplier": 2.5}, "KeysReward": 3})");
    // The second pass has no network and has to find the same values in what the first one stored.
    for (const bool offline : {false, true}) {
        options.engine.offline = offline;
        Restart();
        EXPECT_EQ(Cars().DynamicCars[1]._CoinValue, 12);
        EXPECT_EQ(AvatarDynamicData::avatarDynamicData->DynamicAvatars[2]._AdsValue, 77);
        EXPECT_EQ(LevelTable::Row(GameMode::Tarnhill, 50).star3, 5);
        EXPECT_EQ(LevelTable::Row(GameMode::Extreme, 2).giftMultiplier, 2.5f);
        EXPECT_EQ(LevelTable::Row(GameMode::Extreme, 20).star3, 0);
        EXPECT_EQ(LevelTable::ExtremeKeysReward(), 3);
    }
}

TEST_F(TablesTest, AnEqualVersionReplacesALevelTableButNotACatalogue) {
    // Noted before anything is published, as the expected result is that these two do not change.
    const int price = Cars().DynamicCars[1]._CoinValue;
    const int extremeCoins = LevelTable::Row(GameMode::Extreme, 1).star1;
    Publish(Q::CarsDynamicDataURL, Edited("cars", Q::dynamicVersionDynamicCars, "2", "CoinValue", 1));
    Publish(Q::TarnhillLevelDataURL, Edited("lessons", Q::dynamicVersionTarnhill, "1", "Star_1", 1));
    // Version 0.5 is lower than the one in use, and a lower version is refused for level tables
    // too.
    Publish(Q::ExtremeLevelDataURL, Edited("extreme", 0.5f, "1", "Star_1", 1));
    Restart();
    EXPECT_EQ(Cars().DynamicCars[1]._CoinValue, price);
    EXPECT_EQ(LevelTable::Row(GameMode::Tarnhill, 1).star1, 1);
    EXPECT_EQ(LevelTable::Row(GameMode::Extreme, 1).star1, extremeCoins);
}

TEST_F(TablesTest, OneBadFieldRefusesTheWholeDocument) {
    // A name containing a path, a missing name, an overlong asset name and a colour with too few
    // digits.
    const std::pair<const char*, Json> flaws[] = {{"CarName", "../save.db"},
                                                  {"CarName", Json()},
                                                  {"CarAssetName", std::string(256, 'x')},
                                                  {"PalleteColor_4", "#12"}};
    Publish(Q::AvatarsDynamicDataURL, Edited("avatars", 900, "8", "AvatarName", "a/b"));
    Publish(Q::TarnhillLevelDataURL, Edited("lessons", 900, "50", "Rules", "many"));
    for (const auto& [field, value] : flaws) {
        // The flaw sits in the last of 38 cars, so 37 good ones come before it and none of them
        // may be taken over.
        Publish(Q::CarsDynamicDataURL, Edited("cars", 900, "38", field, value));
        Restart();
        // The version in use tells whether the document was accepted. The catalogue still counts
        // as loaded, with its full number of cars.
        EXPECT_LT(*Q::dynamicVersionDynamicCars, 900) << field;
        EXPECT_TRUE(*Q::isCarsDynamicDataLoaded);
        EXPECT_EQ(Cars().DynamicCars.size(), 38u);
    }
    EXPECT_LT(*Q::dynamicVersionDynamicAvatars, 900);
    EXPECT_LT(*Q::dynamicVersionTarnhill, 900);
}

TEST_F(TablesTest, TheCatalogueSortsStablyAndLeavesOutTheLastMember) {
    Json document;
    document.Set("Version", 900);
    int number = 0;
    // "C" and "B" share place 2, which tests that equal places keep the order of the document.
    // "Closing" has the lowest place and would sort first, but it stands last, where the shipped
    // tables have their "End" member, and is left out.
    for (const auto& [name, place, category] :
         {std::tuple{"C", 2, "BUS"}, {"A", 1, "bus"}, {"B", 2, "BUS"}, {"Closing", 0, "BUS"}}) {
        // Starts from a shipped car, so that the fields not set here are valid.
        Json car = BuiltIn("cars")["2"];
        car.Set("CarName", name), car.Set("CarNumbInGarage", place), car.Set("CarCategory", category),
            car.Set("CoinValue", 100);
        document.Set(std::to_string(++number), car);
    }
    Publish(Q::CarsDynamicDataURL, document.Dump());
    Restart();
    const auto names = [](const std::vector<_DynamicCarProperties>& cars) {
        std::string joined;
        for (const auto& car : cars) joined += car._CarName;
        return joined;
    };
    EXPECT_EQ(names(Cars().SortedDynamicCars), "ACB");
    // "A" is missing because its category is written "bus" and the comparison heeds case; a
    // category that is not recognised counts as SUV.
    EXPECT_EQ(names(Cars().SortedCategoryCars[static_cast<int>(VehicleCategory::BUS)]._SortedCarsList), "CB");
    EXPECT_EQ(Cars().GetCurrentCarCategory("A"), VehicleCategory::SUV);

    // The cars cost 100, and a balance of exactly 100 is not enough: it has to exceed the price.
    ScoreManager::SetCoinBalance(100);
    EXPECT_FALSE(Cars().CheckifCarIsUnlockablebyCoinBalance());
    ScoreManager::SetCoinBalance(101);
    EXPECT_TRUE(Cars().CheckifCarIsUnlockablebyCoinBalance());
}

TEST_F(TablesTest, TheShippedCatalogueCanBePlayedThrough) {
    for (const auto& category : Cars().SortedCategoryCars) {
        ASSERT_GE(category._SortedCarsList.size(), 2u) << category._categoryName;
        // The first car of a category has to come with the game, without a download.
        EXPECT_FALSE(category._SortedCarsList.front()._IsAssetBundle) << category._categoryName;
    }
    for (const _DynamicCarProperties& car : Cars().DynamicCars) {
        EXPECT_TRUE(car._CarName == Q::DefaultCar || (car._UnlockByCoin && car._CoinValue > 0)) << car._CarName;
        // Holds both ways: a car that is no asset bundle needs a template in the game, and a
        // bundled one must not have any.
        EXPECT_NE(static_cast<bool>(Resources::LoadTemplate(car.TemplatePath())), car._IsAssetBundle) << car._CarName;
    }
}

// Both prefixes are accepted. Two further digits give the opacity, 0x80 being 128 of 255; a single
// seventh digit is ignored, and a text that is no colour gives a clear one.
TEST(CatalogueFormatTest, ColourTexts) {
    EXPECT_EQ(CarDynamicData::hexToColor("0x00ff00"), Color::Hex(0x00FF00));
    EXPECT_EQ(CarDynamicData::hexToColor("#00FF0080"), Color::Hex(0x00FF00, 128.f / 255));
    EXPECT_EQ(CarDynamicData::hexToColor("#00FF008"), Color::Hex(0x00FF00));
    EXPECT_EQ(CarDynamicData::hexToColor("NULL"), kClear);
}

TEST(CatalogueFormatTest, TheAuthoringToolRewritesADocumentThatReadsBack) {
    CarData editor{.txtCD = Assets::Read("tables/cars.json")};
    editor.LoadValues();
    // Keeps the first two cars, which makes the expected document short: two numbered entries
    // between "Version" and "End".
    editor.cardata.resize(2);
    editor.cardata[1]._PalleteColor_1 = Color::Hex(0xFF8000);
    editor.cardata[1]._GarageCamMargin = 1.1f;
    editor.UpdateValues();
    const Json& written = editor.carDynamic_Data;
    EXPECT_EQ(written.Keys(), (std::vector<std::string>{"Version", "1", "2", "End"}));
    // Written in the forms the tables use: eight digits with the opacity last, two decimals, and
    // "False" as a text, which has to read back as false below.
    EXPECT_EQ(written["2"]["PalleteColor_1"].AsString(), "FF8000FF");
    EXPECT_EQ(written["2"]["GarageCamMargin"].AsString(), "1.10");
    EXPECT_EQ(written["2"]["UnlockByKeys"].AsString(), "False");

    CarData reader{.txtCD = written.Dump()};
    reader.LoadValues();
    // The second of two cars gets 2, so the index within a category counts from 1.
    EXPECT_EQ(reader.GetVehicleIndexinCategory(editor.cardata[1]._CarName), 2);
    EXPECT_FALSE(reader.cardata.at(1)._UnlockByKeys);
}

}  // namespace
}  // namespace tarnhill
