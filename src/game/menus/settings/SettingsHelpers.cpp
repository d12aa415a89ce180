/*
 * Small parts for the menus: a tap logger, a pager through tutorial pages, the player's name
 * field, a random picture and a fixed caption. The pager and the name field each work from one
 * value, the page number or the stored variable, and bring what is on screen into line with it
 * after a change.
 */
#include "game/menus/settings/SettingsHelpers.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "game/services/analytics/QelFirebaseHelper.h"

namespace tarnhill {

namespace {

Vantrel::StringVariable* PlayerName() {
    return Vantrel::GameManager::SelectedPlayer()->Variables.GetString("PlayerName");
}

}  // namespace

void LogTapFrom(const std::string& source, const std::string& button) {
    QelFirebaseHelper::LogParameters("screen_button_tap", {{"source", source}, {"button_name", button}});
}

void Tutorials::ShowNextTutorial() {
    // With three pages the counter runs 0, 1, 2 and stays at 2. The signed size matters: an empty
    // list gives 1 < 0, which is false, so the counter doesn't move.
    if (counter + 1 < std::ssize(tutorialPages)) ++counter;
    if (counter + 1 == std::ssize(tutorialPages)) nextButton->interactable = false;
    prevButton->interactable = true;
    ShowPage();
}

void Tutorials::ShowPrevTutorial() {
    if (counter > 0) --counter;
    if (counter == 0) prevButton->interactable = false;
    nextButton->interactable = true;
    ShowPage();
}

void Tutorials::ShowPage() {
    for (int index = 0; index < std::ssize(tutorialPages); ++index) tutorialPages[index]->SetActive(index == counter);
}

void SetPlayername::OnEnable() {
    DisplayName->text = PlayerName() ? PlayerName()->Value : "";
    _playerName->SetText(DisplayName->text);
}

void SetPlayername::OnEndEdit(const std::string& name) {
    // Without the variable the edit is dropped, and the shown name stays as it was.
    if (!PlayerName()) return;
    PlayerName()->Value = name;
    // Comes after the assignment, so that the player's preferences are updated with the new name
    // in place.
    Vantrel::GameManager::SelectedPlayer()->UpdatePlayerPrefs();
    DisplayName->text = name;
}

void SetPlayername::OnEndEdit() { OnEndEdit(_playerName->GetText().empty() ? "Name" : _playerName->GetText()); }

void SetRandomImages::OnStart() {
    if (!_imageList.empty()) Owner().Require<Image>().sprite = Random().Pick(_imageList);
}

void SettingsGameCenterAchievementsText::OnStart() { text->text = "ACHIEVEMENTS"; }

}  // namespace tarnhill
