/*
 * Builds small zip archives for tests with libzip, by way of a temporary folder.
 */
#pragma once

#include <zip.h>

#include <map>
#include <string>

#include "engine/storage/Files.h"
#include "support/TempFolder.h"

namespace tarnhill {

/// The bytes of a zip archive of these files.
inline std::string MakeArchive(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/archive.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // libzip neither copies nor frees these bytes and reads them only in `zip_close`, so
        // `files` must stay alive and unchanged until then.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return Files::Read(path).value();
}

}  // namespace tarnhill
