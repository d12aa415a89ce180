/*
 * Builds the shop: a row of tabs over five panels that fill the same area, for coins, avatars,
 * cars, keys and blueprints. `ShopMenu` holds the tabs and the panels, and a change of tab calls
 * its `SetShopPanel`. The coin and car panels are cards that lead elsewhere, and keys and
 * blueprints share one builder that shows a balance. The avatar panel has its own `AvatarManager`,
 * which receives the list, a recipe for its elements and the buttons. `BuildShop` chooses the
 * first panel only after all of them are in place.
 */
#include "content/dialogs/Dialogs.h"
#include "content/garage/GarageEntry.h"
#include "content/garage/GarageParts.h"
#include "content/garage/GarageScenes.h"
#include "content/garage/MagnifyList.h"
#include "content/garage/Portrait.h"
#include "content/menus/MenuParts.h"
#include "content/offers/CurrencyNotice.h"
#include "content/theme/Motion.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/garage/avatars/AvatarManager.h"
#include "game/garage/widgets/GarageWidgets.h"
#include "game/menus/home/MenuHelpers.h"
#include "game/menus/shop/ShopMenu.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

using namespace Theme;
using namespace GarageParts;

constexpr float kTabsHeight = 68;
// Below the title bar and the tabs. The panels share it and would lie on top of each other if
// shown together.
constexpr Place kPanelArea = Fill(0, 0, 0, kTitleBarHeight + kTabsHeight);
constexpr Vec2 kAvatarCard{236, 330};

// Serves two builders that read it differently. `AddWay` uses `name` for the button and `title` as
// a heading, while `AddCollectionPanel` uses `name` for the panel and `title` as the caption of
// its button. The strings are not owned, so pass literals or others that last through the call.
struct Way {
    const char* name;
    const char* title;
    const char* text;
    const char* picture;
    Color sky;
};

/// A card that tells where to get something. Returns the button that leads there.
Button& AddWay(SceneObject& row, const Way& way, Action go = {}) {
    // The heights are stacked from the bottom of the card: button 28 to 100, text 112 to 216,
    // title 220 to 264, sky from 272. Change one and the next has to move with it.
    SceneObject& card = AddSkyCard(row, std::string(way.name) + "Card", Sized(372, 470), way.sky, 272);
    card.Add<Entrance>();
    AddPicture(card, "Picture", way.picture, Top(0, 26, 280, 156));
    AddLabel(card, "Title", way.title, BottomBand(220, 44, 20), kHeading);
    AddLabel(card, "Text", way.text, BottomBand(112, 104, 24), kBody.In(kSoftInk).OfSize(23));
    return AddButton(card, way.name, "Shop.Go", Bottom(0, 28, 240, 72), std::move(go));
}

// The way to another menu section is a component on the button, so such a button is made without a
// click action.
void LeadTo(Button& button, MENUSTATE section) { button.Owner().Add<OpenMenuState>()._menu = section; }

SceneObject& AddCoinsPanel(SceneObject& canvas) {
    SceneObject& row = AddRow(canvas, "CoinsPanel", kPanelArea, 28);
    LeadTo(AddWay(row, {"ToLessons", "Menu.Lessons", "Shop.Coins.Lessons", "theme/learner_car", kBlue}),
           MENUSTATE::Tarnhill_Menu);
    LeadTo(AddWay(row, {"ToGifts", "Menu.Gifts", "Shop.Coins.Gifts", Art::kGift, kPurple}), MENUSTATE::Rewards);
    LeadTo(AddWay(row, {"ToFreeDrive", "Menu.FreeDrive", "Shop.Coins.FreeDrive", Art::kStar, kTeal}),
           MENUSTATE::FreeDrive_Menu);
    return row;
}

SceneObject& AddCarsPanel(SceneObject& canvas, ShopMenu& shop) {
    SceneObject& row = AddRow(canvas, "CarsPanel", kPanelArea, 28);
    Button& garage =
        AddWay(row, {"ToGarage", "Menu.Garage", "Shop.Cars.Garage", "", kBlue}, Call(shop, &ShopMenu::OpenGarage));
    MarkAsGarageEntry(garage.Owner(), "store");
    // The picture belongs to the card, which is the button's parent. The search relies on `AddWay`
    // calling it "Picture".
    garage.Owner().Add<GarageButtons>().carImage = garage.Owner().Parent()->Find("Picture")->Require<Image>();
    AddWay(row, {"ToDeals", "Garage.Deals", "Shop.Cars.Deals", "garage/deal", kAmber}, [] { Scenes::Load("Deals"); });
    return row;
}

