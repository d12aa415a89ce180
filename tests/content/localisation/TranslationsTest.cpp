/*
 * Checks the translations both as files and as the running game shows them. `TextsOf` reads a
 * language's files directly, and the first test compares their keys, placeholders and plural forms
 * with the English. The later tests set the current language and look at labels, counted texts and
 * capitals. That language is shared state, so what depends on it must come after `SetLanguage`.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "framework/ui/localisation/LocalisationData.h"
#include "game/Wording.h"
#include "game/level/hud/UIManager.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenSetups.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

namespace GlobalLocalisation = Vantrel::GlobalLocalisation;

class TranslationsTest : public GameTest {
protected:
    // Booting here gives each test of the fixture a running game before its body begins.
    TranslationsTest() { Boot(); }
};

/// By "file: key". Read from the files, because the game fills a language's gaps with English.
std::map<std::string, std::string> TextsOf(const std::string& language) {
    const std::string folder = "localisation/" + language;
    std::map<std::string, std::string> texts;
    for (const std::string& file : Assets::List(folder)) {
        const AssetField document = Assets::ReadJson(folder + "/" + file);
        for (const std::string& key : document.Keys()) texts[file + ": " + key] = document[key].String();
    }
    return texts;
}

/// With the line breaks, whether real or written as a backslash and an "n". Choices of words differ by language.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    // A bar inside the braces rules a match out, so "{0}" is collected and "{2:coin|coins}" is
    // left to `ChoicesOf`. The multiset ignores order, since a translation may move its
    // placeholders, but still counts repeats.
    static const std::regex placeholder(R"(\{[^}|]*\}|\n|\\n)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

/// The number that each choice counts by, and its count of forms: "{2:coin|coins}" is {2, 2}.
std::vector<std::pair<int, int>> ChoicesOf(const std::string& text) {
    static const std::regex choice(R"(\{(\d+):([^}]*\|[^}]*)\})");
    std::vector<std::pair<int, int>> choices;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), choice); at != std::sregex_iterator(); ++at) {
        const std::string forms = (*at)[2];
        // Forms are one more than the bars: "{0:a|b|c}" has two bars and gives {0, 3}.
        choices.emplace_back(std::stoi((*at)[1]), 1 + std::ranges::count(forms, '|'));
    }
    return choices;
}

TEST_F(TranslationsTest, EveryLanguageHasTheEnglishKeysAndPlaceholders) {
    const auto english = TextsOf("English");
    ASSERT_FALSE(english.empty());
    // Every folder of texts belongs to a listed language, and every listed language has one.
    std::vector<std::string> folders = Assets::List("localisation");
    // The listing also holds JSON files that lie beside the language folders. They go before the
    // comparison, and both lists are sorted because only their contents matter.
    std::erase_if(folders, [](const std::string& name) { return name.ends_with(".json"); });
    std::vector<std::string> listed = GlobalLocalisation::SupportedLanguages();
    std::ranges::sort(folders);
    std::ranges::sort(listed);
    ASSERT_EQ(folders, listed);
    for (const std::string& language : GlobalLocalisation::SupportedLanguages()) {
        const auto texts = TextsOf(language);
        for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << language << " lacks " << key;
        for (const auto& [key, text] : texts) {
            SCOPED_TRACE(language + "/" + key);
            // This has to stop the test, as `english.at(key)` below would throw for an unknown
            // key.
            ASSERT_TRUE(english.contains(key)) << "English has no such key";
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english.at(key)));
            // A choice has the language's forms, and counts by a number that the English fills in.
            for (const auto& [index, forms] : ChoicesOf(text)) {
                EXPECT_EQ(forms, GlobalLocalisation::LocalisationData()->GetLanguage(language)->counting.forms)
                    << "forms of {" << index << "}";
                // The closing brace or colon is part of the search, so that index 1 is not found
                // in "{10}".
                const std::string counted = "{" + std::to_string(index);
                EXPECT_TRUE(Contains(english.at(key), counted + "}") || Contains(english.at(key), counted + ":"))
                    << "{" << index << "} is not in the English";
            }
        }
    }
}

/// Shows, in every language, each text whose key matches `keys`.
void ExpectFit(Text& label, const char* keys, bool inCapitals = false) {
    // The pattern is searched for in "file: key". A leading space, as in " Rule\.", therefore ties
    // it to the start of the key.
    const std::regex pattern(keys);
    label.minFontSize = 0.8f * label.fontSize;  // Smaller would fit, but is hard to read while driving.
    // Loops over a copy, so the list being walked stays the same while the language changes.
    for (const std::string& language : std::vector(GlobalLocalisation::SupportedLanguages())) {
        GlobalLocalisation::SetLanguage(language);
        for (const auto& [key, text] : TextsOf(language)) {
            if (!std::regex_search(key, pattern)) continue;
            // `InCapitals` follows the current language, which is why the language is set before
            // the texts are read.
            label.text = inCapitals ? InCapitals(text) : text;
            EXPECT_FALSE(label.Overflows() || label.HasMissingGlyph()) << language << "/" << key;
        }
    }
    GlobalLocalisation::SetLanguage("English");
}

// The pictures of the screens show only the first lesson's words.
TEST_F(TranslationsTest, EveryLessonTextFitsItsLabel) {
    StartLevel(*this, 1);
    RunFor(1);
    const SceneObject* page = Scenes::Find("Page");
    ASSERT_TRUE(page);
    ExpectFit(page->Find("Title")->Require<Text>(), R"(Level\.\d+\.Title)");
    ExpectFit(page->Find("Words")->Require<Text>(), R"(Level\.\d+\.Page)");

    ScriptedPlayer player(*this);
    GetIntoCar(player);
    UIManager& hud = *UIManager::ui;
    // The lookahead leaves out titles and pages, which were measured on their own labels above.
    ExpectFit(*hud.notificationTextCenter, R"(Level\.(\d+|Extreme)\.(?!Title|Page))", true);
    // The notification is shown first, so that the label is measured as a penalty leaves it. The
    // second call does the same for a reward, where only the keys ending in "Followed" are tried.
    hud.ShowRewardPenaltyNotification(-1, "", true);
    ExpectFit(*hud.rewardText, R"( Rule\.)", true);
    hud.ShowRewardPenaltyNotification(1, "", true);
    ExpectFit(*hud.rewardText, R"( Rule\.\w+Followed)", true);
}

TEST_F(TranslationsTest, CountedTextsAgreeWithTheirNumber) {
    // The numbers sit on the edges of the plural rules. Russian takes the singular for 21 and 101,
    // another form for 22, and a third for 12 although it also ends in 2. French counts 0 as
    // singular, and English makes 1.5 plural. Only the start of each text is compared.
    const std::tuple<const char*, const char*, FormatArgs, const char*> cases[] = {
        {"English", "Challenge.Distance.Hourly", {1, 50, "COINS"}, "Drive 1 mile\n"},
        {"English", "Challenge.Distance.Hourly", {1.5f, 50, "COINS"}, "Drive 1.5 miles\n"},
        {"English", "LevelSummary.TargetCoins", {1}, "1 more coin unlocks a level."},
        {"French", "Challenge.Keys.Hourly", {0, 1, ""}, "Ramasse 0 clé\n"},
        {"French", "Challenge.Keys.Hourly", {2, 1, ""}, "Ramasse 2 clés\n"},
        {"Russian", "Challenge.KEYS", {1}, "КЛЮЧ"},
        {"Russian", "Challenge.KEYS", {22}, "КЛЮЧА"},
        {"Russian", "Challenge.KEYS", {12}, "КЛЮЧЕЙ"},
        {"Russian", "Challenge.COINS", {101}, "МОНЕТА"},
        {"German", "Unlock.Watch", {1}, "1 WERBESPOT FÜR"},
        {"Russian", "NewCar.Price", {21}, "Открой эту машину за 21 монету."},
        {"Turkish", "FreeDrive.Coins", {1}, "+1 altın"},
    };
    for (const auto& [language, key, args, expected] : cases) {
        GlobalLocalisation::SetLanguage(language);
        EXPECT_TRUE(GlobalLocalisation::FormatTextOrKey(key, args).starts_with(expected)) << language << "/" << key;
    }
    GlobalLocalisation::SetLanguage("English");
}

TEST_F(TranslationsTest, CapitalsFollowTheLanguage) {
    GlobalLocalisation::SetLanguage("Turkish");
    // Turkish keeps two letters apart, so "ı" becomes "I" and "i" becomes "İ". The German "ß"
    // becomes "SS", which makes the word one letter longer.
    EXPECT_EQ(InCapitals("Kırmızı çizgi"), "KIRMIZI ÇİZGİ");
    GlobalLocalisation::SetLanguage("German");
    EXPECT_EQ(InCapitals("die Straße"), "DIE STRASSE");
}

}  // namespace
}  // namespace tarnhill
