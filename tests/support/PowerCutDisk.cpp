/*
 * Puts a recording layer between SQLite and the real file system, and rebuilds the files as a
 * power cut could leave them. SQLite's calls reach the free functions, which ask Operate for
 * leave, pass the call on and then report it through Open, Record, Synced or Deleted. From that
 * history, Restore picks which creations and deletions lasted, and AfterTheCut picks the bytes of
 * the surviving files. The choices all draw on one seeded generator, so the same seed and the same
 * calls give the same outcome.
 */
#include "support/PowerCutDisk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <optional>
#include <set>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace tarnhill {

// SQLite allocates this and hands it round as a sqlite3_file, so base must stay the first member
// for the casts to hold.
struct PowerCutDisk::File {
    sqlite3_file base;
    PowerCutDisk* disk;
    Incarnation* incarnation;  ///< Null for a nameless temporary file.

    /// The real file system's own file lies right behind.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

namespace {

using File = PowerCutDisk::File;

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* RealOf(sqlite3_file* file) { return Of(file).Real(); }
PowerCutDisk& DiskOf(sqlite3_vfs* vfs) { return *static_cast<PowerCutDisk*>(vfs->pAppData); }

std::string ReadAll(sqlite3_file* real) {
    sqlite3_int64 size = 0;
    if (real->pMethods->xFileSize(real, &size) != SQLITE_OK)
        throw std::runtime_error("a synced file can't be measured");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 && real->pMethods->xRead(real, bytes.data(), static_cast<int>(size), 0) != SQLITE_OK)
        throw std::runtime_error("a synced file can't be read");
    return bytes;
}

// Replays one operation on a file's bytes. A gap is filled with zeros: 10 bytes written at offset
// 120 of a 100-byte image make it 130 long, with zeros from 100 to 119.
void Apply(std::string& image, const PowerCutDisk::Operation& operation) {
    const auto offset = static_cast<std::size_t>(operation.offset);
    if (operation.isTruncation) return image.resize(offset);
    if (image.size() < offset + operation.bytes.size()) image.resize(offset + operation.bytes.size());
    image.replace(offset, operation.bytes.size(), operation.bytes);
}

// Shorter than a sector at the end of the file, and empty beyond it.
std::string SectorOf(const std::string& image, std::size_t sector) {
    const std::size_t start = sector * PowerCutDisk::kSectorBytes;
    return start < image.size() ? image.substr(start, PowerCutDisk::kSectorBytes) : "";
}

int Close(sqlite3_file* file) {
    --Of(file).disk->openFiles;
    sqlite3_file* real = RealOf(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    return RealOf(file)->pMethods->xRead(RealOf(file), bytes, count, offset);
}

// Once the power is gone this fails before touching the real file. The write that uses up the
// countdown still lands there and is recorded, so that Restore can keep it, lose it or tear it.
int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    File& me = Of(file);
    if (!me.disk->Operate()) return SQLITE_IOERR_WRITE;
    const int result = me.Real()->pMethods->xWrite(me.Real(), bytes, count, offset);
    if (result == SQLITE_OK && me.incarnation)
        me.disk->Record(*me.incarnation, {false, offset, std::string(static_cast<const char*>(bytes), count)});
    return result;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    File& me = Of(file);
    if (!me.disk->Operate()) return SQLITE_IOERR_TRUNCATE;
    const int result = me.Real()->pMethods->xTruncate(me.Real(), size);
    if (result == SQLITE_OK && me.incarnation) me.disk->Record(*me.incarnation, {true, size, {}});
    return result;
}

int Sync(sqlite3_file* file, int flags) {
    File& me = Of(file);
    // A sync that the power cuts short makes nothing lasting.
    if (!me.disk->Operate() || me.disk->IsCut()) return SQLITE_IOERR_FSYNC;
    const int result = me.Real()->pMethods->xSync(me.Real(), flags);
    // The whole file is read back, since its state now replaces the list of recorded operations.
    if (result == SQLITE_OK && me.incarnation) me.disk->Synced(*me.incarnation, ReadAll(me.Real()));
    return result;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) { return RealOf(file)->pMethods->xFileSize(RealOf(file), size); }
int Lock(sqlite3_file* file, int level) { return RealOf(file)->pMethods->xLock(RealOf(file), level); }
int Unlock(sqlite3_file* file, int level) { return RealOf(file)->pMethods->xUnlock(RealOf(file), level); }
int CheckReservedLock(sqlite3_file* file, int* held) {
    return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), held);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return RealOf(file)->pMethods->xSectorSize(RealOf(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file)); }

