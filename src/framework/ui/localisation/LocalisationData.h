#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/localisation/Languages.h"

namespace tarnhill::Vantrel {

struct Language {
    std::string Name;  ///< In English.
    std::string Code;
    Counting counting;  ///< How its texts' choices are made.
};

struct LocalisationEntry {
    std::string Key;
    std::string Description;  ///< A note for translators.
    /// One text for each language of the table, in its order.
    std::vector<std::optional<std::string>> Languages;
};

/// A table of texts by key and language. Keys and language names are compared exactly. A language may be given a
/// source instead of texts, which is read when first needed; that is why lookups aren't const.
class LocalisationData {
public:
    using TextSource = std::function<std::map<std::string, std::string>()>;

    const std::vector<Language>& Languages() const { return languages; }
    /// Gives the existing language of that name, if there is one.
    const Language& AddLanguage(std::string name, std::string code = {}, TextSource source = {},
                                Counting counting = {});
    void RemoveLanguage(std::string_view name);
    const Language* GetLanguage(std::string_view name) const;
    /// -1 for an unknown language.
    int GetLanguageIndex(std::string_view name) const;
    std::vector<std::string> GetLanguageNames() const;
    bool ContainsLanguage(std::string_view name) const { return GetLanguageIndex(name) >= 0; }

    const std::deque<LocalisationEntry>& Entries();
    /// Gives the existing entry, if there is one. A table with no language gets English first.
    LocalisationEntry& AddEntry(const std::string& key);
    void RemoveEntry(std::string_view key);
    void ClearEntries();
    LocalisationEntry* GetEntry(std::string_view key);
    bool ContainsEntry(std::string_view key);

    std::optional<std::string> GetText(std::string_view key, std::string_view language);
    std::optional<std::string> GetText(std::string_view key, int languageIndex);

    /// `other` wins for every key and language that it has, even where its text is absent.
    void Merge(LocalisationData& other);
    /// The first inconsistency, if there is one.
    std::optional<std::string> InternalVerifyState();

    /// The comma-separated form for authoring tools: a column "KEY", then one for each language.
    bool WriteCsv(const std::string& filename);
    static std::optional<LocalisationData> LoadCsv(const std::string& filename);
    static std::optional<LocalisationData> ParseCsv(std::string_view document);

private:
    void ReadSource(int languageIndex);
    void ReadAllSources();
    LocalisationEntry* Find(std::string_view key);

    std::vector<Language> languages;
    std::vector<TextSource> unreadSources;  ///< By language.
    std::deque<LocalisationEntry> entries;
    std::map<std::string, std::size_t, std::less<>> entryIndices;
};

/// The optional resource "LocalisationConfiguration".
struct LocalisationConfiguration {
    /// `Auto` takes the resources "Default/Localisation" and then the identifier base's, or else the top,
    /// "Localisation".
    enum class SetupModeType { Auto, Specified };

    SetupModeType SetupMode = SetupModeType::Auto;
    std::vector<std::shared_ptr<LocalisationData>> SpecifiedLocalisationData;
    /// When empty, the languages of the last table.
    std::vector<std::string> SupportedLanguages;
};

}  // namespace tarnhill::Vantrel
