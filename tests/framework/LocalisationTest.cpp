/*
 * Checks how a display language is chosen, how labels and formatted texts follow it, and how
 * translation tables are merged, loaded and written to CSV. The language is global state: a test
 * stores a preference or registers a table, and GlobalLocalisation::Reload makes the change count.
 * The later tests work on a LocalisationData of their own, where lazy loading and quoting can be
 * seen without the global tables.
 */
#include "engine/device/Device.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/localisation/LocaliseText.h"

namespace tarnhill::Vantrel {

namespace {

using Localising = FrameworkTest;

TEST_F(Localising, TheStoredLanguageComesBeforeTheDevicesAndThenTheFirst) {
    // Each row is stored preference, device code, expected language. "Thai" isn't supported, so
    // the device's "fr" decides. "french" fails on its lower-case letter and "th" has no table,
    // which leaves the first language, English.
    const std::array<const char*, 3> cases[] = {
        {"French", "en", "French"}, {"Thai", "fr", "French"}, {"french", "th", "English"}};
    for (const auto& [stored, device, chosen] : cases) {
        Prefs::SetString("Language", stored);
        Device::Info().languageCodes = {device};
        GlobalLocalisation::Reload();
        EXPECT_EQ(GlobalLocalisation::Language(), chosen);
    }
}

TEST_F(Localising, LabelsFollowTheLanguageEvenWhenHiddenAtTheChange) {
    const auto label = [&](const char* key, LocaliseText::ModifierType modifier) -> Text& {
        return Build([&](SceneObject& object) {
                   object.Add<Text>().text = key;
                   object.Add<LocaliseText>().Modifier = modifier;
               })
            .Require<Text>();
    };
    Text& title = label("Hello", LocaliseText::ModifierType::Title);
    Text& hidden = label("Hello", LocaliseText::ModifierType::FirstCapital);
    EXPECT_EQ(title.text, "Hello World");
    EXPECT_EQ(hidden.text, "Hello world");
    EXPECT_EQ(label("Unknown", LocaliseText::ModifierType::UpperCase).text, "Unknown");

    // The label is inactive while the language changes and a step passes. No step follows its
    // reactivation, so the new text has to be in place as soon as it is active again.
    hidden.Owner().SetActive(false);
    EXPECT_TRUE(GlobalLocalisation::TrySetAllowedLanguage("French"));
    Step();
    hidden.Owner().SetActive(true);
    EXPECT_EQ(title.text, "Salut");
    EXPECT_EQ(hidden.text, "Salut");
}

TEST_F(Localising, ABadFormatOrTooFewArgumentsGiveTheRawText) {
    EXPECT_EQ(LocalisableText::CreateLocalised("Count").FormatValue({3}), "3 coins");
    // With no argument for {0} the text comes back with its placeholder. The unclosed brace below
    // is treated the same way, and an unknown key stands in for its own text.
    EXPECT_EQ(LocalisableText::CreateLocalised("Count").FormatValue(), "{0} coins");
    EXPECT_EQ(LocalisableText::CreateNonLocalised("{0").FormatValue({3}), "{0");
    EXPECT_EQ(LocalisableText::CreateLocalised("Unknown").FormatValue({3}), "Unknown");
}

TEST_F(Localising, ALaterTableWinsAndDecidesTheSupportedLanguages) {
    // This table disagrees on purpose: it has German but no French, and "old" for Hello. The other
    // table's Hello and language list win, yet "Bye", found only here, is still served, and German
    // can be read by name though it can't be selected.
    Resources::Register<LocalisationData>("Default/Localisation", [] {
        return std::make_shared<LocalisationData>(
            *LocalisationData::ParseCsv("KEY,German,English\nHello,hallo,old\nBye,tschüss,bye"));
    });
    GlobalLocalisation::Reload();
    EXPECT_EQ(GlobalLocalisation::SupportedLanguages(), (Lines{"English", "French"}));
    EXPECT_EQ(GlobalLocalisation::GetText("Hello"), "hello wORLD");
    EXPECT_EQ(GlobalLocalisation::GetText("Hello", "German"), "hallo");
    EXPECT_EQ(GlobalLocalisation::GetText("Bye"), "bye");
    EXPECT_EQ(GlobalLocalisation::GetText("Bye", "French"), std::nullopt);
    EXPECT_FALSE(GlobalLocalisation::TrySetAllowedLanguage("German"));
}

TEST_F(Localising, ALanguageIsReadOnlyWhenItIsUsed) {
    LocalisationData table;
    Lines read;
    for (const std::string name : {"English", "French"}) {
        // The loader notes its language in `read` and returns that name as the text of "Key", so
        // `read` shows which loaders ran and how often.
        table.AddLanguage(name, "", [&read, name] {
            return std::map<std::string, std::string>{{"Key", read.emplace_back(name)}};
        });
    }
    EXPECT_EQ(table.GetText("Key", "French"), "French");
    EXPECT_EQ(table.GetText("Other", "French"), std::nullopt);
    // One entry after two lookups: English was never loaded, and the miss on "Other" didn't load
    // French a second time.
    EXPECT_EQ(read, Lines{"French"});
}

TEST_F(Localising, AwkwardTextsSurviveTheCommaSeparatedForm) {
    const Lines awkward{"plain", "a, b", "say \"hi\"", "two\nlines", "'tis"};
    LocalisationData table;
    // Added first and removed last, so the removal happens in front of entries that must stay
    // intact.
    table.AddEntry("Removed");
    // The text is both key and value, so both columns of the file need the quoting.
    for (const std::string& text : awkward) table.AddEntry(text).Languages[0] = text;
    table.RemoveEntry("Removed");
    EXPECT_EQ(table.InternalVerifyState(), std::nullopt);
    const std::string file = settings.dataFolder + "/table.csv";
    ASSERT_TRUE(table.WriteCsv(file));

    LocalisationData read = LocalisationData::LoadCsv(file).value();
    for (const std::string& text : awkward) EXPECT_EQ(read.GetText(text, "English"), table.GetText(text, 0).value());
    // A header with no language column is refused.
    EXPECT_FALSE(LocalisationData::ParseCsv("KEY\nHello"));
}

}  // namespace

}  // namespace tarnhill::Vantrel
