/*
 * Offers the supported languages in two ways, as toggles that already exist or as buttons built
 * from a template. Both identify a language by its index in `SupportedLanguages`, and both end in
 * `ChooseLanguage`, which switches the language, stores it and reports it. The toggles and the
 * buttons must therefore keep the order of that list.
 */
#include "game/menus/settings/LanguageChoosers.h"

#include "engine/ui/ElementTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SegmentedControl.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

namespace {

namespace GlobalLocalisation = Vantrel::GlobalLocalisation;

/// Marks the choice as the player's own, so that the next launch doesn't go back to the device's language.
void ChooseLanguage(int index) {
    const std::vector<std::string>& supported = GlobalLocalisation::SupportedLanguages();
    // An index outside the list, such as -1, changes and reports nothing.
    if (index < 0 || index >= std::ssize(supported)) return;
    GlobalLocalisation::SetLanguage(supported[index]);
    QelGameConstants::hasOverriddenLanguage = true;
    // Read back after the switch, so that the setting holds the language actually in use.
    QelGameConstants::currentLanguage = GlobalLocalisation::Language();
    QelFirebaseHelper::LogLastPlayed("select_language");
    QelFirebaseHelper::LogParameters(
        "select_language", {{"source", "setting"}, {"language", ToLower(GlobalLocalisation::Language())}}, false);
}

}  // namespace

void ChangeLanguage::OnEnable() {
    const std::vector<std::string>& supported = GlobalLocalisation::SupportedLanguages();
    // Stops at the shorter list: spare toggles stay untouched, and languages without a toggle
    // aren't offered.
    for (std::size_t index = 0; index < std::min(supported.size(), languages.size()); ++index) {
        languages[index]->Owner().GetInChildren<Text>(Search::All)->text = ToUpper(supported[index]);
        languages[index]->SetIsOnWithoutNotify(supported[index] == GlobalLocalisation::Language());
    }
}

void ChangeLanguage::ChangeLocalisation(int index) { ChooseLanguage(index); }

// Only the first instance registers itself in `_inst`. The buttons are added in list order,
// because `HighlightSelected` later compares a child's index with the selected segment.
void CreateLanguageButtons::OnCreate() {
    if (!_inst) _inst = this;
    const std::vector<std::string>& supported = GlobalLocalisation::SupportedLanguages();
    for (int index = 0; index < std::ssize(supported); ++index) AddButton(index, supported[index]);
    const auto current = std::ranges::find(supported, GlobalLocalisation::Language());
    Owner().Require<SegmentedControl>().SetSelectedSegmentIndexWithoutNotify(
        static_cast<int>(current - supported.begin()));
    StartRoutine(ArrangeOnce());
}

// Switches the layout group on for a single frame, enough to place the new buttons, and off again
// so that it doesn't keep arranging them. Without a layout group there is nothing to do.
Routine CreateLanguageButtons::ArrangeOnce() {
    const Ref<LayoutGroup> layout = Sibling<LayoutGroup>();
    if (!layout) co_return;
    layout->SetEnabled(true);
    co_await NextFrame();
    // Laid out as in the frame drawn, also where nothing is drawn.
    if (Owner().ChildCount() > 0) ElementFrame::Of(Owner().Child(0));
    layout->SetEnabled(false);
}

void CreateLanguageButtons::AddButton(int index, const std::string& language) {
    SceneObject& button = Instantiate(buttonTemplate, &Owner());
    button.name = language;
    button.GetInChildren<Text>(Search::All)->text = language;
    for (SceneObject* child : button.Children()) {
        // `at` throws if there are fewer flags than languages, but only for a template that has a
        // child tagged "flag".
        if (child->tag == "flag") child->Require<Image>().sprite = flagSprites.at(index);
    }
}

void CreateLanguageButtons::LanguageChanged(int index) { ChooseLanguage(index); }

// Takes the index from the segmented control instead of a parameter, and also moves the highlight,
// which `LanguageChanged` doesn't.
void CreateLanguageButtons::SaveLanguageChanged() {
    ChooseLanguage(Owner().Require<SegmentedControl>().SelectedSegmentIndex());
    HighlightSelected();
}

void CreateLanguageButtons::HighlightSelected() {
    const int selected = Owner().Require<SegmentedControl>().SelectedSegmentIndex();
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        for (SceneObject* child : Owner().Child(index).Children()) {
            // With segment 2 selected, the third button's highlight shows and the others are
            // hidden. Children with other tags keep their state.
            if (child->tag == "highlight") child->SetActive(index == selected);
        }
    }
}

}  // namespace tarnhill
