/*
 * Maps car and avatar records to the JSON entries of their documents. `VisitFields` is the single
 * list of a record's keys and members: reading, writing and the field list for the preference
 * store all walk it, and the member's type decides how a value is treated. A member left out there
 * is neither loaded nor stored. Reading an entry turns unusable numbers into 0 and unusable
 * colours into clear without complaint, so bad texts have to be caught earlier, by the tests that
 * `StoredCatalogue` runs.
 */
#include "game/state/catalogue/CatalogueFormats.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/state/catalogue/TableDocument.h"

namespace tarnhill {
namespace {

using Car = _DynamicCarProperties;
using Kind = StoredCatalogue::Kind;

constexpr std::string_view kNoColor = "NULL";

// Prefixes go first, then eight digits are kept whole and anything else is cut to six: "0xFF8800"
// and "FF88001" both end up as "FF8800". "NULL" is a valid colour, unlike a text that doesn't
// parse, which gives nothing.
std::optional<Color> ParseColorText(std::string_view text) {
    if (text == kNoColor) return kClear;
    const std::string digits = ReplaceAll(ReplaceAll(text, "0x", ""), "#", "");
    return Color::Parse(digits.size() == 8 ? digits : digits.substr(0, 6));
}

bool IsColorText(std::string_view text) { return ParseColorText(text).has_value(); }

// How each type of a record's member is read from an entry, written to one, and stored.

void Read(const Json& value, std::string& member) { member = value.AsString(); }
void Read(const Json& value, int& member) { member = TableDocument::ReadInt(value); }
void Read(const Json& value, float& member) { member = TableDocument::ReadFloat(value); }
void Read(const Json& value, bool& member) { member = TableDocument::ReadFlag(value); }
void Read(const Json& value, Color& member) { member = CarDynamicData::hexToColor(value.AsString()); }
template <NamedEnum Enum>
void Read(const Json& value, Enum& member) {
    member = EnumHelper::ToEnum(value.AsString(), Enum{});
}

Json Written(const std::string& text) { return text; }
Json Written(int number) { return number; }
// Rounded to two decimals, so a finer value changes when it goes through a document: 1.234 comes
// back as 1.23.
Json Written(float number) { return fmt::format("{:.2f}", number); }
Json Written(bool flag) { return flag ? "True" : "False"; }
Json Written(Color color) {
    // Components are taken to lie between 0 and 1: 0.5 gives 127.5, which is rounded to 128 and
    // written as 80.
    const auto byte = [](float component) { return std::lround(component * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}
template <NamedEnum Enum>
Json Written(Enum value) {
    return NameOf(value);
}

template <class Member>
StoredCatalogue::Field FieldFor(const char* key, const Member&) {
    if constexpr (std::is_same_v<Member, int>) return {key, Kind::Integer};
    if constexpr (std::is_same_v<Member, float>) return {key, Kind::Float};
    if constexpr (std::is_same_v<Member, bool>) return {key, Kind::Flag};
    // Colours, names and enums are all stored as text, but only a colour gets a test here; an
    // unknown enum name isn't rejected and is left to the fallback in `Read`.
    return {key, Kind::Text, std::is_same_v<Member, Color> ? IsColorText : nullptr};
}

// Each record's members under their keys, the name first.

void VisitFields(Car& car, auto visit) {
    visit("CarName", car._CarName);
    visit("CarAssetName", car._CarAssetName);
    visit("CarNumbInGarage", car._CarNumbInGarage);
    visit("GarageCamMargin", car._GarageCamMargin);
    visit("HeightOffset", car._heightOffset);
    visit("Health", car._Health);
    visit("Speed", car._Speed);
    visit("CarType", car._CarType);
    visit("ColorOption", car._ColorOption);
    visit("PalleteColor_1", car._PalleteColor_1);
    visit("PalleteColor_2", car._PalleteColor_2);
    visit("PalleteColor_3", car._PalleteColor_3);
    visit("PalleteColor_4", car._PalleteColor_4);
    visit("SelectedColor", car._SelectedColor);
    visit("IsCarUnlocked", car._IsCarUnlocked);
    visit("UnlockByCoin", car._UnlockByCoin);
    visit("UnlockByXP", car._UnlockByXP);
    visit("UnlockByBluePrints", car._UnlockByBluePrints);
    visit("UnlockByKeys", car._UnlockByKeys);
    visit("UnlockByAds", car._UnlockByAds);
    visit("CoinValue", car._CoinValue);
    visit("LoanCoinValue", car._LoanCoinValue);
    visit("XPValue", car._XPValue);
    visit("BluePrintsValue", car._BluePrintsValue);
    visit("KeysValue", car._KeysValue);
    visit("AdsValue", car._AdsValue);
    visit("ColorPalleteAdsValue", car._ColorPalleteAdsValue);
    visit("IsAssetBundle", car._IsAssetBundle);
    visit("CarCategory", car._CarCategory);
}

void VisitFields(AvatarInfo& avatar, auto visit) {
    visit("AvatarName", avatar.avatarName);
    visit("IsAvatarUnlocked", avatar._IsAvatarUnlocked);
    visit("UnlockAvatarByCoin", avatar._UnlockByCoin);
    visit("UnlockAvatarByAds", avatar._UnlockByAds);
    visit("Avatar_CoinValue", avatar._CoinValue);
    visit("Avatar_AdsValue", avatar._AdsValue);
}

template <class Record>
const std::vector<StoredCatalogue::Field>& FieldsOf() {
    // Built once and kept for the whole run, because `StoredCatalogue` holds only a span of it.
    // The default record supplies the types of the members; its values aren't used.
    static const auto fields = [] {
        std::vector<StoredCatalogue::Field> list;
        Record record;
        VisitFields(record, [&](const char* key, const auto& member) { list.push_back(FieldFor(key, member)); });
        // Relies on `VisitFields` visiting the name first. `StoredCatalogue` also takes its number
        // of entries from this field.
        list.front().isValid = Files::IsPlainName;
        return list;
    }();
    return fields;
}

template <class Record>
Record FromEntry(const Json& entry) {
    Record record;
    VisitFields(record, [&](const char* key, auto& member) { Read(entry[key], member); });
    return record;
}

}  // namespace

Color CarDynamicData::hexToColor(std::string_view text) { return ParseColorText(text).value_or(kClear); }

const StoredCatalogue& StoredCars() {
    static const StoredCatalogue cars("the car document", FieldsOf<Car>(), QelGameConstants::dynamicVersionDynamicCars);
    return cars;
}

const StoredCatalogue& StoredAvatars() {
    static const StoredCatalogue avatars("the avatar document", FieldsOf<AvatarInfo>(),
                                         QelGameConstants::dynamicVersionDynamicAvatars);
    return avatars;
}

Car CarFromEntry(const Json& entry) { return FromEntry<Car>(entry); }

AvatarInfo AvatarFromEntry(const Json& entry) { return FromEntry<AvatarInfo>(entry); }

Json CarToEntry(Car car) {
    Json entry;
    // Floats, flags, colours and enums become text here, a form that `Read` takes back.
    VisitFields(car, [&](const char* key, const auto& member) { entry.Set(key, Written(member)); });
    return entry;
}

Json AvatarToEntry(AvatarInfo avatar) {
    Json entry;
    // Members are set as they are, without `Written`, so a bool stays a JSON boolean, which
    // `ReadFlag` also takes.
    VisitFields(avatar, [&](const char* key, const auto& member) { entry.Set(key, member); });
    return entry;
}

}  // namespace tarnhill
