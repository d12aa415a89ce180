/*
 * Unpacks a zip archive into a map from path to bytes, and works out from one such package's
 * manifest what a package needs. `Open` turns away large files and passes the bytes to
 * `FromBytes`, which has libzip open them, then checks and unpacks entry by entry; the first bad
 * one drops the whole package. `PackageManifest::From` gets its text through `Find` and copies the
 * name lists, so `GetAllDependencies` works without the package.
 */
#include "engine/storage/ContentPackage.h"

#include <zip.h>

#include <algorithm>
#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/device/SharedLibrary.h"
#include "engine/storage/Files.h"

namespace tarnhill {
namespace {

/// The calls of libzip that `ContentPackage` makes, from the library as it is opened the first time that a package is
/// unpacked (`SharedLibrary`). A launch that unpacks none never maps it and the cryptography library that it brings,
/// about 1.5 MB of every launch's memory when they were linked to the game.
struct Zip {
    SharedLibrary library{"libzip.so.4", "No downloaded content can be unpacked"};
    TARNHILL_LIBRARY_FUNCTION(sourceBufferCreate, zip_source_buffer_create);
    TARNHILL_LIBRARY_FUNCTION(sourceFree, zip_source_free);
    TARNHILL_LIBRARY_FUNCTION(openFromSource, zip_open_from_source);
    TARNHILL_LIBRARY_FUNCTION(discard, zip_discard);
    TARNHILL_LIBRARY_FUNCTION(getNumEntries, zip_get_num_entries);
    TARNHILL_LIBRARY_FUNCTION(getName, zip_get_name);
    TARNHILL_LIBRARY_FUNCTION(fopenIndex, zip_fopen_index);
    TARNHILL_LIBRARY_FUNCTION(fread, zip_fread);
    TARNHILL_LIBRARY_FUNCTION(fclose, zip_fclose);
};

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(const Zip& zip, std::string_view bytes) {
    // The first 0 leaves the buffer with the caller: libzip reads straight from `bytes`, which
    // must outlive the archive.
    zip_source_t* source = bytes.empty() ? nullptr : zip.sourceBufferCreate(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip.openFromSource(source, ZIP_RDONLY, nullptr) : nullptr;
    // libzip takes over the source only when opening succeeds, so it is freed here only after a
    // failure.
    if (!archive && source) zip.sourceFree(source);
    return {archive, zip.discard};
}

/// Nothing for a damaged entry or one above `limit`. The size that the archive claims isn't trusted.
std::optional<std::string> Unpack(const Zip& zip, zip_t& archive, int index, std::size_t limit) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip.fopenIndex(&archive, index, 0), zip.fclose);
    std::string bytes;
    // A file of exactly `limit` bytes still needs the read that returns 0, hence `<=`. With a
    // limit of 20000, reads of 16384 and 3616 bytes lead to a third: 0 returns the file, 1 makes
    // 20001 and ends the loop with nothing.
    while (file && bytes.size() <= limit) {
        char chunk[16384];
        const zip_int64_t count = zip.fread(file.get(), chunk, sizeof chunk);
        if (count < 0) break;
        if (count == 0) return bytes;
        bytes.append(chunk, count);
    }
    return std::nullopt;
}

bool IsPlainPath(std::string_view path) {
    // Zip marks a folder by a final slash. A part such as ".." fails below, since a plain name
    // can't begin with a dot.
    if (path.ends_with('/')) path.remove_suffix(1);
    return !path.empty() && std::ranges::all_of(Split(path, '/'), Files::IsPlainName);
}

}  // namespace

std::shared_ptr<ContentPackage> ContentPackage::FromBytes(std::string_view bytes) {
    const Zip* zip = SharedLibrary::Open<Zip>();
    if (!zip) return nullptr;
    const Archive archive = OpenArchive(*zip, bytes);
    const zip_int64_t count = archive ? zip->getNumEntries(archive.get(), 0) : 0;
    if (count < 1 || count > kMaxEntries) return nullptr;

    auto package = std::make_shared<ContentPackage>();
    // Shared by all entries: after a file of 10 MiB, 6 MiB are left. `Unpack` returns at most
    // `room` bytes, so the subtraction can't wrap.
    std::size_t room = kMaxUnpackedBytes;
    for (int index = 0; index < count; ++index) {
        const char* path = zip->getName(archive.get(), index, 0);
        std::optional<std::string> file =
            path && IsPlainPath(path) ? Unpack(*zip, *archive, index, room) : std::nullopt;
        if (!file) return nullptr;
        room -= file->size();
        package->files[path] = std::move(*file);
    }
    return package;
}

std::shared_ptr<ContentPackage> ContentPackage::Open(const std::string& path) {
    // A size that can't be read counts as 0; the failed read then gives empty bytes, for which
    // `FromBytes` returns null.
    if (Files::Size(path).value_or(0) > std::int64_t{kMaxPackedBytes}) return nullptr;
    return FromBytes(Files::Read(path).value_or(""));
}

// The pointer leads into the map, so it is good only until `Close` or the end of the package.
const std::string* ContentPackage::Find(std::string_view path) const {
    const auto file = files.find(path);
    return file == files.end() ? nullptr : &file->second;
}

std::shared_ptr<const PackageManifest> PackageManifest::From(const ContentPackage& package) {
    constexpr std::size_t kMaxManifestBytes = 64 << 10;
    const std::string* text = package.Find("manifest.json");
    const std::optional<Json> document = text && text->size() <= kMaxManifestBytes ? Json::Parse(*text) : std::nullopt;
    if (!document || !document->IsObject()) return nullptr;

    auto manifest = std::make_shared<PackageManifest>();
    for (const std::string& name : document->Keys()) {
        if (!Files::IsPlainName(name) || !(*document)[name].IsArray()) return nullptr;
        for (const Json& dependency : (*document)[name].Items()) {
            if (!Files::IsPlainName(dependency.AsString())) return nullptr;
            manifest->dependencies[name].push_back(dependency.AsString());
        }
    }
    return manifest;
}

std::vector<std::string> PackageManifest::GetAllDependencies(const std::string& package) const {
    std::vector<std::string> found{package};
    // `found` is both the queue and the record of what was met, so circles end. If A needs B and
    // C, and B needs D and A, it grows from A to A, B, C and then D; A isn't added again, and B,
    // C, D are returned. The index stays valid when `push_back` moves the elements.
    for (std::size_t next = 0; next < found.size(); ++next) {
        const auto direct = dependencies.find(found[next]);
        if (direct == dependencies.end()) continue;
        for (const std::string& name : direct->second) {
            if (std::ranges::find(found, name) == found.end()) found.push_back(name);
        }
    }
    found.erase(found.begin());
    return found;
}

}  // namespace tarnhill
