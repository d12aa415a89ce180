/*
 * Pins down the small value types and parsers of the engine core: enum names, angles, saturating
 * sums, text formats, dates, JSON and asset fields. Each test is a list of inputs with exact
 * results, and many also list input that must be refused. No scene or frame is involved, so the
 * tests share no state.
 */
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Calendar.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace tarnhill {
namespace {

// The numbers run as in a plain enum: LOW 0, MIDDLE 5, HIGH 6, TOP 20. A value between them, such
// as 7, has no name and is written as its number.
TARNHILL_NAMED_ENUM(Numbered, LOW, MIDDLE = 5, HIGH, TOP = 20);
TARNHILL_NAMED_ENUM_SPELT(Spelt, EnumSpelling::FirstLetterLowered, StopSigns, Speed);

TEST(EnumNames, NamesAndNumbersComeFromTheDeclaration) {
    EXPECT_EQ(static_cast<int>(Numbered::HIGH), 6);
    EXPECT_EQ(NameOf(Numbered::HIGH), "HIGH");
    EXPECT_EQ(NameOf(Numbered::TOP), "TOP");
    EXPECT_EQ(NameOf(static_cast<Numbered>(7)), "7");
    EXPECT_EQ(ParseEnum<Numbered>("MIDDLE"), Numbered::MIDDLE);
    EXPECT_EQ(ParseEnum<Numbered>("middle"), std::nullopt);
    EXPECT_EQ(NameOf(Spelt::StopSigns), "stopSigns");
    EXPECT_EQ(ParseEnum<Spelt>("speed"), Spelt::Speed);
    EXPECT_EQ(ParseEnum<Spelt>("Speed"), std::nullopt);
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Angles come back within 0 to 360. At a pitch of 90 yaw and roll turn about the same axis, so
    // the last case has the whole turn in yaw and none in roll.
    for (const Vec3& angles : {Vec3{20, 200, 340}, Vec3{300, 10, 45}, Vec3{90, 30, 0}}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f);
    }
    EXPECT_LT(Angle(LookRotation({1, 0, 1}), Euler(0, 45, 0)), 0.1f);
    // Looking straight down leaves the usual up direction parallel to the view, and the result
    // must still be a valid turn.
    EXPECT_LT(Distance(LookRotation(-kUp) * kForward, -kUp), 1e-5f);
}

TEST(Math, SumsOfStoredCountsStopAtTheLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(AddSaturated(kMax, 1), kMax);
    EXPECT_EQ(AddSaturated(kMin, -1), kMin);
    EXPECT_EQ(AddSaturated(kMin, kMax), -1);
    // Negating the smallest int gives 2147483648, one more than an int holds.
    EXPECT_EQ(SaturatedInt(-static_cast<long long>(kMin)), kMax);
}

TEST(Strings, CompositeFormats) {
    const FormatArgs args{7, 1234.5f, "car"};
    // Covers order, padding to three digits, rounding, thousands separators, optional decimals,
    // widths (negative ones align left) and doubled braces.
    const std::pair<const char*, const char*> good[] = {{"{2} {0} {1}", "car 7 1234.5"},    {"{0:D3}|{0:00}", "007|07"},
                                                        {"{1:F0}|{1:N2}", "1235|1,234.50"}, {"{1:0.##} m", "1234.5 m"},
                                                        {"[{0,3}|{2,-4}]", "[  7|car ]"},   {"{{{0}}}", "{7}"}};
    for (const auto& [format, text] : good) EXPECT_EQ(FormatComposite(format, args), text);
    // Among these are an index past the last argument, a digit count for a float, a huge width and
    // a plural choice on text.
    for (const char* bad : {"{3}", "{", "}", "{x}", "{-1}", "{1:D2}", "{0,999999}", "{2:car|cars}"})
        EXPECT_FALSE(TryFormatComposite(bad, args)) << bad;
}

TEST(Strings, ChoicesFollowThePluralRule) {
    const char* format = "{0} {0:key|keys}, {1} {1:mile|miles}";
    EXPECT_EQ(FormatComposite(format, {1, 1.5f}), "1 key, 1.5 miles");
    EXPECT_EQ(FormatComposite(format, {0, 1.f}), "0 keys, 1 mile");
    // A rule of three forms; a choice with fewer takes its last.
    const PluralRule three = [](double number) { return number < 2 ? 0 : number < 5 ? 1 : 2; };
    // The numbers 1, 3 and 9 pick forms 0, 1 and 2. The last choice has just two forms, so 9 takes
    // "s".
    EXPECT_EQ(FormatComposite("{0:a|b|c}{1:a|b|c}{2:a|b|c} {2:|s}", {1, 3, 9}, three), "abc s");
}

TEST(Strings, CaseAndNumbers) {
    // Upper case can be longer than its source: one ß becomes SS.
    EXPECT_EQ(ToUpper("straße é привет"), "STRASSE É ПРИВЕТ");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Calendar, ReadsAndWritesItsForms) {
    const auto utc = DateTime::ParseIso("2019-05-21T22:17-04:00");
    ASSERT_TRUE(utc);
    // 22:17 at four hours behind UTC is 02:17 on the next day.
    EXPECT_EQ(utc->ToGeneral(), "05/22/2019 02:17:00");
    EXPECT_EQ(DateTime::ParseGeneral(utc->ToGeneral()), utc);
    // Ticks are 100 ns long and count from the start of year 1.
    EXPECT_EQ(DateTime::From({1970, 1, 1}).ticks, 621355968000000000);

    const TimeSpan offset = TimeSpan::FromMinutes(-210);
    // 1234567 ticks are 0.1234567 s, so all seven decimals must survive the round trip, with an
    // offset of -03:30.
    const DateTime precise = *utc + TimeSpan{1234567};
    EXPECT_EQ(DateTime::ParseIso((precise + offset).ToIso(offset)), precise);
    for (const char* bad : {"", "2019-02-30T10:00Z", "2019-05-21T24:00Z", "yesterday"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(Calendar, SpansFromAnyNumberStayAddableToADate) {
    const DateTime latest = DateTime::From({9999, 12, 31});
    for (double hours : {1e30, -1e30, std::numeric_limits<double>::infinity()}) {
        const TimeSpan span = TimeSpan::FromHours(hours);
        EXPECT_EQ(span.ticks > 0, hours > 0) << hours;
        // A clamped span must outlast any date, yet leave room to be added to the latest one. In
        // ticks that is over 3.15e18, but below about 6e18 in a signed 64-bit sum.
        EXPECT_GT(std::abs(span.TotalDays()), 365.0 * 9999) << hours;
        EXPECT_EQ(latest + span - span, latest) << hours;
    }
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).ticks, 0);
}

TEST(Json, ReadsLenientlyAndRefusesWhatIsBroken) {
    const auto json = Json::Parse(R"({"n": "2.5", "flag": "True", "list": [1, 0.1, null], "huge": 1e300})");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["n"].AsFloat(), 2.5f);
    EXPECT_TRUE((*json)["flag"].AsBool());
    // Lookups in what is absent give a null value that can be searched further, and it reads as 0.
    // So does a number too large for an int.
    EXPECT_EQ((*json)["absent"]["deeper"][3].AsInt(), 0);
    EXPECT_EQ((*json)["huge"].AsInt(), 0);
    EXPECT_EQ((*json)["list"].Dump(), "[1,0.1,null]");
    EXPECT_FALSE(Json::Parse(R"({"cut": [1, 2)"));
    // Well-formed but 100000 levels deep: the parser has to refuse it rather than recurse to the
    // end of the stack.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(AssetField, AMistakeNamesFileAndField) {
    try {
        AssetField::Parse(R"({"spots": [{"width": 2}, {"width": "wide"}]})", "level.json")["spots"]
            .Items()[1]["width"]
            .Float();
        FAIL();
    } catch (const AssetError& error) {
        // The path grows with each lookup, so the message can point at the second spot.
        EXPECT_STREQ(error.what(), "level.json: spots[1].width: expected a number");
    }
}

}  // namespace
}  // namespace tarnhill
