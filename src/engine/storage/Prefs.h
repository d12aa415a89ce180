#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The preference store: integers, floats and texts by key, cached in memory. A number read from a key of another
/// type is the number that it holds, an integer only when it is whole; a value that holds none reads as the fallback,
/// and a warning names its key once a launch. A text is read only from a text.
namespace tarnhill::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Sorted.
std::vector<std::string> Keys();

/// Commits every change at the end of this frame, in one transaction. Pausing and quitting commit at once.
void Save();

}  // namespace tarnhill::Prefs
