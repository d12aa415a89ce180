#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct sqlite3_vfs;

namespace tarnhill {

/// A disk under SQLite that can lose its power. While it lives it is SQLite's default file system: it passes every
/// call on to the real one and records each write, truncation, sync and deletion. After `CutAfter`'s count of those
/// the power goes: later ones fail and change nothing. `Restore` then leaves the files as a disk would have them
/// when the power returns: what was synced, and a random part of what came after, sector by sector, torn sectors
/// included. Files made or deleted since the last sync of any file may keep their old state.
class PowerCutDisk {
public:
    static constexpr int kSectorBytes = 512;

    explicit PowerCutDisk(std::uint64_t seed);
    PowerCutDisk(const PowerCutDisk&) = delete;
    ~PowerCutDisk();

    /// The power goes with the `operations`th write, truncation, sync or deletion from now.
    void CutAfter(int operations);
    void CutNow() { cut = true; }
    bool IsCut() const { return cut; }
    /// Completed syncs, since this disk began.
    int Syncs() const { return syncs; }
    /// Writes that reached the disk, since this disk began.
    int Writes() const { return writes; }
    /// Puts the files as the power cut left them and turns the power on again. What the files held before becomes
    /// what was synced.
    void Restore();

    // For the file system's own calls.
    struct File;
    struct Operation {
        bool isTruncation = false;
        std::int64_t offset = 0;  ///< For a truncation, the new size.
        std::string bytes;
    };
    /// One life of a file, from its making or the disk's first sight of it to its deletion.
    struct Incarnation {
        std::string path;
        std::string synced;  ///< Its bytes at its last sync.
        std::vector<Operation> unsynced;
    };
    /// False when the power is gone; counts the operation and may cut it.
    bool Operate();
    Incarnation& Open(const std::string& path, bool exists);
    void Record(Incarnation& file, Operation operation);
    void Synced(Incarnation& file, std::string bytes);
    void Deleted(const std::string& path, bool directorySynced);
    sqlite3_vfs* Real() const { return real; }
    int openFiles = 0;

private:
    struct Change {
        std::string path;
        Incarnation* now;  ///< Null for a deletion.
    };

    std::string AfterTheCut(const Incarnation& file);

    sqlite3_vfs* real;
    std::unique_ptr<sqlite3_vfs> own;
    std::mt19937_64 random;
    std::vector<std::unique_ptr<Incarnation>> incarnations;
    std::map<std::string, Incarnation*> current;
    std::map<std::string, Incarnation*> atStart;  ///< The files that existed when the power last came on.
    std::vector<Change> changes;                  ///< Makings and deletions since then, in order.
    std::size_t syncedChanges = 0;                ///< How many of them a sync has made lasting.
    int countdown = -1;
    bool cut = false;
    int syncs = 0;
    int writes = 0;
};

}  // namespace tarnhill
