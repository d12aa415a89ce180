#include "engine/storage/PrefStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"

namespace tarnhill {
namespace {

constexpr float kRetrySeconds = 2;
/// How long saving may fail before the player is told.
constexpr float kSecondsUntilAlert = 60;
/// The files that SQLite keeps beside the store, which belong to it and go where it goes.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

PrefStore* current = nullptr;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// Null when it can't be prepared; the database then holds the reason.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

/// Nothing for what no setter could have stored.
std::optional<PrefStore::Value> ValueAt(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT) return TextAt(row, column);
    const double number = sqlite3_column_double(row, column);
    if (type == SQLITE_INTEGER && number == sqlite3_column_int(row, column)) return static_cast<int>(number);
    if (type == SQLITE_FLOAT && std::abs(number) <= std::numeric_limits<float>::max())
        return static_cast<float>(number);
    return std::nullopt;
}

void Bind(sqlite3_stmt* statement, int index, const PrefStore::Value& value) {
    if (const int* integer = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *integer);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

/// SQLITE_ERROR means a sound database whose table isn't ours.
bool MeansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

}  // namespace

PrefStore::PrefStore(std::string file) : path(std::move(file)), database(nullptr, sqlite3_close) {
    int result = Load();
    if (MeansDamage(result)) {
        MoveAside();
        result = Load();
    }
    if (result != SQLITE_OK)
        throw std::runtime_error(fmt::format("{} can't be read: {}", path, sqlite3_errstr(result)));
    current = this;
}

PrefStore::~PrefStore() {
    Commit();
    current = nullptr;
}

PrefStore& PrefStore::Current() {
    if (!current) throw std::logic_error("the preference store isn't open");
    return *current;
}

// Loading writes nothing, so the game starts on a full disk too.
int PrefStore::Load() {
    sqlite3* opened = nullptr;
    int result = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK) return result;
    // No other program shares the data folder. Holding the file alone lets the write-ahead log keep its index in
    // memory, so there is no "-shm" file to create, which a full disk would refuse before anything could be read.
    if ((result = Execute(opened, "PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK) return result;

    const Statement check = Prepare(opened, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(opened);
    if (TextAt(check.get(), 0) != "ok") return SQLITE_CORRUPT;
    if (sqlite3_table_column_metadata(opened, nullptr, "prefs", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
        return SQLITE_OK;  // A new store.
    }

    const Statement rows = Prepare(opened, "SELECT key, value FROM prefs");
    if (!rows) return sqlite3_errcode(opened);
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ValueAt(rows.get(), 1)) values[TextAt(rows.get(), 0)] = std::move(*value);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void PrefStore::MoveAside() {
    database.reset();
    values.clear();
    std::string aside = path + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    Files::Rename(path, aside);
    // A log left beside a new, empty store would be replayed into it.
    for (const char* companion : kCompanions) Files::Rename(path + companion, aside + companion);
    Log::Warning("{} is damaged; it was moved to {}", path, aside);
}

void PrefStore::Set(std::string_view key, Value value) {
    const auto known = values.find(key);
    if (known != values.end() && known->second == value) return;
    values[std::string(key)] = std::move(value);
    changed.emplace(key);
}

void PrefStore::Erase(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void PrefStore::EndFrame() {
    if (failing ? Time::RealNow() >= retryAt : commitRequested) Commit();
}

bool PrefStore::Commit() {
    commitRequested = false;
    if (changed.empty()) return true;
    const int result = WriteChanges();
    if (result == SQLITE_OK) {
        changed.clear();
        failing = false;
        return true;
    }
    Execute(database.get(), "ROLLBACK");
    if (!std::exchange(failing, true)) {
        Log::Warning("Progress can't be saved to {}: {}. Trying again.", path, sqlite3_errstr(result));
        failingSince = Time::RealNow();
        playerTold = false;
    }
    // Without a word the player would go on playing for hours, and lose all of it when the game ends.
    if (!playerTold && Time::RealNow() - failingSince >= kSecondsUntilAlert) {
        playerTold = true;
        Device::ShowAlert(
            {"PROGRESS NOT SAVED", "YOUR PROGRESS CAN'T BE SAVED FOR NOW. THE GAME KEEPS TRYING.", {"OK"}});
    }
    retryAt = Time::RealNow() + kRetrySeconds;
    return false;
}

void PrefStore::CommitLasting() {
    // At the normal level a commit waits for no disk, so a power cut can take the last few with it. A checkpoint
    // syncs the log first. It can fail on a full disk, which leaves all as it was.
    if (Commit()) Execute(database.get(), "PRAGMA wal_checkpoint(PASSIVE)");
}

bool PrefStore::UseWriteAheadLog() {
    // A commit in the rollback journal is safe from a power cut only when it syncs in full, which costs several
    // milliseconds a frame; the log is as safe at the normal level. Switching writes the file's header, so it is
    // done in full. A file system that can't hold the log keeps the journal.
    if (Execute(database.get(), "PRAGMA synchronous = FULL") != SQLITE_OK) return false;
    const Statement mode = Prepare(database.get(), "PRAGMA journal_mode = WAL");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW || TextAt(mode.get(), 0) != "wal") return false;
    return Execute(database.get(), "PRAGMA synchronous = NORMAL") == SQLITE_OK;
}

int PrefStore::WriteChanges() {
    sqlite3* db = database.get();
    if (!writeAheadLog) writeAheadLog = UseWriteAheadLog();
    const int begun = Execute(db, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    if (begun != SQLITE_OK) return begun;
    // The columns are named: a later version of the game may add one, and its saves must stay writable.
    const Statement put = Prepare(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    const Statement erase = Prepare(db, "DELETE FROM prefs WHERE key = ?");
    if (!put || !erase) return SQLITE_ERROR;

    for (const std::string& key : changed) {
        const auto entry = values.find(key);
        sqlite3_stmt* statement = entry == values.end() ? erase.get() : put.get();
        Bind(statement, 1, key);
        if (entry != values.end()) Bind(statement, 2, entry->second);
        sqlite3_step(statement);
        if (const int result = sqlite3_reset(statement); result != SQLITE_OK) return result;
    }
    return Execute(db, "COMMIT");
}

}  // namespace tarnhill
