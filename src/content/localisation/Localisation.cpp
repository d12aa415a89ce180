/*
 * Registers the table of texts as a resource. Its factory reads the list of languages, then adds
 * each with its code, its way of counting and a function that reads its files when called. The
 * first language listed fills the gaps of the others, and an entry that cannot be used fails with
 * the field at fault.
 */
#include "content/localisation/Localisation.h"

#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "framework/ui/localisation/Languages.h"
#include "framework/ui/localisation/LocalisationData.h"

namespace tarnhill {

namespace {

using Texts = std::map<std::string, std::string>;

struct Listed {
    std::string name;
    Vantrel::Counting counting;
};

/// The languages of "localisation/languages.json", in its order: the first is the one in which the game is written.
std::vector<Listed> ListedLanguages() {
    constexpr const char* kList = "localisation/languages.json";
    std::vector<Listed> listed;
    for (const AssetField& entry : Assets::ReadJson(kList).Items("languages")) {
        const AssetField name = entry["name"];
        // Checked here because the registration below uses the result of Find without asking
        // again.
        if (!Vantrel::Languages::Find(name.String())) name.Fail("is a language that has no code");
        const AssetField counting = entry["counting"];
        const auto way = Vantrel::Languages::CountingNamed(counting.String());
        if (!way) counting.Fail("is not oneOther, belowTwo, oneFewMany or none");
        listed.push_back({name.String(), *way});
    }
    // The registration takes the first entry as the fallback, which an empty list would not have.
    if (listed.empty()) Assets::ReadJson(kList)["languages"].Fail("lists no language");
    return listed;
}

Texts ReadFiles(const std::string& language) {
    const std::string folder = "localisation/" + language;
    Texts texts;
    for (const std::string& file : Assets::List(folder)) {
        if (!file.ends_with(".json")) continue;
        const AssetField document = Assets::ReadJson(folder + "/" + file);
        // When two files of a language hold the same key, the one listed later wins.
        for (const std::string& key : document.Keys()) texts[key] = document[key].String();
    }
    return texts;
}

/// With the texts of `fallback`, the language in which the game is written, where the language has none.
Texts ReadLanguage(const std::string& language, const std::string& fallback) {
    Texts texts = ReadFiles(language);
    // Merging a map moves in only keys that it lacks, so a text of the language itself is kept.
    // The fallback's own texts need no second reading.
    if (language != fallback) texts.merge(ReadFiles(fallback));
    return texts;
}

}  // namespace

void RegisterLocalisation() {
    Resources::Register<Vantrel::LocalisationData>("Localisation", [] {
        auto table = std::make_shared<Vantrel::LocalisationData>();
        const std::vector<Listed> languages = ListedLanguages();
        for (const Listed& language : languages) {
            // The function holds copies of both names, since the list is gone by the time a
            // language is read later.
            table->AddLanguage(
                language.name, std::string(Vantrel::Languages::Find(language.name)->Code),
                [name = language.name, fallback = languages.front().name] { return ReadLanguage(name, fallback); },
                language.counting);
        }
        return table;
    });
}

}  // namespace tarnhill
