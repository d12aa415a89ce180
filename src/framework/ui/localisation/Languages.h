#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

namespace tarnhill::Vantrel {

/// How a language's words change with a number: the rule that picks a form, and how many forms there are.
struct Counting {
    PluralRule rule = EnglishPlural;
    int forms = 2;
};

struct LanguageDefinition {
    std::string_view Name;
    std::string_view Code;
};

/// The languages that the framework knows the codes of.
namespace Languages {

std::span<const LanguageDefinition> LanguageDefinitions();
/// Null for an unknown name.
const LanguageDefinition* Find(std::string_view name);
/// Null for an unknown code.
const LanguageDefinition* FindByCode(std::string_view code);
std::vector<std::string> GetLanguageCodes();
/// A way of counting by the name that a list of languages gives it: "oneOther" (1 takes the first form, every other
/// number the second), "belowTwo" (so do 0 and the fractions below 2), "oneFewMany" (by the last two digits) or "none"
/// (a language whose words don't change with a number, so that its texts need no choices). Nothing for another name.
std::optional<Counting> CountingNamed(std::string_view name);

}  // namespace Languages

}  // namespace tarnhill::Vantrel
