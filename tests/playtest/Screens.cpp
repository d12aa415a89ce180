/*
 * Photographs the game's screens one by one and reports what is wrong with each. AllSetups gathers
 * the recipes, PhotographScreens filters them and counts, and Photograph plays one recipe in a
 * session of its own. A failure inside a recipe becomes a line of text like any other fault, so
 * the remaining screens still get their turn. Only at the end does the count of faults turn into
 * an exception.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "framework/ui/localisation/Languages.h"
#include "playtest/Commands.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScreenSetups.h"

namespace tarnhill {
namespace {

// Simulated time, let pass once on the title before the set-up runs and once more after it, before
// the picture.
constexpr float kSettlingSeconds = 1.4f;

void ShowDialog(ScriptedPlayer& player, const std::string& name) {
    OpenHomeMenu(player);
    Vantrel::DialogManager::Instance()->Show(
        name, {.textKey = "NoInternetPopup.Message", .dialogButtons = Vantrel::DialogButtonsType::Ok});
}

/// The special set-ups, then a plain one for every other scene and dialog. Levels have `playtest levels --shots`.
std::vector<ScreenSetup> AllSetups(const Options& options) {
    // The game is launched before the list is built, because the set-ups and the loops below ask
    // for registered scenes and templates.
    Session session(options);
    session.Launch();
    std::vector<ScreenSetup> setups = SpecialScreenSetups();
    for (ScreenSetup& setup : GarageScreenSetups()) setups.push_back(std::move(setup));
    // Special set-ups are in the list first, so a plain one is dropped when its name is taken.
    // This also holds for a name without a function.
    const auto addPlain = [&](ScreenSetup setup) {
        if (std::ranges::count(setups, setup.name, &ScreenSetup::name) == 0) setups.push_back(std::move(setup));
    };
    for (const std::string& scene : Scenes::RegisteredNames()) {
        if (!scene.starts_with("Level_")) addPlain({scene, [scene](ScriptedPlayer& player) { player.Open(scene); }});
    }
    for (const std::string& dialog : Resources::TemplatesIn("Dialog")) {
        addPlain({"Dialog_" + dialog, [dialog](ScriptedPlayer& player) { ShowDialog(player, dialog); }});
    }
    return setups;
}

/// Gives what is wrong with the screen. Each screen starts from a fresh save: in one folder shared by them all, what
/// an earlier screen fetched or earned would change the later ones, such as an update offer over the level list.
std::vector<std::string> Photograph(Options options, const ScreensRequest& request, const ScreenSetup& setup) {
    if (!options.engine.dataFolder.empty()) {
        const std::filesystem::path own = std::filesystem::path(options.engine.dataFolder) / "screens" / setup.name;
        // Clears what an earlier run left under this name. `options` is a copy, so the changed
        // folder stays within this picture.
        std::filesystem::remove_all(own);
        options.engine.dataFolder = own.string();
    }
    Session session(options);
    ScriptedPlayer player(session);
    try {
        session.Launch();
        const Vantrel::LanguageDefinition* language = Vantrel::Languages::Find(request.language);
        if (!language) return {"no such language " + request.language};
        // Set before the first frame runs, so that the game starts up in this language.
        Device::Info().languageCodes = {std::string(language->Code)};
        player.WaitFor("Intro");
        session.RunFor(kSettlingSeconds);
        // Finding the language isn't enough: this checks that the game has really taken it up.
        if (Vantrel::GlobalLocalisation::Language() != request.language)
            return {"no such language " + request.language};
        setup.show(player);
        session.RunFor(kSettlingSeconds);
        session.Shot(request.folder + "/" + setup.name + ".png");
        // Comes after the shot, so a screen that logged errors still leaves its picture. The
        // errors are then the one line returned, in place of the faults.
        session.ThrowIfErrors();
        return ScreenReader::Faults();
    } catch (const std::exception& failure) {
        return {failure.what()};
    }
}

}  // namespace

void PhotographScreens(const Options& options, const ScreensRequest& request) {
    std::filesystem::create_directories(request.folder);
    int pictures = 0, faults = 0;
    for (const ScreenSetup& setup : AllSetups(options)) {
        if (!setup.show || !Contains(setup.name, request.only)) continue;
        ++pictures;
        for (const std::string& fault : Photograph(options, request, setup)) {
            fmt::print("{}: {}\n", setup.name, fault);
            ++faults;
        }
    }
    // A filter that matches no screen counts as a failure too. Faults are counted by line, so two
    // on one screen out of 40 read as "2 faults on 40 screens".
    if (pictures == 0 || faults > 0) throw std::runtime_error(fmt::format("{} faults on {} screens", faults, pictures));
    fmt::print("{} screens in {}\n", pictures, request.folder);
}

}  // namespace tarnhill