/// Version 1 has no shared memory: the store must do without it.
const sqlite3_io_methods kMethods{1,
                                  Close,
                                  Read,
                                  Write,
                                  Truncate,
                                  Sync,
                                  FileSize,
                                  Lock,
                                  Unlock,
                                  CheckReservedLock,
                                  FileControl,
                                  SectorSize,
                                  DeviceCharacteristics};

int OpenFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    PowerCutDisk& disk = DiskOf(vfs);
    File& me = Of(file);
    // SQLite closes a file whose pMethods is set, even after a failed open, so this stays null
    // until the open has succeeded.
    me.base.pMethods = nullptr;
    // Asked before the real open, which may create the file.
    const bool exists = name && access(name, F_OK) == 0;
    const int result = disk.Real()->xOpen(disk.Real(), name, me.Real(), flags, outFlags);
    if (result != SQLITE_OK) return result;
    me.disk = &disk;
    ++disk.openFiles;
    me.incarnation = name ? &disk.Open(name, exists) : nullptr;
    me.base.pMethods = &kMethods;
    return SQLITE_OK;
}

int DeleteFile(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    PowerCutDisk& disk = DiskOf(vfs);
    if (!disk.Operate() || disk.IsCut()) return SQLITE_IOERR_DELETE;
    // A file not yet seen must be noted while its bytes are still there, or Restore couldn't bring
    // it back.
    if (access(name, F_OK) == 0) disk.Open(name, true);
    const int result = disk.Real()->xDelete(disk.Real(), name, syncDirectory);
    if (result == SQLITE_OK) disk.Deleted(name, syncDirectory != 0);
    return result;
}

}  // namespace

// Starts from a copy of the default file system, so that calls not replaced here go straight to
// the real code. Registering with 1 makes the copy the default for connections opened from now on.
PowerCutDisk::PowerCutDisk(std::uint64_t seed)
    : real(sqlite3_vfs_find(nullptr)), own(std::make_unique<sqlite3_vfs>(*real)), random(seed) {
    own->zName = "powercut";
    // SQLite allocates this much per file: our part, then the real file's part that Real() finds
    // behind it.
    own->szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    own->pAppData = this;
    own->pNext = nullptr;
    own->xOpen = OpenFile;
    own->xDelete = DeleteFile;
    sqlite3_vfs_register(own.get(), 1);
}

PowerCutDisk::~PowerCutDisk() {
    sqlite3_vfs_unregister(own.get());
    sqlite3_vfs_register(real, 1);
}

void PowerCutDisk::CutAfter(int operations) { countdown = operations; }

// After CutAfter(3) the first two calls count down to 1, the third reaches 0, cuts the power and
// still returns true, and the fourth returns false. A countdown of 0 or less plans no cut.
bool PowerCutDisk::Operate() {
    if (cut) return false;
    if (countdown > 0 && --countdown == 0) cut = true;  // This one goes out as the lights go: it may not land.
    return true;
}

// Opening a path again gives the same incarnation, with its unsynced operations. At first sight,
// an existing file counts as synced with the bytes it has, while a new one is a change that may
// yet be lost.
PowerCutDisk::Incarnation& PowerCutDisk::Open(const std::string& path, bool exists) {
    if (const auto known = current.find(path); known != current.end()) return *known->second;
    auto& made = *incarnations.emplace_back(std::make_unique<Incarnation>(Incarnation{path, {}, {}}));
    if (exists) {
        made.synced = Files::Read(path).value_or("");
        atStart.emplace(path, &made);
    } else {
        changes.push_back({path, &made});
    }
    current[path] = &made;
    return made;
}

void PowerCutDisk::Record(Incarnation& file, Operation operation) {
    if (!operation.isTruncation) ++writes;
    file.unsynced.push_back(std::move(operation));
}

void PowerCutDisk::Synced(Incarnation& file, std::string bytes) {
    file.synced = std::move(bytes);
    file.unsynced.clear();
    syncedChanges = changes.size();  // A journalling file system lays down the folder's changes with the data.
    ++syncs;
}

// Only the path is forgotten. The incarnation stays in its list, because the deletion may be
// undone by the cut.
void PowerCutDisk::Deleted(const std::string& path, bool directorySynced) {
    changes.push_back({path, nullptr});
    current.erase(path);
    if (directorySynced) syncedChanges = changes.size();
}

