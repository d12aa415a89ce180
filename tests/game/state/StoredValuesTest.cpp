/*
 * Pins down the exact text and numbers under which arrays and settings are stored, so that data
 * saved by players stays readable. Values go in through StoredArray or the QelGameConstants
 * settings and are compared with what Prefs holds, or the other way round with hand-written
 * entries. Damaged or unknown entries must read as an empty array or a default, and some settings
 * derive their value from another one.
 */
#include <climits>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/state/QelGameConstants.h"
#include "game/state/StoredArray.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;
using Texts = std::vector<std::string>;
using StoredValuesTest = EngineTest;

template <class Element>
void ExpectEncoding(const std::vector<Element>& elements, const std::string& stored) {
    // A fatal failure here leaves this helper alone; the calling test goes on with its next
    // encoding.
    ASSERT_TRUE(StoredArray::Set("array", elements));
    EXPECT_EQ(Prefs::GetString("array"), stored);
    EXPECT_EQ(StoredArray::Get<Element>("array"), elements);
}

TEST_F(StoredValuesTest, ArraysKeepTheirPersistedEncodings) {
    ExpectEncoding<int>({1, 2}, "AQEAAAACAAAA");
    ExpectEncoding<int>({-1}, "Af////8=");
    // An empty array is still stored as some text, which keeps it apart from a missing key.
    ExpectEncoding<int>({}, "AQ==");
    ExpectEncoding<float>({0.5f}, "AAAAAD8=");
    ExpectEncoding<bool>({true, false, true}, "AgMAAAAF");
    ExpectEncoding<bool>({}, "AgAAAAA=");
    ExpectEncoding<bool>({false, false, false, false, false, false, false, false, true}, "AgkAAAAAAQ==");
    // The texts follow the bar without separators, so the lengths before it alone tell where each
    // ends. That is why a bar inside a text does no harm, and why no texts and one empty text
    // differ only before the bar.
    ExpectEncoding<std::string>({"ab", "c"}, "AwIB|abc");
    ExpectEncoding<std::string>({}, "Aw==|");
    ExpectEncoding<std::string>({""}, "AwA=|");
    // Lengths count UTF-16 units: one for the accent, two for the car.
    ExpectEncoding<std::string>({"é|", "🚗"}, "AwIC|é|🚗");
}

TEST_F(StoredValuesTest, DamagedArraysReadAsEmptyNotAsTheirDefault) {
    const auto expectRefused = []<class Element>(Element fallback, const char* stored, const char* error) {
        Prefs::SetString("k", stored);
        Texts lines;
        const Object listener;
        Log::OnMessage().Subscribe(&listener, [&](LogLevel, const std::string& line) { lines.push_back(line); });
        // A missing key would give three copies of `fallback`, so an empty result shows that
        // damage is not taken for absence.
        EXPECT_TRUE(StoredArray::Get("k", fallback, 3).empty()) << stored;
        EXPECT_EQ(lines, Texts{error}) << stored;
    };
    const char* corrupt = "Corrupt preference file for k";
    expectRefused(0, "AAAAAD8=", "k is not a Int32 array");
    expectRefused(0, "AQEA", corrupt);
    expectRefused(0.f, "not base 64!", corrupt);
    expectRefused(false, "Av///38B", corrupt);  // Claims two thousand million flags.
    expectRefused(false, "AQEAAAA=", "k is not a boolean array");
    // The lengths 2 and 1 of "ab" and "c" need exactly three units after the bar: no bar, two
    // units or four are all refused.
    for (const char* stored : {"AwIB", "AwIB|ab", "AwIB|abcd", "AwE=|🚗", "|"})
        expectRefused(std::string(), stored, corrupt);
    EXPECT_EQ(StoredArray::Get("missing", 7, 2), (std::vector{7, 7}));
}

