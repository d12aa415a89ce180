#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files on the device. Nothing here throws: a failure is in the result.
namespace tarnhill::Files {

/// The folder that survives between launches, with no trailing "/".
const std::string& DataFolder();
std::string DataPath(std::string_view name);
/// True for a name that can't leave its folder or hide in it: letters, digits, blanks, "_", "-" and inner dots.
bool IsPlainName(std::string_view name);

bool Exists(const std::string& path);
std::optional<std::int64_t> Size(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Replaces the file in one step: a reader sees the old bytes or the new.
bool Write(const std::string& path, std::string_view bytes);
bool Append(const std::string& path, std::string_view bytes);
bool Rename(const std::string& from, const std::string& to);
bool Remove(const std::string& path);
/// The names of a folder's entries, sorted.
std::vector<std::string> List(const std::string& folder);

}  // namespace tarnhill::Files
