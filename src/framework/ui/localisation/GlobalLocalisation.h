#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "framework/core/messages/BaseMessage.h"

namespace tarnhill::Vantrel {

class LocalisationData;
struct LocalisationConfiguration;

struct LocalisationChangedMessage : BaseMessage {
    std::string OldLocalisation;  ///< Empty the first time.
    std::string NewLocalisation;

    LocalisationChangedMessage(std::string newLanguage, std::string oldLanguage)
        : OldLocalisation(std::move(oldLanguage)), NewLocalisation(std::move(newLanguage)) {}
    std::string ToString() const override;
};

}  // namespace tarnhill::Vantrel

/// Texts by key in the player's language. The tables are loaded on first use. Languages go by their English names,
/// compared exactly; where a language may be left empty, that means the current one.

namespace tarnhill::Vantrel::GlobalLocalisation {

/// Nothing when there is no text, unless `missingReturnsKey` is set.
std::optional<std::string> GetText(std::string_view key, std::string_view language = {},
                                   bool missingReturnsKey = false);
/// The key's text as a composite format, filled in; the raw text when that fails, and nothing when there is no text.
std::optional<std::string> FormatText(std::string_view key, const FormatArgs& parameters = {});
/// Like `FormatText`, but a key with no text gives the key itself.
std::string FormatTextOrKey(std::string_view key, const FormatArgs& parameters = {});
bool Exists(std::string_view key);
/// How the current language counts, for filling in its texts.
PluralRule Plural();

const std::string& Language();
/// Stores the choice and queues a `LocalisationChangedMessage`. A language that can't be used is ignored.
void SetLanguage(const std::string& language);
/// Whether `language` is now the current one.
bool TrySetAllowedLanguage(const std::string& language);
/// The stored language, else the device's, else the first.
void SetLanguageToDefault(bool keepIfAlreadySet = false);
bool CanUseLanguage(std::string_view language);
/// By its English name: the first of the device's preferred languages that can be used, else the first that the
/// framework knows, else English.
std::string DeviceLanguage();
const std::vector<std::string>& SupportedLanguages();

/// With no configuration, the resource "LocalisationConfiguration" is used, if there is one.
void Load(const LocalisationConfiguration* configuration = nullptr);
void Reload(const LocalisationConfiguration* configuration = nullptr);
void Clear();
/// The merged table; null before loading.
Vantrel::LocalisationData* LocalisationData();

}  // namespace tarnhill::Vantrel::GlobalLocalisation
