#pragma once

#include "framework/ui/localisation/GlobalLocalisation.h"

/// What `GlobalLocalisation` replaced, for older callers. The first use in a launch logs an error.

namespace tarnhill::Vantrel::Localisation::LocaliseText {

std::optional<std::string> Get(std::string_view key);
std::optional<std::string> Format(std::string_view key, const FormatArgs& parameters);
bool Exists(std::string_view key);
const std::string& Language();
void SetLanguage(const std::string& language);
bool TrySetAllowedLanguage(const std::string& language);
const std::vector<std::string>& AllowedLanguages();
std::vector<std::string> Languages();

/// Tables now load by themselves, so these do nothing else.
void LoadDictionary();
void ClearDictionaries();
void ReloadDictionary();

}  // namespace tarnhill::Vantrel::Localisation::LocaliseText