/// For a currency that is only ever found.
SceneObject& AddCollectionPanel(SceneObject& canvas, const Way& way, int (*balance)()) {
    SceneObject& panel = AddGroup(canvas, way.name, kPanelArea);
    SceneObject& card = AddPanel(panel, "Card", Sized(920, 400));
    card.Add<Entrance>();
    Image& sky = AddShape(card, "Sky", Left(10, 0, 380, 380), kWhite, 18);
    sky.gradient = Gradient{way.sky, Lerp(way.sky, kWhite, 0.5f)};
    AddPicture(sky.Owner(), "Rays", Art::kRays, Sized(360, 360)).Owner().Add<Spin>(12.f);
    AddPicture(sky.Owner(), "Picture", way.picture, Sized(190, 190)).Owner().Add<Bob>();

    // The left inset of 424 clears the sky, which ends at 10 + 380 = 390, and leaves a gap of 34.
    SceneObject& words = AddGroup(card, "Words", Fill(424, 30, 34, 24));
    // Takes a function and not a finished text, so each call reads the balance as it is then.
    MenuParts::KeepShowing(AddLabel(words, "Collected", Literal(), TopBand(0, 60), kTitle), [balance] {
        return Vantrel::GlobalLocalisation::FormatTextOrKey("Shop.Collected", {balance()});
    });
    AddLabel(words, "Text", way.text, Fill(0, 92, 0, 68), kBody.In(kSoftInk));
    LeadTo(AddButton(words, "ToLessons", way.title, Bottom(0, 0, 300, kButtonHeight)), MENUSTATE::Tarnhill_Menu);
    return panel;
}

void BuildAvatarButton(SceneObject& element, UIMagnifyScroller& list) {
    constexpr Color kSkies[] = {kOrange, kBlue, kGreen, kPurple, kTeal};
    // The five skies repeat along the list: the sixth element has index 5, and 5 % 5 gives orange
    // again. The element must already be in the list, or its index means nothing.
    const Color sky = Lerp(kSkies[element.SiblingIndex() % std::size(kSkies)], kWhite, 0.25f);
    SetPlace(element, Sized(kAvatarCard.x, kAvatarCard.y));
    // The index is read at the tap and not now, so it is still right if elements have been added
    // or moved since.
    MakeButton(element, [&list, &element] { list.ScrollToElement(element.SiblingIndex()); });
    SceneObject& card = AddSkyCard(element, "Card", Fill(), sky, 10);

    auto& button = element.Add<AvatarButton>();
    button.stage = AddPortrait(card, Sized(kAvatarCard.x - 12, kAvatarCard.y - 24), kFigureFraming);
    // The plinth takes a darker shade of the card's own sky, so it fits each of the five colours.
    AddPlinth(*button.stage, 0.55f, sky.Shaded(0.8f));
    button.lockImage = AddShape(card, "Lock", TopRight(18, 18, 52, 52), kGlass, Image::kRound).Owner();
    AddPicture(*button.lockImage, "Picture", Art::kLock, Sized(32, 32));
}

