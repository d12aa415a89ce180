/*
 * A table of texts by key and language, with reading and writing as comma-separated text.
 * `languages`, `unreadSources` and the `Languages` of each entry run in parallel, so one index
 * means the same language in all of them, and `entryIndices` maps each key to its position in
 * `entries`. A language's source is only read when something needs its texts, and reading it adds
 * entries. Code that adds or removes a language or an entry must therefore update all of these
 * together.
 */
#include "framework/ui/localisation/LocalisationData.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace tarnhill::Vantrel {

namespace {

using Row = std::vector<std::string>;

// Quotation marks inside are doubled, as `TakeField` expects: a"b becomes "a""b".
std::string Quoted(std::string_view text) { return '"' + ReplaceAll(text, "\"", "\"\"") + '"'; }

std::string QuotedIfNeeded(const std::string& text) {
    // A leading apostrophe would be read as a quotation mark.
    return text.find_first_of("\",\r\n") != text.npos || text.starts_with('\'') ? Quoted(text) : text;
}

/// Takes one field, bare or in double or single quotes, from the front of `rest`.
std::string TakeField(std::string_view& rest) {
    std::string field;
    if (rest.starts_with('"') || rest.starts_with('\'')) {
        const char quote = rest.front();
        rest.remove_prefix(1);
        while (!rest.empty()) {
            const char next = rest.front();
            rest.remove_prefix(1);
            // A quote ends the field unless a second one follows, in which case the pair stands
            // for one character: 'it''s' gives it's. Without a closing quote the field runs to the
            // end of the document.
            if (next == quote && !rest.starts_with(quote)) break;
            if (next == quote) rest.remove_prefix(1);
            field += next;
        }
    }
    // Whatever follows a closing quote still belongs to the field, so "a"b gives ab. The separator
    // stays in `rest` for `SplitRows` to see.
    const std::size_t end = std::min(rest.find_first_of(",\r\n"), rest.size());
    field += rest.substr(0, end);
    rest.remove_prefix(end);
    return field;
}

std::vector<Row> SplitRows(std::string_view rest) {
    std::vector<Row> rows;
    while (!rest.empty()) {
        // Skips line breaks one character at a time, so neither "\r\n" nor a blank line makes an
        // extra row.
        if (rest.front() == '\r' || rest.front() == '\n') {
            rest.remove_prefix(1);
            continue;
        }
        Row& row = rows.emplace_back(Row{TakeField(rest)});
        while (rest.starts_with(',')) {
            rest.remove_prefix(1);
            row.push_back(TakeField(rest));
        }
    }
    return rows;
}

}  // namespace

// Languages ---------------------------------------------------------------------------------------------------------

const Language& LocalisationData::AddLanguage(std::string name, std::string code, TextSource source,
                                              Counting counting) {
    // A language that is already there keeps its code, counting and source; the other arguments
    // are ignored.
    if (const Language* existing = GetLanguage(name)) return *existing;
    for (LocalisationEntry& entry : entries) entry.Languages.emplace_back();
    unreadSources.push_back(std::move(source));
    return languages.emplace_back(Language{std::move(name), std::move(code), counting});
}

void LocalisationData::RemoveLanguage(std::string_view name) {
    const int index = GetLanguageIndex(name);
    if (index < 0) return;
    languages.erase(languages.begin() + index);
    unreadSources.erase(unreadSources.begin() + index);
    for (LocalisationEntry& entry : entries) entry.Languages.erase(entry.Languages.begin() + index);
}

const Language* LocalisationData::GetLanguage(std::string_view name) const {
    const auto found = std::ranges::find(languages, name, &Language::Name);
    return found == languages.end() ? nullptr : &*found;
}

int LocalisationData::GetLanguageIndex(std::string_view name) const {
    const Language* language = GetLanguage(name);
    // The pointer's distance from the start is the index, which relies on the languages lying in
    // one contiguous block.
    return language ? static_cast<int>(language - languages.data()) : -1;
}

std::vector<std::string> LocalisationData::GetLanguageNames() const {
    std::vector<std::string> names;
    for (const Language& language : languages) names.push_back(language.Name);
    return names;
}

void LocalisationData::ReadSource(int languageIndex) {
    if (!unreadSources[languageIndex]) return;
    // The source is taken out before it runs, so it is read once at most. Its texts replace those
    // already in this language's slots.
    const TextSource source = std::exchange(unreadSources[languageIndex], nullptr);
    for (auto& [key, text] : source()) AddEntry(key).Languages[languageIndex] = std::move(text);
}

void LocalisationData::ReadAllSources() {
    for (int i = 0; i < std::ssize(languages); ++i) ReadSource(i);
}

// Entries -----------------------------------------------------------------------------------------------------------

const std::deque<LocalisationEntry>& LocalisationData::Entries() {
    ReadAllSources();
    return entries;
}

// Sees only entries that exist so far; it reads no sources.
LocalisationEntry* LocalisationData::Find(std::string_view key) {
    const auto found = entryIndices.find(key);
    return found == entryIndices.end() ? nullptr : &entries[found->second];
}

LocalisationEntry& LocalisationData::AddEntry(const std::string& key) {
    if (LocalisationEntry* existing = Find(key)) return *existing;
    // Gives the entry at least one slot for a text.
    if (languages.empty()) AddLanguage("English", "en");
    // Taken before the entry is appended, when the size is still the position it will get.
    entryIndices[key] = entries.size();
    LocalisationEntry& entry = entries.emplace_back(LocalisationEntry{key});
    entry.Languages.resize(languages.size());
    return entry;
}

