#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace tarnhill {

/// The database behind `Prefs`. It keeps working from memory while the disk doesn't.
class PrefStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A damaged file is moved aside and the store starts empty. Throws `std::runtime_error` when a sound file
    /// can't be read, since playing on would overwrite it.
    explicit PrefStore(std::string file);
    PrefStore(const PrefStore&) = delete;
    ~PrefStore();

    static PrefStore& Current();

    const Values& All() const { return values; }
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    void RequestCommit() { commitRequested = true; }
    /// Commits if that was asked for, or if a failed commit is due for another try.
    void EndFrame();
    /// Writes every change, or none.
    bool Commit();
    /// Commits, and waits until the disk holds every commit so far: for a game that is sent away, and may not come
    /// back before the battery runs out.
    void CommitLasting();

private:
    int Load();
    void MoveAside();
    int WriteChanges();
    bool UseWriteAheadLog();

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    Values values;
    std::set<std::string> changed;
    bool commitRequested = false;
    bool failing = false;
    bool playerTold = false;
    bool writeAheadLog = false;
    float failingSince = 0;
    float retryAt = 0;  ///< Real seconds.
};

}  // namespace tarnhill
