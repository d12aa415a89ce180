#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "game/state/Setting.h"

namespace tarnhill {

/// A catalogue in the preference store: a version, and one array for each field of the document's entries.
class StoredCatalogue {
public:
    enum class Kind { Text, Integer, Float, Flag };

    struct Field {
        const char* key;  ///< In the entry and in the store.
        Kind kind;
        /// A further test that a text must pass.
        bool (*isValid)(std::string_view text) = nullptr;
    };

    /// The first field is the entry's name.
    constexpr StoredCatalogue(const char* logTitle, std::span<const Field> entryFields, const Setting<float>& stamp)
        : title(logTitle), fields(entryFields), version(stamp) {}

    /// Stores a document of a higher version and returns true. One that is bad in any place is logged and, like an
    /// older one, changes nothing.
    bool Apply(std::string_view documentText) const;
    /// The stored entries, in the form that they have in a document.
    std::vector<Json> Load() const;

private:
    /// False when an array is missing or cut short, so that even an older document is better than what is stored.
    bool IsIntact() const;
    /// Empty when the entries can be stored.
    std::string FindProblem(const std::vector<Json>& entries) const;

    const char* title;
    std::span<const Field> fields;
    const Setting<float>& version;
};

/// The entries "1", "2", ... of a catalogue document: as many as it has members besides "Version" and the closing one.
std::vector<Json> CatalogueEntries(const Json& document);

/// For the authoring tools: `document` with exactly these entries, whose members replace those of the old ones.
Json WithCatalogueEntries(const Json& document, const std::vector<Json>& entries);

/// For the authoring tools: logs every name that occurs again, until it meets a repeated empty one.
void LogDuplicateNames(const std::vector<std::string>& names);

}  // namespace tarnhill
