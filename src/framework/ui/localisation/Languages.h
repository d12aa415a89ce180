#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

namespace tarnhill::Vantrel {

struct LanguageDefinition {
    std::string_view Name;
    std::string_view Code;
};

/// The languages that the framework knows the codes of.
namespace Languages {

std::span<const LanguageDefinition> LanguageDefinitions();
/// Null for an unknown name.
const LanguageDefinition* Find(std::string_view name);
std::vector<std::string> GetLanguageCodes();
/// How a language counts, for the choices of its texts. One that the game has no texts in counts as English does.
PluralRule PluralRuleOf(std::string_view name);
/// How many forms a choice has in the language: a language whose words don't change with a number has one, and its
/// texts need no choices.
int PluralFormsOf(std::string_view name);

}  // namespace Languages

}  // namespace tarnhill::Vantrel