TEST_F(StoredValuesTest, AnOverlongTextLeavesTheStoredArray) {
    EXPECT_TRUE(StoredArray::Set("k", Texts{std::string(255, 'x')}));
    // 255 units is the longest text accepted. One longer text refuses the whole array, including
    // the "a" that would fit.
    EXPECT_FALSE(StoredArray::Set("k", Texts{"a", std::string(256, 'x')}));
    EXPECT_EQ(StoredArray::Get<std::string>("k"), Texts{std::string(255, 'x')});
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(StoredValuesTest, SettingsKeepTheirPersistedForms) {
    Q::gameMode = GameMode::Open_World;
    Q::CurrentControlType = ControlType::TILTACCELEROMETER;
    Q::ABSOn = false;
    Q::SaveColor("paint", {1, 0.5f, 0, 1});
    Relaunch();
    EXPECT_EQ(Prefs::GetString("CurrentGameMode"), "Open_World");
    EXPECT_EQ(Prefs::GetInt("CurrentControl"), 2);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("ABSOn", -1), 0);
    EXPECT_EQ(Prefs::GetString("paint"), "1.000, 0.500, 0.000, 1.000");
    EXPECT_EQ(Q::GetSaveColor("paint"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(Q::GetSaveColor("missing"), kBlack);

    // Names must match exactly: case, a leading space or a number in place of the name all lead to
    // the default.
    for (const char* name : {"extreme", "1", "", " Extreme"}) {
        Prefs::SetString("CurrentGameMode", name);
        EXPECT_EQ(*Q::gameMode, GameMode::Tarnhill) << name;
    }
    Prefs::SetInt("ABSOn", 2);
    EXPECT_FALSE(Q::ABSOn);

    // A number of no member reads as the default; every member still reads as itself.
    for (int stored : {-1, 3, 1000, INT_MIN}) {
        Prefs::SetInt("CurrentControl", stored);
        // Control types end at 2 and driving types at 1, so 3 and 2 are the first numbers past
        // each end.
        Prefs::SetInt("CurrentDrivingType", stored == 3 ? 2 : stored);
        EXPECT_EQ(*Q::CurrentControlType, ControlType::STEERING) << stored;
        EXPECT_EQ(*Q::CurrentDrivingType, DrivingType::LEFTHAND) << stored;
    }
    Prefs::SetInt("CurrentDrivingType", 1);
    EXPECT_EQ(*Q::CurrentDrivingType, DrivingType::RIGHTHAND);
}

TEST_F(StoredValuesTest, SomeSettingsDependOnOthers) {
    Q::FreeDriveUnlockVideoCount = 30;
    EXPECT_EQ(*Q::FreeDriveUnlockVideoCounter, 30);
    // Until it is written, the counter reads as the count. The decrement stores 29, and from then
    // on a new count no longer moves it.
    --Q::FreeDriveUnlockVideoCounter;
    Q::FreeDriveUnlockVideoCount = 10;
    EXPECT_EQ(*Q::FreeDriveUnlockVideoCounter, 29);

    Q::isDoubleFine = true;
    EXPECT_EQ(*Q::RoadSignsCoinsPenalty, 40);
    EXPECT_EQ(*Q::PutSeatBeltCoinsPenalty, 20);

    Prefs::SetFloat("sensitivityVan", 7.8f);
    // Written while the default car is current, so it belongs to that car. The van has its own
    // stored 7.8, which reads as 7: the fraction is dropped, not rounded.
    Q::tiltSensitivity = 2;
    Q::CurrentCar = "Van";
    EXPECT_EQ(*Q::tiltSensitivity, 7);
    Q::CurrentCar = Q::DefaultCar;
    EXPECT_EQ(*Q::tiltSensitivity, 2);

    Q::UnlockCarColors(Q::DefaultCar);
    Q::UnlockCarColors("Van");
    EXPECT_FALSE(Q::ColorUnlocked(Q::DefaultCar, 1));
    EXPECT_EQ(Prefs::GetInt("Van_colorUnlocked_3"), 1);
    EXPECT_FALSE(Q::ColorUnlocked("Van", 4));
}

TEST_F(StoredValuesTest, SpendsAreBookedAgainstEarnings) {
    Q::CoinsEarned = 300;
    EXPECT_EQ(Q::IsCoinsBought(0), "BOUGHT");
    // Asking also spends: 500 against 300 earned answers EARNED and leaves 0, not -200, so the
    // next 100 counts as bought.
    EXPECT_EQ(Q::IsCoinsBought(500), "EARNED");
    EXPECT_EQ(*Q::CoinsEarned, 0);
    EXPECT_EQ(Q::IsCoinsBought(100), "BOUGHT");
}

TEST_F(StoredValuesTest, AnAddressOnTheGamesServerFollowsAChangeOfServer) {
    settings.server = "http://127.0.0.1:1";
    Relaunch();
    Q::CarsDynamicDataURL = "http://127.0.0.1:1/cars.json";
    // Port 11 begins with the text of port 1, so a plain prefix match would wrongly move this
    // address to the new server.
    Q::AvatarsDynamicDataURL = "http://127.0.0.1:11/avatars.json";
    settings.server = "http://127.0.0.1:2";
    Relaunch();
    EXPECT_EQ(*Q::CarsDynamicDataURL, "http://127.0.0.1:2/cars.json");
    EXPECT_EQ(*Q::AvatarsDynamicDataURL, "http://127.0.0.1:11/avatars.json");
}

}  // namespace
}  // namespace tarnhill
