#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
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

/// With the line breaks, whether real or written as a backslash and an "n".
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{[^}]*\}|\n|\\n)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

TEST_F(TranslationsTest, EveryLanguageHasTheEnglishKeysAndPlaceholders) {
    const auto english = TextsOf("English");
    ASSERT_FALSE(english.empty());
    ASSERT_EQ(GlobalLocalisation::SupportedLanguages().size(), Assets::List("localisation").size());
    for (const std::string& language : GlobalLocalisation::SupportedLanguages()) {
        const auto texts = TextsOf(language);
        for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << language << " lacks " << key;
        for (const auto& [key, text] : texts) {
            SCOPED_TRACE(language + "/" + key);
            ASSERT_TRUE(english.contains(key)) << "English has no such key";
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english.at(key)));
        }
    }
}

/// Shows, in every language, each text whose key matches `keys`.
void ExpectFit(Text& label, const char* keys, bool inCapitals = false) {
    const std::regex pattern(keys);
    label.minFontSize = 0.8f * label.fontSize;  // Smaller would fit, but is hard to read while driving.
    for (const std::string& language : std::vector(GlobalLocalisation::SupportedLanguages())) {
        GlobalLocalisation::SetLanguage(language);
        for (const auto& [key, text] : TextsOf(language)) {
            if (!std::regex_search(key, pattern)) continue;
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
    ExpectFit(*hud.notificationTextCenter, R"(Level\.(\d+|Extreme)\.(?!Title|Page))", true);
    hud.ShowRewardPenaltyNotification(-1, "", true);
    ExpectFit(*hud.rewardText, R"( Rule\.)", true);
    hud.ShowRewardPenaltyNotification(1, "", true);
    ExpectFit(*hud.rewardText, R"( Rule\.\w+Followed)", true);
}

TEST_F(TranslationsTest, CapitalsFollowTheLanguage) {
    GlobalLocalisation::SetLanguage("Turkish");
    EXPECT_EQ(InCapitals("Kırmızı çizgi"), "KIRMIZI ÇİZGİ");
    GlobalLocalisation::SetLanguage("German");
    EXPECT_EQ(InCapitals("die Straße"), "DIE STRASSE");
}

}  // namespace
}  // namespace tarnhill
