/*
 * Checks the lesson and Extreme tables as a whole and spreads them into stored arrays, which
 * LevelTable reads back by the same keys. LoadLevelData first sends the built-in texts through
 * populateValues, then starts a download whose texts take the same path. The two tables are judged
 * separately, so a rejected one doesn't hold back the other.
 */
#include "game/services/tables/LoadDynamicData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Web.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"
#include "game/state/StoredArray.h"
#include "game/state/catalogue/TableDocument.h"

namespace tarnhill {
namespace {

constexpr const char* kBuiltInLessons = "Tarnhill_level_data_1_1";
constexpr const char* kBuiltInExtreme = "Extreme_level_data_1_1";
// Exactly this many entries are checked and stored; further ones in a table are ignored.
constexpr int kLessonCount = 50;
constexpr int kExtremeCount = 20;

struct Column {
    const char* field;
    const char* keySuffix;
    bool isFloat = false;
};
// Suffixes and number types must agree with LevelTable::Row, which reads both multipliers as float
// and the rest as int.
constexpr Column kColumns[] = {{"Star_1", "_star_1"},
                               {"Star_2", "_star_2"},
                               {"Star_3", "_star_3"},
                               {"Rules", "_rules"},
                               {"Gift_Multiplier", "_gift_multiplier", true},
                               {"Earnings_Multiplier", "_multiplier", true}};

// A missing cell is acceptable; a present one that isn't a number makes the whole table malformed.
bool IsAbsentOrNumber(const Json& value) { return value.IsNull() || TableDocument::ReadNumber(value); }

bool IsSoundEntry(const Json& entry) {
    return (entry.IsNull() || entry.IsObject()) &&
           std::ranges::all_of(kColumns, [&](const Column& column) { return IsAbsentOrNumber(entry[column.field]); });
}

/// The parsed table when it is sound throughout and no older than the stored one.
std::optional<Json> Admit(std::string_view text, GameMode mode, int levelCount, float storedVersion) {
    const std::string title = "the " + NameOf(mode) + " level table";
    std::optional<Json> table = TableDocument::Parse(text, title);
    // An equal version passes: with 1.2 stored, 1.1 is refused while 1.2 and 1.3 are applied.
    if (!table || TableDocument::Version(*table) < storedVersion) return std::nullopt;
    for (int level = 1; level <= levelCount; ++level) {
        // All entries are checked before anything is stored, so a bad one can't leave a mixture of
        // two tables.
        if (IsSoundEntry((*table)[std::to_string(level)])) continue;
        Log::Warning("Ignored {}: entry {} is malformed", title, level);
        return std::nullopt;
    }
    return table;
}

template <class Number>
void StoreColumn(const Json& table, GameMode mode, int levelCount, const Column& column, Number (*read)(const Json&)) {
    // Every level adds a number, even where the cell is missing, because a level's position in the
    // array is its number less one.
    std::vector<Number> numbers;
    for (int level = 1; level <= levelCount; ++level)
        numbers.push_back(read(table[std::to_string(level)][column.field]));
    StoredArray::Set(NameOf(mode) + column.keySuffix, numbers);
}

void StoreColumns(const Json& table, GameMode mode, int levelCount) {
    for (const Column& column : kColumns) {
        // The reader passed here also fixes the element type of the stored array.
        if (column.isFloat) {
            StoreColumn(table, mode, levelCount, column, TableDocument::ReadFloat);
        } else {
            StoreColumn(table, mode, levelCount, column, TableDocument::ReadInt);
        }
    }
}

void LoadTarnhillData(const Json& table) {
    StoreColumns(table, GameMode::Tarnhill, kLessonCount);
    for (const auto& difficulty : NamesOf(TARNHILLDIFFICULTY{})) {
        const std::string key = std::string(difficulty.name) + "_KeysReward";
        Stored::Write(key, TableDocument::ReadInt(table[key]));
    }
    // Written after the values, so the stored version doesn't run ahead of them. Admit compares
    // the next table with it.
    QelGameConstants::dynamicVersionTarnhill = TableDocument::Version(table);
}

void LoadExtremeData(const Json& table) {
    StoreColumns(table, GameMode::Extreme, kExtremeCount);
    // The Extreme table calls this field plain "KeysReward", whereas the lesson table uses the
    // full stored key.
    Stored::Write("Extreme_KeysReward", TableDocument::ReadInt(table["KeysReward"]));
    QelGameConstants::dynamicVersionExtreme = TableDocument::Version(table);
}

}  // namespace

void LoadDynamicData::OnCreate() { ClaimInstance(dynamicData, *this); }

void LoadDynamicData::LoadLevelData() {
    // Runs first and without waiting, so tables are in place even if no download follows.
    LoadValuesOffline();
    if (isOnline && !QelGameConstants::isLevelDynamicDataLoaded && Device::IsReachable())
        StartRoutine(LoadValuesOnline());
}

void LoadDynamicData::LoadValuesOffline() {
    populateValues(TableDocument::BuiltIn(kBuiltInLessons), TableDocument::BuiltIn(kBuiltInExtreme));
}

Routine LoadDynamicData::LoadValuesOnline() {
    // The server counts this request; its answer says nothing about the tables.
    const auto initData = Web::Get(QelGameConstants::dynamicDataLink());
    while (!initData->IsDone()) co_await NextFrame();

    // Both downloads write into these locals by reference, so this routine must not end until
    // `pending` has reached 0.
    std::string lessons, extreme;
    int pending = 2;
    StartRoutine(GetJsonStringOnline(QelGameConstants::TarnhillLevelDataURL, kBuiltInLessons, lessons, pending));
    StartRoutine(GetJsonStringOnline(QelGameConstants::ExtremeLevelDataURL, kBuiltInExtreme, extreme, pending));
    while (pending > 0) co_await NextFrame();
    populateValues(lessons, extreme);
    // Set even if a table was refused; it stops further downloads until OnMenuLoadLevelData clears
    // it.
    QelGameConstants::isLevelDynamicDataLoaded = true;
}

Routine LoadDynamicData::GetJsonStringOnline(std::string url, const char* fallback, std::string& text, int& pending) {
    co_await TableDocument::Download(url, fallback, text);
    --pending;
}

void LoadDynamicData::populateValues(std::string_view lessons, std::string_view extreme) {
    if (const auto table = Admit(lessons, GameMode::Tarnhill, kLessonCount, QelGameConstants::dynamicVersionTarnhill))
        LoadTarnhillData(*table);
    if (const auto table = Admit(extreme, GameMode::Extreme, kExtremeCount, QelGameConstants::dynamicVersionExtreme))
        LoadExtremeData(*table);
}

void OnMenuLoadLevelData::OnStart() {
    // Cleared first, or LoadLevelData would skip the download after an earlier one had finished.
    QelGameConstants::isLevelDynamicDataLoaded = false;
    LoadDynamicData::dynamicData->LoadLevelData();
}

}  // namespace tarnhill
