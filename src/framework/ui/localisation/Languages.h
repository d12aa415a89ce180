#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace Languages

}  // namespace tarnhill::Vantrel
