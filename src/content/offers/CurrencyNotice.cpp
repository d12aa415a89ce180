/*
 * Builds the dialog shown when a currency runs short and keeps it matched to that currency. The
 * notice component holds the currency type; each time the panel appears, FollowCurrency reads it
 * and sets the pictures and the shop tab.
 */
#include "content/offers/CurrencyNotice.h"

#include "content/dialogs/Dialogs.h"
#include "engine/core/Scenes.h"
#include "engine/input/BackKeyCapture.h"
#include "game/menus/home/MenuHelpers.h"

namespace tarnhill {
namespace {

using namespace Theme;
using Vantrel::DialogResultType;
using Vantrel::LocalisableText;

/// Keeps the picture of a currency other than coins, and the shop tab to open, in step with the notice.
class FollowCurrency : public Component {
public:
    Ref<ShowNotEnoughCurrencyPopUp> notice;
    Ref<SceneObject> blueprints, keys;
    Ref<OpenShop> shop;

private:
    // The currency type must be set before the panel is activated, since it is read only here. For
    // coins both pictures are switched off, while the tab is set for every currency.
    void OnEnable() override {
        blueprints->SetActive(notice->CurrencyType == StorePreference::BLUEPRINTS);
        keys->SetActive(notice->CurrencyType == StorePreference::KEYS);
        shop->_storepreference = notice->CurrencyType;
    }
};

}  // namespace

ShowNotEnoughCurrencyPopUp& AddCurrencyNotice(Scene& scene) {
    SceneObject& root = scene.Add("CurrencyNotice");
    const Dialogs::Parts parts = Dialogs::MakeFrame(root, Literal(), {720, 480}, kOrange);
    auto& notice = root.Add<ShowNotEnoughCurrencyPopUp>();
    notice.NotEnoughTitle = LocalisableText::CreateLocalised("NotEnough.Title");
    notice.MessageText = LocalisableText::CreateLocalised("NotEnough.Message");

    SceneObject& disc = AddShape(parts.content, "Emblem", Top(0, 4, 132, 132), kMist, Image::kRound).Owner();
    // The three pictures share one place on the disc, so only one of them should be visible at a
    // time.
    const auto addPicture = [&](const char* name, const char* path) -> SceneObject& {
        return AddPicture(disc, name, path, Sized(96, 96)).Owner();
    };
    // The coin picture goes to the notice itself; FollowCurrency handles the other two.
    notice.CoinsImage = addPicture("CoinsImage", Art::kCoin);
    AddLabel(parts.content, "ph_Text", Literal(), BottomBand(0, 104, 16), kLabel.OfSize(27));
    Dialogs::AddAnswer(parts, "Later", "Menu.Later", DialogResultType::No, kSlate);
    Button& getNow = Dialogs::AddAnswer(parts, "GetNow", "NotEnough.GetNow", DialogResultType::Yes);

    auto& follow = parts.panel.Add<FollowCurrency>();
    follow.notice = notice;
    follow.blueprints = addPicture("BlueprintsImage", Art::kBlueprint);
    follow.keys = addPicture("KeysImage", Art::kKey);
    // The button carries the shop component besides its answer Yes. The tab is left open here, as
    // FollowCurrency fills it in.
    follow.shop = getNow.Owner().Add<OpenShop>();
    // The back key gives the same answer as "Later".
    parts.panel.Add<BackKeyCapture>(Call(parts.dialog, &Vantrel::DialogInstance::DoneNo));
    return notice;
}

}  // namespace tarnhill
