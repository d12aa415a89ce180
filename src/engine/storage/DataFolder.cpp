/*
 * Claims a folder for one running copy by locking a file in it, then publishes its path for
 * `Files::DataFolder`. The constructor sets that path last, once the folder is known to be
 * writable and locked, so it must run before anything asks for a data path. Default places come
 * from the environment.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/PerLaunch.h"
#include "engine/storage/Files.h"

namespace tarnhill {
namespace {

PerLaunch<std::string> folder;

/// The folder that the environment variable `variable` names, else `fallback` in the home folder, then `name`.
std::string DesktopFolder(const char* variable, const char* fallback, const std::string& name) {
    const char* chosen = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    if (chosen && *chosen) return std::string(chosen) + "/" + name;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + fallback + "/" + name;
}

}  // namespace

const std::string& Files::DataFolder() { return *folder; }

DataFolder::DataFolder(const std::string& path) {
    std::error_code ignored;  // Opening the lock file gives the reason.
    std::filesystem::create_directories(path, ignored);
    // Without `O_CLOEXEC`, a program started by the game would inherit the descriptor and could
    // keep the lock after the game ends.
    lock = open((path + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || access(path.c_str(), W_OK) != 0) {
        // Taken before `close`, which may change `errno`.
        const std::string reason = std::strerror(errno);
        if (lock >= 0) close(lock);
        throw std::runtime_error(fmt::format("the data folder {} can't be written: {}", path, reason));
    }
    // The system drops the lock when the process ends, even by a crash, so a leftover ".lock" file
    // blocks nobody.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw std::runtime_error(fmt::format("the data folder {} is in use by another running copy", path));
    }
    // Absolute, so a later change of the working directory doesn't matter.
    folder = std::filesystem::canonical(path).string();
}

DataFolder::~DataFolder() { close(lock); }

std::string DataFolder::DefaultPath(const std::string& name) {
    return DesktopFolder("XDG_DATA_HOME", ".local/share", name);
}

std::string DataFolder::CachePath(const std::string& name) { return DesktopFolder("XDG_CACHE_HOME", ".cache", name); }

}  // namespace tarnhill
