/*
 * Keeps a catalogue as parallel arrays, one for each field, where index i of an array belongs to
 * entry i + 1. `Apply` parses a document, decides by version whether to take it, checks the
 * entries and only then writes the arrays and the stamp. `Load` puts the arrays together again as
 * entries, with the first field's array setting their number. The free functions cut a document
 * into entries and build one from them.
 */
#include "game/state/catalogue/StoredCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/state/StoredArray.h"
#include "game/state/catalogue/TableDocument.h"

namespace tarnhill {
namespace {

/// "Version" and the closing member.
constexpr int kMembersBesideEntries = 2;

std::string ReadText(const Json& value) { return value.AsString(); }

/// Calls `visit` with the function that reads a value of this kind.
template <class Visitor>
void WithReader(StoredCatalogue::Kind kind, Visitor visit) {
    switch (kind) {
        case StoredCatalogue::Kind::Text:
            return visit(ReadText);
        case StoredCatalogue::Kind::Integer:
            return visit(TableDocument::ReadInt);
        case StoredCatalogue::Kind::Float:
            return visit(TableDocument::ReadFloat);
        case StoredCatalogue::Kind::Flag:
            return visit(TableDocument::ReadFlag);
    }
}

}  // namespace

bool StoredCatalogue::Apply(std::string_view documentText) const {
    const std::optional<Json> document = TableDocument::Parse(documentText, title);
    // A stored version 1.5 turns away a document of 1.4, unless an array is short; then the older
    // one is stored and the stamp goes down to 1.4.
    if (!document || (TableDocument::Version(*document) <= version && IsIntact())) return false;

    const std::vector<Json> entries = CatalogueEntries(*document);
    if (const std::string problem = FindProblem(entries); !problem.empty()) {
        Log::Warning("Ignored {}: {}", title, problem);
        return false;
    }
    for (const Field& field : fields) {
        WithReader(field.kind, [&]<class Element>(Element (*read)(const Json&)) {
            std::vector<Element> column;
            for (const Json& entry : entries) column.push_back(read(entry[field.key]));
            StoredArray::Set(field.key, column);
        });
    }
    // Set last: if storing stops before this, the old stamp stays and a newer document is still
    // taken next time.
    version = TableDocument::Version(*document);
    return true;
}

bool StoredCatalogue::IsIntact() const {
    const std::vector<Json> entries = Load();
    // `Load` leaves out members that a short array lacks, so with 3 names and 2 speeds the last
    // entry has one member too few.
    return !entries.empty() && entries.back().Count() == std::ssize(fields);
}

std::string StoredCatalogue::FindProblem(const std::vector<Json>& entries) const {
    if (entries.empty()) return "it has no entries";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (const Field& field : fields) {
            if (field.kind != Kind::Text) continue;
            const Json& value = entries[i][field.key];
            const bool fits = (value.IsString() || value.IsNumber()) && StoredArray::FitsTextElement(value.AsString());
            if (!fits || (field.isValid && !field.isValid(value.AsString()))) {
                return fmt::format("entry {} has no valid \"{}\"", i + 1, field.key);
            }
        }
    }
    return {};
}

std::vector<Json> StoredCatalogue::Load() const {
    std::vector<Json> entries(StoredArray::Get<std::string>(fields.front().key).size());
    for (const Field& field : fields) {
        WithReader(field.kind, [&]<class Element>(Element (*)(const Json&)) {
            const std::vector<Element> column = StoredArray::Get<Element>(field.key);
            for (std::size_t i = 0; i < std::min(column.size(), entries.size()); ++i) {
                // The elements of a `vector<bool>` may be proxies; this makes a plain bool.
                entries[i].Set(field.key, Element(column[i]));
            }
        });
    }
    return entries;
}

std::vector<Json> CatalogueEntries(const Json& document) {
    // With "Version", "1", "3" and a closing member there are 4 - 2 = 2 entries: "3" is out of
    // range and the second entry stays empty, which `FindProblem` rejects. Keys such as "01" are
    // passed over.
    std::vector<Json> entries(std::max(0, document.Count() - kMembersBesideEntries));
    for (int member = 0; member < document.Count() && document.IsObject(); ++member) {
        const std::string& key = document.Keys()[member];
        const int number = ParseInt(key).value_or(0);
        if (number >= 1 && number <= std::ssize(entries) && key == std::to_string(number)) {
            entries[number - 1] = document.Items()[member];
        }
    }
    return entries;
}

Json WithCatalogueEntries(const Json& document, const std::vector<Json>& entries) {
    Json result = Json::Object();
    if (document.Has("Version")) result.Set("Version", document["Version"]);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // Starts from the old entry so that members the new one doesn't have survive.
        Json entry = document[number];
        for (const std::string& field : entries[i].Keys()) entry.Set(field, entries[i][field]);
        result.Set(number, std::move(entry));
    }
    for (const std::string& key : document.Keys()) {
        // Old numbered entries beyond the new count are dropped here. The other members follow the
        // entries, which keeps the closing one last.
        if (!ParseInt(key)) result.Set(key, document[key]);
    }
    return result;
}

void LogDuplicateNames(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < names.size(); ++j) {
            // Both places of a pair are logged, counted from 0: the names a, b, a report 0 and 2.
            if (i == j || names[i] != names[j]) continue;
            if (names[i].empty()) return;
            Log::Info("Duplicate Value at {} of {}", i, names[i]);
        }
    }
}

}  // namespace tarnhill
