/*
 * Holds the fixed list of languages with their codes, and the rules that choose a plural form from
 * a number. Lookups are linear searches for an exact match. Found definitions are pointers into a
 * static array, so they stay valid and nobody has to free them, while a way of counting is handed
 * out as a copy.
 */
#include "framework/ui/localisation/Languages.h"

#include <algorithm>
#include <cmath>

namespace tarnhill::Vantrel::Languages {
namespace {

/// 0 and 1 take the first form, as do the fractions between them.
int PluralBelowTwo(double number) { return std::abs(number) < 2 ? 0 : 1; }

/// One, few and many, by the last two digits: 1, 21 and 101 take one; 2 to 4 and 22 take few; 0, 5 to 20 and 25 take
/// many. A fraction takes the form of few.
int SlavicPlural(double number) {
    // The sign doesn't matter: -1 takes the same form as 1.
    const double whole = std::abs(number);
    if (whole != std::floor(whole)) return 1;
    // The remainder is taken before the cast, because a large double may not fit into a `long
    // long`.
    const auto last = static_cast<long long>(std::fmod(whole, 100));
    // 121 leaves 21 and takes one, but 111 leaves 11 and goes on to many.
    if (last % 10 == 1 && last != 11) return 0;
    // 104 leaves 4 and takes few; 112 leaves 12, which is excluded, and takes many.
    if (last % 10 >= 2 && last % 10 <= 4 && (last < 12 || last > 14)) return 1;
    return 2;
}

// The single form has index 0, whatever the number.
int NoPlural(double) { return 0; }

struct NamedCounting {
    std::string_view name;
    Counting counting;
};

// The number beside each rule is how many forms it chooses between, so it must be one more than
// the highest index that the rule returns: `SlavicPlural` returns 0 to 2 and has 3.
constexpr NamedCounting kCountings[] = {
    {"oneOther", {EnglishPlural, 2}},
    {"belowTwo", {PluralBelowTwo, 2}},
    {"oneFewMany", {SlavicPlural, 3}},
    {"none", {NoPlural, 1}},
};

}  // namespace

std::span<const LanguageDefinition> LanguageDefinitions() {
    // Static, since the returned span only refers to the array and would dangle with a local one.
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
    // Each call to `LanguageDefinitions` gives a new span, but over the same array, so the
    // iterator found in one can be compared with the end of another.
    const auto found = std::ranges::find(LanguageDefinitions(), name, &LanguageDefinition::Name);
    return found == LanguageDefinitions().end() ? nullptr : &*found;
}

// In the order of the definitions, so that a code and its definition have the same index.
std::vector<std::string> GetLanguageCodes() {
    std::vector<std::string> codes;
    for (const LanguageDefinition& definition : LanguageDefinitions()) codes.emplace_back(definition.Code);
    return codes;
}

// Codes have to match whole and in the same case. "zh-CN" is found, but "zh" and "pt-BR" are not,
// as there is no cutting down to the language part.
const LanguageDefinition* FindByCode(std::string_view code) {
    const auto found = std::ranges::find(LanguageDefinitions(), code, &LanguageDefinition::Code);
    return found == LanguageDefinitions().end() ? nullptr : &*found;
}

std::optional<Counting> CountingNamed(std::string_view name) {
    const auto found = std::ranges::find(kCountings, name, &NamedCounting::name);
    return found == std::end(kCountings) ? std::nullopt : std::optional(found->counting);
}

}  // namespace tarnhill::Vantrel::Languages
