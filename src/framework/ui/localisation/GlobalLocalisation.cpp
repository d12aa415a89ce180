/*
 * Keeps one merged table of texts, the languages that may be chosen and the current language as
 * state of the launch, and answers lookups from them. Lookups go through `Load`, which calls
 * `Reload` only while there is no table. `Reload` empties the state, merges the tables in order so
 * that later ones override earlier ones, works out the supported languages and then picks a
 * current one. Changes of language end in `SetLanguage`, which stores the choice and queues the
 * message.
 */
#include "framework/ui/localisation/GlobalLocalisation.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/device/Device.h"
#include "framework/core/GameManager.h"
#include "framework/core/preferences/PreferencesFactory.h"
#include "framework/ui/localisation/Languages.h"
#include "framework/ui/localisation/LocalisationData.h"

namespace tarnhill::Vantrel {

std::string LocalisationChangedMessage::ToString() const {
    return fmt::format("Old Localisation {}, New Localisation {}", OldLocalisation, NewLocalisation);
}

}  // namespace tarnhill::Vantrel

namespace tarnhill::Vantrel::GlobalLocalisation {

namespace {

using Table = Vantrel::LocalisationData;
using Tables = std::vector<std::shared_ptr<Table>>;

constexpr const char* kLanguageKey = "Language";

struct State {
    std::optional<Table> table;
    std::vector<std::string> supportedLanguages;
    std::string language;
};
PerLaunch<State> state;

/// The tables to merge, in order; never empty.
Tables FindTables(const LocalisationConfiguration* configuration) {
    Tables tables;
    if (configuration && configuration->SetupMode == LocalisationConfiguration::SetupModeType::Specified) {
        tables = configuration->SpecifiedLocalisationData;
    } else {
        // The plain "Localisation" resource is only loaded when `GameManager` finds no variant of
        // it.
        const auto variant = GameManager::LoadResource<Table>("Localisation", false);
        tables = {Resources::Load<Table>("Default/Localisation"),
                  variant ? variant : Resources::Load<Table>("Localisation")};
    }
    // Resources that weren't found are null here, and `Reload` dereferences each table, so they go
    // first. If nothing is left, an empty table with English stands in.
    std::erase(tables, nullptr);
    if (tables.empty()) tables.emplace_back(std::make_shared<Table>())->AddLanguage("English", "en");
    return tables;
}

// Keeps the order of `names`. It looks in the merged table, so `state->table` must be set and
// merged before the call.
std::vector<std::string> DefinedAmong(const std::vector<std::string>& names) {
    std::vector<std::string> defined;
    for (const std::string& name : names) {
        if (state->table->ContainsLanguage(name)) {
            defined.push_back(name);
        } else {
            Log::Warning(
                "GlobalLocalisation: Localisation files do not contain definitions for the specified supported "
                "language '{}'",
                name);
        }
    }
    return defined;
}

}  // namespace

// Loading -----------------------------------------------------------------------------------------------------------

void Load(const LocalisationConfiguration* configuration) {
    // Once a table is there, `configuration` has no effect; only `Reload` applies a new one.
    if (!state->table) Reload(configuration);
}

void Reload(const LocalisationConfiguration* configuration) {
    Clear();
    // `registered` owns the configuration that the raw pointer may point to, so it has to live
    // until the end of the function.
    const auto registered = GameManager::LoadResource<LocalisationConfiguration>("LocalisationConfiguration");
    if (!configuration) configuration = registered.get();

    const Tables tables = FindTables(configuration);
    // A copy, so that merging leaves the loaded resource as it was. It must be set before
    // `SetLanguageToDefault`, whose calls to `Load` would otherwise start another `Reload`.
    state->table = *tables.front();
    for (const auto& later : std::span(tables).subspan(1)) state->table->Merge(*later);

    const bool listsLanguages = configuration && !configuration->SupportedLanguages.empty();
    // Without a list, the last table alone decides: if the default table has English and French
    // and the game's own only English, French isn't supported.
    state->supportedLanguages =
        listsLanguages ? DefinedAmong(configuration->SupportedLanguages) : tables.back()->GetLanguageNames();
    SetLanguageToDefault();
}

// Destroys the table, so a pointer from `LocalisationData` is no longer valid afterwards.
void Clear() { state = State{}; }

Table* LocalisationData() { return state->table ? &*state->table : nullptr; }

// The language ------------------------------------------------------------------------------------------------------

const std::vector<std::string>& SupportedLanguages() {
    Load();
    return state->supportedLanguages;
}

const std::string& Language() {
    Load();
    return state->language;
}

std::string DeviceLanguage() {
    std::string first;
    // With the codes "de" and "fr" and only French supported, German is remembered and French
    // returned; with neither supported, the result is German.
    for (const std::string& code : Device::Info().languageCodes) {
        const LanguageDefinition* definition = Languages::FindByCode(code);
        if (!definition) continue;
        if (CanUseLanguage(definition->Name)) return std::string(definition->Name);
        if (first.empty()) first = definition->Name;
    }
    return first.empty() ? "English" : first;
}

bool CanUseLanguage(std::string_view language) {
    // `SupportedLanguages` comes first because it loads the table that the right-hand side
    // dereferences.
    return std::ranges::count(SupportedLanguages(), language) > 0 && state->table->ContainsLanguage(language);
}

void SetLanguage(const std::string& language) {
    if (!CanUseLanguage(language) || language == state->language) return;
    // The state changes before the message is queued, so whoever handles it already reads the new
    // language.
    std::string oldLanguage = std::exchange(state->language, language);
    PreferencesFactory::SetString(kLanguageKey, language);
    GameManager::SafeQueueMessage(LocalisationChangedMessage(language, std::move(oldLanguage)));
}

bool TrySetAllowedLanguage(const std::string& language) {
    SetLanguage(language);
    // Also true when `language` was the current one already, although `SetLanguage` did nothing
    // then.
    return CanUseLanguage(language);
}

void SetLanguageToDefault(bool keepIfAlreadySet) {
    if (keepIfAlreadySet && !state->language.empty()) return;
    // A stored name that is no longer supported falls through to the next choice, which then
    // replaces it in the preferences.
    if (TrySetAllowedLanguage(PreferencesFactory::GetString(kLanguageKey))) return;
    if (TrySetAllowedLanguage(DeviceLanguage())) return;
    if (!SupportedLanguages().empty()) SetLanguage(SupportedLanguages().front());
}

// Texts -------------------------------------------------------------------------------------------------------------

PluralRule Plural() {
    Load();
    const Vantrel::Language* language = state->table->GetLanguage(state->language);
    return language ? language->counting.rule : EnglishPlural;
}

bool Exists(std::string_view key) {
    Load();
    return state->table->ContainsEntry(key);
}

std::optional<std::string> GetText(std::string_view key, std::string_view language, bool missingReturnsKey) {
    Load();
    // There is no fallback to another language: a text missing in this one counts as missing.
    const auto text = state->table->GetText(key, language.empty() ? state->language : language);
    return text || !missingReturnsKey ? text : std::string(key);
}

std::optional<std::string> FormatText(std::string_view key, const FormatArgs& parameters) {
    const auto format = GetText(key);
    return format ? FormatComposite(*format, parameters, Plural()) : format;
}

std::string FormatTextOrKey(std::string_view key, const FormatArgs& parameters) {
    return FormatText(key, parameters).value_or(std::string(key));
}

}  // namespace tarnhill::Vantrel::GlobalLocalisation
