/*
 * Parses versioned documents and reads their values leniently. Versions, integers and floats all
 * go through `ReadNumber`, so a number and its text mean the same and anything unusable becomes 0.
 * `Download` waits for the request frame by frame and then fills `text` once.
 */
#include "game/state/catalogue/TableDocument.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/net/Web.h"

namespace tarnhill::TableDocument {

std::optional<double> ReadNumber(const Json& value) {
    const std::optional<double> number = value.IsNumber() ? value.AsDouble() : ParseDouble(value.AsString());
    // The comparison is also false for NaN, so neither NaN nor infinity gets through.
    if (number && std::abs(*number) <= std::numeric_limits<float>::max()) return number;
    return std::nullopt;
}

std::optional<Json> Parse(std::string_view text, std::string_view title) {
    std::string problem;
    std::optional<Json> document = Json::Parse(text, &problem);
    if (document && document->IsObject() && ReadNumber((*document)["Version"])) return document;
    Log::Warning("Ignored {}: {}", title, document ? "it has no version" : problem);
    return std::nullopt;
}

float Version(const Json& document) { return ReadFloat(document["Version"]); }

int ReadInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined for a double outside the range of int: 3e9
    // becomes 2147483647.
    return static_cast<int>(std::clamp<double>(ReadNumber(value).value_or(0), Limits::min(), Limits::max()));
}

float ReadFloat(const Json& value) { return static_cast<float>(ReadNumber(value).value_or(0)); }

bool ReadFlag(const Json& value) {
    if (value.GetKind() == Json::Kind::Bool) return value.AsBool();
    // The text "0" is neither empty nor "false", so it reads as true.
    const std::string text = ToLower(value.AsString());
    return !text.empty() && text != "false";
}

std::string BuiltIn(std::string_view resource) {
    if (const auto text = Resources::Load<std::string>(resource)) return *text;
    Log::Error("There is no built-in table \"{}\"", resource);
    return {};
}

Routine Download(const std::string& url, const char* fallback, std::string& text) {
    const auto request = Web::Get(url);
    while (!request->IsDone()) co_await NextFrame();
    if (!request->Succeeded()) Log::Warning("ERROR: {}", request->Error());
    text = request->Succeeded() ? request->Body() : BuiltIn(fallback);
}

}  // namespace tarnhill::TableDocument
