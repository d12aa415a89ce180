#include "framework/ui/localisation/Languages.h"

#include <algorithm>
#include <cmath>

namespace tarnhill::Vantrel::Languages {
namespace {

struct Counting {
    std::string_view language;
    PluralRule rule;
    int forms;
};

/// 0 and 1 take the first form, as do the fractions between them.
int PluralBelowTwo(double number) { return std::abs(number) < 2 ? 0 : 1; }

/// One, few and many, by the last two digits: 1, 21 and 101 take one; 2 to 4 and 22 take few; 0, 5 to 20 and 25 take
/// many. A fraction takes the form of few.
int SlavicPlural(double number) {
    const double whole = std::abs(number);
    if (whole != std::floor(whole)) return 1;
    const auto last = static_cast<long long>(std::fmod(whole, 100));
    if (last % 10 == 1 && last != 11) return 0;
    if (last % 10 >= 2 && last % 10 <= 4 && (last < 12 || last > 14)) return 1;
    return 2;
}

int NoPlural(double) { return 0; }

constexpr Counting kCounting[] = {
    {"English", EnglishPlural, 2}, {"German", EnglishPlural, 2},  {"Italian", EnglishPlural, 2},
    {"Spanish", EnglishPlural, 2}, {"French", PluralBelowTwo, 2}, {"Portuguese", PluralBelowTwo, 2},
    {"Russian", SlavicPlural, 3},  {"Indonesian", NoPlural, 1},   {"Turkish", NoPlural, 1},
};

const Counting& CountingOf(std::string_view name) {
    const auto found = std::ranges::find(kCounting, name, &Counting::language);
    return found == std::end(kCounting) ? kCounting[0] : *found;
}

}  // namespace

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

PluralRule PluralRuleOf(std::string_view name) { return CountingOf(name).rule; }

int PluralFormsOf(std::string_view name) { return CountingOf(name).forms; }

}  // namespace tarnhill::Vantrel::Languages
