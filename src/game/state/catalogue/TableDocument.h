#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Routine.h"

/// What the versioned JSON documents (catalogues, level tables) have in common. Any of them may come from a server.
namespace tarnhill::TableDocument {

/// A JSON object with a finite "Version". Anything else is logged under `title` and gives nothing.
std::optional<Json> Parse(std::string_view text, std::string_view title);
float Version(const Json& document);

/// Nothing for a value that is no number within the range of a float.
std::optional<double> ReadNumber(const Json& value);
/// A value counts as its text, so "12.9" and 12.9 are both the integer 12. What doesn't parse is 0.
int ReadInt(const Json& value);
float ReadFloat(const Json& value);
/// False only for an absent or empty value and for "false" in any letter case.
bool ReadFlag(const Json& value);

/// The text resource of this name. A missing one is logged as an error and reads as empty.
std::string BuiltIn(std::string_view resource);
/// Puts the document at `url` into `text`, or the built-in `fallback` when the download fails. The arguments must
/// outlive the routine.
Routine Download(const std::string& url, const char* fallback, std::string& text);

}  // namespace tarnhill::TableDocument