SceneObject& AddAvatarPanel(SceneObject& canvas) {
    SceneObject& panel = AddGroup(canvas, "AvatarPanel", kPanelArea);
    auto& shop = panel.Add<AvatarManager>();
    UIMagnifyScroller& list = AddMagnifyList(panel, "Avatars", MiddleBand(52, 440), Direction::Horizontal, 44);
    // At 1.14 times its width of 236 a card takes about 269, some 16.5 more on each side, which
    // the spacing of 44 has room for.
    list.scaleFactor = 1.14f;
    shop.ums = list;
    // `AddMagnifyList` puts the scroller on the scroll view's own object, so the two are siblings.
    shop.scrollRect = list.Sibling<ScrollRect>();
    // A recipe and not a finished object: each avatar's element is built by this function. It
    // refers to the list, which is in the same panel as the manager.
    shop.avatarButtonPrefab = {"Avatar", [&list](SceneObject& element) { BuildAvatarButton(element, list); }};
    shop.characterRotation = kFacingViewer;
    shop.avatarUnlocked.Subscribe(&shop, PlayUnlockSound);

    constexpr Place kButton = Sized(250, 84);
    // All four controls for the avatar stand in this row and are handed to the manager. Nothing
    // here hides any of them.
    SceneObject& row = AddRow(panel, "Buttons", MiddleBand(-210, 84), 20);
    const Button& video = AddVideoButton(row, Sized(190, 84), Call(shop, &AvatarManager::WatchAdsToUnlockAvatar));
    const Button& coins = AddCoinsButton(row, kButton, Call(shop, &AvatarManager::CoinPurchaseButton));
    shop.Ads_Button = video.Owner();
    // The captions of the video and coin buttons start out empty, so the manager gets the text
    // objects as well as the buttons.
    shop.adsValue_Text = LabelOf(video);
    shop.Coins_Button = coins.Owner();
    shop.coinValue_Text = LabelOf(coins);
    shop.selectAvatar_Button =
        AddButton(row, "SelectAvatar", "Avatar.Select", Sized(300, 84), Call(shop, &AvatarManager::SelectAvatar))
            .Owner();
    SceneObject& selected = AddShape(row, "Selected", Sized(300, 72), kNavy.WithAlpha(0.9f), Image::kRound).Owner();
    AddIcon(selected, "check_circle", Left(18, 0, 44, 44), kGreen);
    AddLabel(selected, "Label", "Avatar.Selected", Fill(66, 6, 24, 6), kHeading.In(kWhite));
    shop.selectedAvatar_Button = selected;

    // The arrows flank the button row, 380 to either side at the same height of -210. They move
    // the list, not the manager.
    BindKeys(AddIconButton(panel, "PreviousAvatar", "chevron_left", Center(-380, -210, 84, 84),
                           Call(list, &UIMagnifyScroller::ScrollPrev)),
             {Key::Left});
    BindKeys(AddIconButton(panel, "NextAvatar", "chevron_right", Center(380, -210, 84, 84),
                           Call(list, &UIMagnifyScroller::ScrollNext)),
             {Key::Right});
    return panel;
}

}  // namespace

void BuildShop(Scene& scene) {
    Dialogs::AddDialogManager(scene);
    MenuParts::AddBackFunction<ShopBackButtonFunction>(scene, "Menu");
    AddPortraitLighting(scene);
    SceneObject& canvas = AddCanvas(scene, "Canvas", kOrderOverlay);
    // Made before the tabs and panels, which are stored in it, and before the garage card, whose
    // click calls it.
    auto& shop = canvas.Add<ShopMenu>();
    AddBackdrop(canvas, Backdrop::DimmedTown);
    MenuParts::AddBalances(MenuParts::AddTitleBarWithBack(canvas, "Menu.Shop").trailing);

    // In the order of `StorePreference`.
    shop.ShopControl = AddSegments(canvas, "Tabs", Top(0, kTitleBarHeight, 1232, kTabsHeight),
                                   {{"CoinsTab", "Shop.Coins", "paid"},
                                    {"AvatarsTab", "Shop.Avatars", "face"},
                                    {"CarsTab", "Shop.Cars", "directions_car"},
                                    {"KeysTab", "Shop.Keys", "vpn_key"},
                                    {"BlueprintsTab", "Shop.Blueprints", "architecture"}});
    // The tab's position is passed on as the panel number, so moving a tab in the list above
    // changes which panel it opens.
    shop.ShopControl->onValueChanged.Subscribe(&shop, [&shop](int tab) { shop.SetShopPanel(tab); });
    shop.CoinsPanel = AddCoinsPanel(canvas);
    shop.AvatarPanel = AddAvatarPanel(canvas);
    shop.CarPackPanel = AddCarsPanel(canvas, shop);
    shop.KeysPanel = AddCollectionPanel(canvas, {"KeysPanel", "Menu.Lessons", "Shop.Keys.Text", Art::kKey, kAmber},
                                        ScoreManager::GetKeysBalance);
    shop.BlueprintPanel =
        AddCollectionPanel(canvas, {"BlueprintPanel", "Menu.Lessons", "Shop.Blueprints.Text", Art::kBlueprint, kOrange},
                           ScoreManager::GetBluePrintsBalance);
    // Opens the panel that was asked for before the shop was loaded. The preference becomes a
    // plain index, the same number that a tab sends. This has to follow the assignments above, so
    // that the tabs and all five panels are there when it runs.
    shop.SetShopPanel(static_cast<int>(*QelGameConstants::storepreference));
    AddCurrencyNotice(scene);
}

}  // namespace tarnhill