void LocalisationData::RemoveEntry(std::string_view key) {
    // `GetEntry` reads all the sources first, so none can bring the key back later.
    if (!GetEntry(key)) return;
    const std::size_t removed = entryIndices.extract(entryIndices.find(key)).mapped();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed));
    // Entries behind the removed one have moved up by one: after removing 2, index 3 becomes 2 and
    // 1 stays.
    for (auto& [otherKey, index] : entryIndices) index -= index > removed;
}

void LocalisationData::ClearEntries() {
    // Unread sources are dropped too, or they would fill the table again. The languages stay.
    std::ranges::fill(unreadSources, nullptr);
    entries.clear();
    entryIndices.clear();
}

LocalisationEntry* LocalisationData::GetEntry(std::string_view key) {
    ReadAllSources();
    return Find(key);
}

bool LocalisationData::ContainsEntry(std::string_view key) {
    // Reads one source after another only until the key turns up; an unknown key has them all
    // read. A text in any language is enough.
    for (int i = 0; i < std::ssize(languages) && !Find(key); ++i) ReadSource(i);
    return Find(key) != nullptr;
}

std::optional<std::string> LocalisationData::GetText(std::string_view key, std::string_view language) {
    return GetText(key, GetLanguageIndex(language));
}

std::optional<std::string> LocalisationData::GetText(std::string_view key, int languageIndex) {
    // Also catches the -1 of an unknown language, before `ReadSource` uses the index unchecked.
    if (languageIndex < 0 || languageIndex >= std::ssize(languages)) return std::nullopt;
    ReadSource(languageIndex);
    const LocalisationEntry* entry = Find(key);
    // The entry may have come from another language and have no text in this one.
    return entry ? entry->Languages[languageIndex] : std::nullopt;
}

void LocalisationData::Merge(LocalisationData& other) {
    // Our own sources must be read before theirs are copied in, or a later read would overwrite
    // the merged texts.
    ReadAllSources();
    // No source is passed on, because `Entries` below reads the other table's and the texts are
    // copied from there.
    for (const Language& language : other.languages) AddLanguage(language.Name, language.Code, {}, language.counting);
    for (const LocalisationEntry& theirs : other.Entries()) {
        LocalisationEntry& ours = AddEntry(theirs.Key);
        for (std::size_t i = 0; i < other.languages.size(); ++i) {
            // Goes by name, since the order may differ: with English and French here and only
            // French there, their slot 0 goes to our slot 1.
            ours.Languages[GetLanguageIndex(other.languages[i].Name)] = theirs.Languages[i];
        }
    }
}

std::optional<std::string> LocalisationData::InternalVerifyState() {
    for (const LocalisationEntry& entry : Entries()) {
        if (!entryIndices.contains(entry.Key)) return fmt::format("Missing {} from dictionary", entry.Key);
        if (entry.Languages.size() != languages.size()) return fmt::format("Missing languages from {}", entry.Key);
    }
    // Every entry has its key in the index by now, so a difference in counts means a repeated
    // entry or a key without one.
    if (entries.size() == entryIndices.size()) return std::nullopt;
    return fmt::format("Counts different - {} different from {}", entries.size(), entryIndices.size());
}

// The comma-separated form ------------------------------------------------------------------------------------------

bool LocalisationData::WriteCsv(const std::string& filename) {
    std::string document = "KEY";
    for (const Language& language : languages) document += ',' + Quoted(language.Name);
    document += '\n';
    for (const LocalisationEntry& entry : Entries()) {
        document += Quoted(entry.Key);
        // A missing text becomes an empty field, which `ParseCsv` reads back as an empty text.
        // Only the names of the languages are written, not their codes or counting.
        for (const auto& text : entry.Languages) document += ',' + QuotedIfNeeded(text.value_or(""));
        document += '\n';
    }
    return Files::Write(filename, document);
}

std::optional<LocalisationData> LocalisationData::LoadCsv(const std::string& filename) {
    const auto document = Files::Read(filename);
    return document ? ParseCsv(*document) : std::nullopt;
}

std::optional<LocalisationData> LocalisationData::ParseCsv(std::string_view document) {
    const std::vector<Row> rows = SplitRows(document);
    // The header needs the key column and at least one language; what its first cell says doesn't
    // matter.
    if (rows.empty() || rows.front().size() < 2) {
        Log::Warning("File should contain at least 2 columns (KEY,<Language>");
        return std::nullopt;
    }
    const Row& header = rows.front();
    LocalisationData table;
    for (std::size_t column = 1; column < header.size(); ++column) table.AddLanguage(header[column]);
    for (const Row& row : std::span(rows).subspan(1)) {
        // A repeated key gets the same entry again, so later rows override earlier ones.
        LocalisationEntry& entry = table.AddEntry(row.front());
        // With three header cells, a row of five fills columns 1 and 2 and the rest is ignored; a
        // row of two leaves the second language without a text.
        for (std::size_t column = 1; column < std::min(row.size(), header.size()); ++column) {
            // Looked up by name, because a language repeated in the header was added only once and
            // columns and indices then differ.
            entry.Languages[table.GetLanguageIndex(header[column])] = row[column];
        }
    }
    return table;
}

}  // namespace tarnhill::Vantrel
