/*
 * Passes the older calls on to `GlobalLocalisation`, so both share one table and one current
 * language. Each entry point first goes through `ReportUse`, directly or by way of another
 * function here.
 */
#include "framework/ui/localisation/LegacyLocaliseText.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "framework/ui/localisation/LocalisationData.h"

namespace tarnhill::Vantrel::Localisation::LocaliseText {

namespace {

PerLaunch<bool> reported{false};

void ReportUse() {
    // `exchange` sets the flag and returns its old value, so only the first call gets as far as
    // the log.
    if (std::exchange(*reported, true)) return;
    Log::Error(
        "LocaliseText and the use of csv files as a way of doing localisation has been replaced. Please convert csv "
        "files to Localisation files and code calls from LocaliseText to GlobalLocalisation. See the documentation for "
        "further upgrade details.");
}

}  // namespace

std::optional<std::string> Get(std::string_view key) {
    ReportUse();
    return GlobalLocalisation::GetText(key);
}

std::optional<std::string> Format(std::string_view key, const FormatArgs& parameters) {
    ReportUse();
    return GlobalLocalisation::FormatText(key, parameters);
}

bool Exists(std::string_view key) {
    ReportUse();
    return GlobalLocalisation::Exists(key);
}

const std::string& Language() {
    ReportUse();
    return GlobalLocalisation::Language();
}

// `TrySetAllowedLanguage` does the reporting; its result is dropped.
void SetLanguage(const std::string& language) { TrySetAllowedLanguage(language); }

bool TrySetAllowedLanguage(const std::string& language) {
    ReportUse();
    return GlobalLocalisation::TrySetAllowedLanguage(language);
}

const std::vector<std::string>& AllowedLanguages() {
    ReportUse();
    return GlobalLocalisation::SupportedLanguages();
}

std::vector<std::string> Languages() {
    ReportUse();
    // `LocalisationData` returns null before loading, so this has to come first. The names are
    // those of the whole merged table, including languages that aren't supported.
    GlobalLocalisation::Load();
    return GlobalLocalisation::LocalisationData()->GetLanguageNames();
}

void LoadDictionary() { ReportUse(); }
void ClearDictionaries() { ReportUse(); }
void ReloadDictionary() { ReportUse(); }

}  // namespace tarnhill::Vantrel::Localisation::LocaliseText
