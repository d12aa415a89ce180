#include "content/localisation/Localisation.h"

#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "framework/ui/localisation/Languages.h"
#include "framework/ui/localisation/LocalisationData.h"

namespace tarnhill {

namespace {

using Texts = std::map<std::string, std::string>;

/// In the order of the language screen. The first is the one in which the game is written.
constexpr const char* kLanguages[] = {"English", "French",     "Italian", "Spanish", "Portuguese",
                                      "Russian", "Indonesian", "Turkish", "German"};

Texts ReadFiles(const std::string& language) {
    const std::string folder = "localisation/" + language;
    Texts texts;
    for (const std::string& file : Assets::List(folder)) {
        if (!file.ends_with(".json")) continue;
        const AssetField document = Assets::ReadJson(folder + "/" + file);
        for (const std::string& key : document.Keys()) texts[key] = document[key].String();
    }
    return texts;
}

Texts ReadLanguage(const std::string& language) {
    Texts texts = ReadFiles(language);
    if (language != kLanguages[0]) texts.merge(ReadFiles(kLanguages[0]));
    return texts;
}

}  // namespace

void RegisterLocalisation() {
    Resources::Register<Vantrel::LocalisationData>("Localisation", [] {
        auto table = std::make_shared<Vantrel::LocalisationData>();
        for (const char* name : kLanguages) {
            table->AddLanguage(name, std::string(Vantrel::Languages::Find(name)->Code),
                               [name] { return ReadLanguage(name); });
        }
        return table;
    });
}

}  // namespace tarnhill
