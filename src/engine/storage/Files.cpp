/*
 * Wraps file access so that failures come back as false, nothing or a shorter list instead of file
 * system exceptions. `Write` builds on `Put`, `Rename` and `Remove` to replace a file in one step,
 * while `Append` changes it in place.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tarnhill::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 100;

bool Put(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
    std::ofstream file(path, std::ios::binary | mode);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk may only show in the state
    // afterwards.
    file.close();
    return file.good();
}

}  // namespace

std::string DataPath(std::string_view name) { return DataFolder() + "/" + std::string(name); }

// Neither a slash nor a leading dot passes, so a plain name can't lead out of its folder: "a.json"
// is plain, "../a" isn't.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name.front() == '.' || name.back() == '.') return false;
    return std::ranges::all_of(name, [](unsigned char letter) {
        return std::isalnum(letter) || letter == ' ' || letter == '_' || letter == '-' || letter == '.';
    });
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::int64_t> Size(const std::string& path) {
    std::error_code error;
    const auto size = static_cast<std::int64_t>(fs::file_size(path, error));
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> Read(const std::string& path) {
    const auto size = Size(path);
    if (!size) return std::nullopt;
    // An empty file gives an empty string, a missing one nothing. A file that shrinks before the
    // read also gives nothing.
    std::string bytes(*size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), *size)) return std::nullopt;
    return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
    // The draft lies in the same folder, so renaming replaces the old file at once, and a failed
    // write leaves it whole.
    const std::string draft = path + "~";
    if (Put(draft, bytes, std::ios::trunc) && Rename(draft, path)) return true;
    Remove(draft);
    return false;
}

bool Append(const std::string& path, std::string_view bytes) { return Put(path, bytes, std::ios::app); }

bool Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

// Also false when there was nothing to remove.
bool Remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    // The file system lists entries in no particular order.
    std::ranges::sort(names);
    return names;
}

}  // namespace tarnhill::Files