// Picks one possible content. With three unsynced writes and flushed at 1, the first is applied in
// full; a sector touched by the other two then has three states, as flushed, after the second and
// after the third, and gets one of them at random. Sectors choose independently, so a later write
// may survive where an earlier one is lost.
std::string PowerCutDisk::AfterTheCut(const Incarnation& file) {
    const std::vector<Operation>& operations = file.unsynced;
    // What the disk had written out before the cut, then sector by sector any state that the later writes passed
    // through.
    const std::size_t flushed = std::uniform_int_distribution<std::size_t>(0, operations.size())(random);
    std::string base = file.synced;
    for (std::size_t index = 0; index < flushed; ++index) Apply(base, operations[index]);

    std::string passing = base;
    std::map<std::size_t, std::vector<std::string>> versions;  // By sector: what it held at the flush, and after.
    std::optional<std::int64_t> truncation;
    for (std::size_t index = flushed; index < operations.size(); ++index) {
        const Operation& operation = operations[index];
        Apply(passing, operation);
        if (operation.isTruncation) {
            truncation = operation.offset;
            continue;
        }
        // It touches no sector, and at offset 0 the subtraction below would wrap round.
        if (operation.bytes.empty()) continue;
        // A write of 100 bytes at offset 500 ends at byte 599 and so touches sectors 0 and 1.
        const std::size_t first = operation.offset / kSectorBytes;
        const std::size_t last = (operation.offset + operation.bytes.size() - 1) / kSectorBytes;
        for (std::size_t sector = first; sector <= last; ++sector) {
            auto& states = versions[sector];
            if (states.empty()) states.push_back(SectorOf(base, sector));
            states.push_back(SectorOf(passing, sector));
        }
    }

    std::string after = base;
    std::bernoulli_distribution tears(0.125);
    for (const auto& [sector, states] : versions) {
        const std::size_t chosen = std::uniform_int_distribution<std::size_t>(0, states.size() - 1)(random);
        std::string bytes = states[chosen];
        // A tear needs a following state with at least two bytes, so that it can fall between
        // them.
        const bool canTear = chosen + 1 < states.size() && states[chosen + 1].size() > 1;
        if (canTear && tears(random)) {
            const std::string& next = states[chosen + 1];
            const std::size_t tear = std::uniform_int_distribution<std::size_t>(1, next.size() - 1)(random);
            // The front is new and the rest old: with "aaaa" chosen, "bbbb" next and a tear at 1,
            // the sector holds "baaa".
            bytes = next.substr(0, tear) + (bytes.size() > tear ? bytes.substr(tear) : "");
        }
        const std::size_t start = sector * kSectorBytes;
        // Needed even when the chosen state is empty, as replace throws if start lies beyond the
        // end.
        if (after.size() < start + bytes.size()) after.resize(start + bytes.size());
        after.replace(start, bytes.size(), bytes);
    }
    // The last truncation after the flush lands half the time, and here it can only shorten the
    // file.
    if (truncation && std::bernoulli_distribution(0.5)(random) && *truncation < std::ssize(after))
        after.resize(static_cast<std::size_t>(*truncation));
    return after;
}

void PowerCutDisk::Restore() {
    // Open files point to incarnations that are destroyed below.
    if (openFiles > 0) throw std::logic_error("the power can't come back while files are open");
    // With five changes of which three are synced, 3, 4 or 5 are kept. They are kept from the
    // front, so no change outlasts an earlier one that was lost.
    const std::size_t kept = std::uniform_int_distribution<std::size_t>(syncedChanges, changes.size())(random);
    std::map<std::string, Incarnation*> files = atStart;
    std::set<std::string> paths;
    for (const auto& [path, file] : atStart) paths.insert(path);
    for (std::size_t index = 0; index < changes.size(); ++index) {
        // Paths of lost changes count too: a file whose making was lost has to be removed from the
        // real folder.
        paths.insert(changes[index].path);
        if (index >= kept) continue;
        if (changes[index].now) {
            files[changes[index].path] = changes[index].now;
        } else {
            files.erase(changes[index].path);
        }
    }
    for (const std::string& path : paths) {
        const auto file = files.find(path);
        if (file == files.end()) {
            Files::Remove(path);
        } else if (!Files::Write(path, AfterTheCut(*file->second))) {
            throw std::runtime_error("the files after the cut can't be written");
        }
    }
    incarnations.clear();
    current.clear();
    atStart.clear();
    changes.clear();
    syncedChanges = 0;
    countdown = -1;
    cut = false;
}

}  // namespace tarnhill
