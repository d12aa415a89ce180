#include "framework/ui/localisation/Languages.h"

#include <algorithm>

namespace tarnhill::Vantrel::Languages {

std::span<const LanguageDefinition> LanguageDefinitions() {
    static constexpr LanguageDefinition definitions[] = {{"Afrikaans", "af"},
                                                         {"Arabic", "ar"},
                                                         {"Basque", "eu"},
                                                         {"Belarusian", "be"},
                                                         {"Bulgarian", "bg"},
                                                         {"Catalan", "ca"},
                                                         {"Chinese(Simplified)", "zh-CN"},
                                                         {"Chinese(Traditional)", "zh-TW"},
                                                         {"Czech", "cs"},
                                                         {"Danish", "da"},
                                                         {"Dutch", "nl"},
                                                         {"English", "en"},
                                                         {"Estonian", "et"},
                                                         {"Finnish", "fi"},
                                                         {"French", "fr"},
                                                         {"German", "de"},
                                                         {"Greek", "el"},
                                                         {"Hebrew", "iw"},
                                                         {"Hungarian", "hu"},
                                                         {"Icelandic", "is"},
                                                         {"Indonesian", "id"},
                                                         {"Italian", "it"},
                                                         {"Japanese", "ja"},
                                                         {"Korean", "ko"},
                                                         {"Latvian", "lv"},
                                                         {"Lithuanian", "lt"},
                                                         {"Malay", "ms"},
                                                         {"Norwegian", "no"},
                                                         {"Polish", "pl"},
                                                         {"Portuguese", "pt"},
                                                         {"Romanian", "ro"},
                                                         {"Russian", "ru"},
                                                         {"Serbian", "sr"},
                                                         {"Slovak", "sk"},
                                                         {"Slovenian", "sl"},
                                                         {"Spanish", "es"},
                                                         {"Swedish", "sv"},
                                                         {"Thai", "th"},
                                                         {"Turkish", "tr"},
                                                         {"Ukrainian", "uk"},
                                                         {"Vietnamese", "vi"}};
    return definitions;
}

const LanguageDefinition* Find(std::string_view name) {
    const auto found = std::ranges::find(LanguageDefinitions(), name, &LanguageDefinition::Name);
    return found == LanguageDefinitions().end() ? nullptr : &*found;
}

std::vector<std::string> GetLanguageCodes() {
    std::vector<std::string> codes;
    for (const LanguageDefinition& definition : LanguageDefinitions()) codes.emplace_back(definition.Code);
    return codes;
}

}  // namespace tarnhill::Vantrel::Languages
