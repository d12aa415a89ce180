/*
 * Keeps a category's toggle, text colour and picture in step. A change of the toggle reaches
 * SelectCategoryToggle, which announces the category when switched on and then redraws through
 * ShowState.
 */
#include "game/garage/widgets/CategoryButton.h"

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void CategoryButton::OnCreate() {
    _catButton = Owner().Require<Toggle>();
    _text = Owner().GetInChildren<Text>(Search::All);
    _text->text = ReplaceAll(NameOf(CarCategory), "_", "");
    _catButton->onValueChanged.Subscribe(this, [this](bool isOn) { SelectCategoryToggle(isOn); });
}

void CategoryButton::OnStart() {
    // Without telling the garage, which chooses its first category itself.
    const bool isOn = NameOf(CarCategory) == QelGameConstants::GetCarCategoryForGarage();
    // No event follows from this, so ShowState has to be called by hand.
    _catButton->SetIsOnWithoutNotify(isOn);
    ShowState(isOn);
}

void CategoryButton::SelectCategoryToggle(bool isOn) {
    if (isOn) SelectCategory();
    ShowState(isOn);
}

void CategoryButton::ShowState(bool isOn) {
    _text->color = isOn ? SelectedTextColor : OriginalColor;
    // The chosen toggle takes no taps, so tapping it again can't switch it off.
    _catButton->interactable = !isOn;
    if (Image* picture = label ? Owner().GetInChildren<Image>(Search::All) : nullptr) {
        // A chosen button without a second picture keeps the ordinary one.
        picture->sprite = isOn && disabledLabel ? disabledLabel : label;
    }
}

void CategoryButton::SetButtonImages() {
    const auto load = [this](const char* suffix) {
        const auto sprite = Resources::Load<Sprite>("CategoryLabels/" + NameOf(CarCategory) + suffix);
        return sprite ? *sprite : Sprite{};
    };
    Owner().name = NameOf(CarCategory) + "Button";
    label = load("_Text");
    disabledLabel = load("_UnselectedText");
    // Relies on OnCreate having found the toggle and the text.
    ShowState(_catButton->IsOn());
}

}  // namespace tarnhill
