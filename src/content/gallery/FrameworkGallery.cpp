/*
 * Builds one demonstration scene and registers its builder under the scene's name. BuildGallery
 * adds managers and level rules first, then networking, the background and the canvas, and finally
 * the three cards and the row of dialog buttons. The cards hold no links to one another: their
 * buttons run game actions or open dialogs, and their displays follow player, level, item and
 * prize state. The small builders return the object, text or action list they made, so a caller
 * can attach more to it. Callbacks run after the builders have returned, so they capture
 * components by reference and local values by copy.
 */
#include "content/gallery/FrameworkGallery.h"

#include "content/dialogs/Dialogs.h"
#include "content/dialogs/ReadyMadeDialogs.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Controls.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "framework/core/LevelManager.h"
#include "framework/core/actions/GameConditions.h"
#include "framework/core/actions/GameStateActions.h"
#include "framework/core/actions/SceneActions.h"
#include "framework/core/items/GenericGameItem.h"
#include "framework/ui/buttons/SyncState.h"
#include "framework/ui/colours/GradientBackground.h"
#include "framework/ui/colours/SurfaceComponents.h"
#include "framework/ui/connectors/Adverts.h"
#include "framework/ui/debugging/DebugComponents.h"
#include "framework/ui/dialogs/DialogTriggers.h"
#include "framework/ui/displays/LayoutComponents.h"
#include "framework/ui/displays/StatusDisplays.h"
#include "framework/ui/feedback/GameFeedback.h"
#include "framework/ui/items/CounterComponents.h"
#include "framework/ui/items/CreateGameItemButtons.h"
#include "framework/ui/items/ShowGameItemInfo.h"
#include "framework/ui/items/UnlockGameItemButton.h"
#include "framework/ui/placement/PlacementComponents.h"
#include "framework/ui/prize/FreePrize.h"

namespace tarnhill {

namespace {

using namespace Theme;
using namespace Vantrel;

// Shared by the registration and the game-over dialog, so the two cannot name different scenes.
constexpr const char* kSceneName = "FrameworkGallery";
constexpr float kCardWidth = 400;
constexpr float kInset = 20;
// Two of these side by side take 344 of a card's 400, which is what lets the action grid have two
// columns.
constexpr Place kSmallButton = Sized(172, 56);

// Services ----------------------------------------------------------------------------------------------------------

void AddServices(Scene& scene) {
    // The game's own manager is there already, unless this is the first scene.
    if (!GameManager::IsActive())
        scene.Add("GameManager").Add<GameManager>().LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
    // AskForChoice reaches the manager through DialogManager::Instance(), so one has to exist
    // before a button is pressed.
    Dialogs::AddDialogManager(scene);
    Dialogs::AddGameOverDialog(scene, kSceneName);

    // Six items fill two rows of the three-column grid in AddItemsCard. A seventh would need a
    // third row, for which that grid has no height.
    auto& items = scene.Add("GenericItems").Add<GenericGameItemManager>();
    items.AutoCreateItems = true;
    items.NumberOfItems = 6;
    items.UnlockMode = GameItem::UnlockModeType::Coins;

    auto& prize = scene.Add("FreePrize").Add<FreePrizeManager>();
    // Both ends of the range are equal, so the wait is the same for every prize instead of
    // varying.
    prize.TimeRangeToNextPrize = {20, 20};
    prize.PrizeDialogClosedAudioClip = Sounds::Coin();
    // The template is a name and a builder. The builder captures nothing, so it can run long after
    // AddServices has returned.
    prize.ContentTemplate = {"Gift", [](SceneObject& root) {
                                 SetPlace(root, Sized(130, 130));
                                 AddPicture(root, "Picture", Art::kGift, Fill());
                             }};

    SceneObject& rules = scene.Add("LevelRules");
    auto& level = rules.Add<LevelManager>();
    // The chained assignment gives both flags the same value.
    level.AutoStart = level.GameOverWhenLivesIsZero = true;
    rules.Add<SetLives>();
    // Health is a fraction with 1 as full. The damage button's -0.3 and the warning's threshold of
    // 0.5 are on the same scale.
    rules.Add<SetHealth>().Health = 1;
    rules.Add<DecreaseLivesWhenHealthIsZero>();
    rules.Add<StarsWonHandlerCoins>();
    rules.Add<DummyGameLoop>().Placement = DummyGameLoop::PlacementType::TopRight;
}

/// On loopback only: two copies of the game on one machine find each other.
void AddNetwork(Scene& scene) {
    SceneObject& network = scene.Add("Network");
    auto& discovery = network.Add<SetupLocalNetworking>();
    discovery.broadcastAddress = discovery.localAddress = "127.0.0.1";
    discovery.broadcastData = "Gallery game";
    network.Add<NetworkManagerCallbacks>().listenAddress = "127.0.0.1";
    // The play manager is given the discovery component configured above, so that component has to
    // be added first.
    network.Add<NetworkPlayManager>().NetworkDiscovery = discovery;
    Dialogs::AddNetworkSetupDialog(scene);
}

/// A gradient behind the interface, and a turning cube that shows a quarter of a picture on each face.
void AddBackground(Scene& scene) {
    SceneObject& eye = scene.Add("Camera");
    eye.tag = Camera::kMainTag;
    // A narrow angle keeps the cube's perspective flat. For a camera at the origin, half the
    // visible height at a distance of 30 is 30 * tan(10 degrees), about 5.3, so the cube at a
    // height of 4.6 sits near the top edge.
    eye.Add<Camera>().fieldOfView = 20;
    auto& gradient = eye.Add<GradientBackgroundSplitMiddle>();
    gradient.TopColor = kNavy;
    gradient.MiddleColor = kBlue;
    gradient.BottomColor = kTeal;

    SceneObject& cube = scene.Add("Cube", {-4.4f, 4.6f, 30}, Euler(25, 30, 0));
    cube.SetLocalScale(Vec3{0.7f});
    // An unlit material shows the picture at its own brightness, so the scene needs no light for
    // the cube.
    cube.Add<MeshRenderer>(Mesh::Cube(), Material::Unlit(kWhite, Sprite::Load(Art::kTown).texture));
    auto& uvs = cube.Add<SetCubeUvs>();
    // With this set, UvsFront is the one rectangle to fill in. Half the width times half the
    // height gives the quarter picture.
    uvs.AllSameAsFront = true;
    uvs.UvsFront = {0, 0.75f, 0.5f, 0.5f};
    cube.Add<ScrollMaterialComponent>().AnimationRate = {0.02f, 0};
    cube.Add<FixedRotation>().YAngle = 40;
}

// Pieces ------------------------------------------------------------------------------------------------------------

SceneObject& AddCard(SceneObject& row, const std::string& name) {
    // The height of 500 matches the row that BuildGallery makes for the cards. Change both
    // together, since the offsets inside the cards are counted from these edges.
    SceneObject& card = AddPanel(row, name, Sized(kCardWidth, 500));
    // The name serves as both object name and visible heading. AddLabel returns the text, and
    // Owner() steps to its object, where the gradient component has to go.
    auto& shade =
        AddLabel(card, "Heading", Literal(name), TopBand(12, 44, kInset), kHeading).Owner().Add<GradientText>();
    shade.TopColor = kBlue;
    shade.BottomColor = kNavy;
    return card;
}

// The name is also the caption. The click handler may be left empty when behaviour is attached
// afterwards, as AddActionButton does with a subscription and the Options button does with a
// component. Returning the object instead of the Button makes that attaching possible.
SceneObject& AddSmallButton(SceneObject& parent, const std::string& name, Action onClick = {}, Color color = kBlue) {
    return AddButton(parent, name, Literal(name), kSmallButton, std::move(onClick), color).Owner();
}

// Returns the list of actions behind the button, still empty, for the caller to fill. The click
// handler reads the list when it runs, so actions added after the subscription are still carried
// out.
GameActionList& AddActionButton(SceneObject& parent, const std::string& name, Color color) {
    SceneObject& button = AddSmallButton(parent, name, {}, color);
    auto& actions = button.Add<RunGameActions>();
    button.Require<Button>().onClick.Subscribe(&actions, [&actions] { actions.ExecuteActions(); });
    return actions.ActionReferences;
}

/// Swells, changes the number at its largest, and shrinks back.
template <class Display>
void AddAnimatedNumber(Text& text) {
    // The scale follows half a sine wave: 1 at phase 0, 1.3 at phase 0.5 and 1 again at phase 1.
    // The first event is also at 0.5, so the digits change at the peak; move one and the other has
    // to follow. Both events look the component up as ValueDisplay, so Display must derive from
    // that type.
    const AnimationClip bump{
        .length = 0.3f,
        .pose = [](SceneObject& root, float phase) { root.SetLocalScale(Vec3{1 + 0.3f * std::sin(phase * kPi)}); },
        .events = {{0.5f, [](SceneObject& root) { root.Require<ValueDisplay>().UpdateDisplay(); }},
                   {1, [](SceneObject& root) { root.Require<ValueDisplay>().UpdateCompleted(); }}}};
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Rest");
    // Without the step back to Rest the controller would stay in Bump once the clip had ended.
    controller->AddState("Bump", bump).Then("Rest");
    controller->OnTrigger("Increased", "Bump");
    controller->OnTrigger("Decreased", "Bump");
    // The right side of an assignment is evaluated first, so the Animator is already on the object
    // when the Display is added.
    text.Owner().Add<Display>().Animator = text.Owner().Add<Animator>(controller);
}

/// An icon that `Switch` lights.
template <class Switch>
Template LitIcon(const char* icon, Color color) {
    // The builder runs later, once for each icon created, so it captures by value. For the icon
    // name that copies just the pointer: pass a string literal or other text that outlives the
    // template.
    return {"Icon", [=](SceneObject& root) {
                SetPlace(root, Sized(56, 56));
                auto& lit = root.Add<Switch>();
                // The pale and the coloured icon have the same size and place. Switch shows one or
                // the other, so lighting an icon does not shift the row.
                lit.ConditionNotMetObject = AddIcon(root, icon, Sized(54, 54), kMist).Owner();
                lit.ConditionMetObject = AddIcon(root, icon, Sized(54, 54), color).Owner();
            }};
}

template <class Display>
Display& FollowHealth(SceneObject& object) {
    // Display needs GameItemType and Counter members. The reference goes back to the caller, which
    // sets what differs between displays, such as a text pattern or a gradient.
    auto& display = object.Add<Display>();
    display.GameItemType = GameConfiguration::GameItemType::Player;
    display.Counter = "Health";
    return display;
}

// Cards -------------------------------------------------------------------------------------------------------------

void AddHealth(SceneObject& card) {
    auto& bar = AddProgressBar(card, "Health", TopBand(206, 30, kInset), kWhite).Owner().Add<ShowHealthImage>();
    bar.HealthTintEmpty = kRed;
    bar.HealthTintFull = kGreen;
    SceneObject& label = AddLabel(card, "HealthText", Literal(), TopBand(240, 36), kLabel).Owner();
    FollowHealth<ShowCounter>(label).Text.Data = "Health {6:0}%";
    // This second component on the same label follows the same counter as the text. Its stops are
    // red at 0 and ink at 1, so the colour turns redder as health drops.
    FollowHealth<SetTextColorFromCounter>(label).Gradient = {{{0, kRed}, {1, kInk}}};

    SceneObject& warning =
        AddLabel(card, "LowHealth", Literal("Health is low"), TopBand(276, 32), kCaption.In(kRed)).Owner();
    // The condition sits on the card and not on the warning, so it does not depend on the object
    // it switches off.
    auto& watch = card.Add<ConditionalAction>();
    // Just the threshold is set; how health is compared with it stays at the condition's default.
    watch.ConditionReferences.Add<GameConditionPlayerHealth>().Value = 0.5f;
    // The two actions differ in type but share a base, so one loop can aim both at the warning.
    // Both are needed: without the second, the warning would stay up after health had recovered.
    for (GameActionTarget* action : std::initializer_list<GameActionTarget*>{
             &watch.ActionReferencesConditionMet.Add<GameActionEnableObject>(),
             &watch.ActionReferencesConditionNotMet.Add<GameActionDisableObject>()}) {
        action->TargetType = GameActionHelper::TargetType::Specified;
        action->Target = warning;
    }
}

// Positions are fixed offsets in a card 500 high. The low-health warning ends at 276 + 32 = 308,
// and the button grid starts at 500 - 28 - 130 = 342, so 34 is left for anything new between them.
void AddStatusCard(SceneObject& row) {
    SceneObject& card = AddCard(row, "Level and player");
    // A width of 180 holds three icons: 3 * 56 plus two gaps of 4 is 176. A fourth would not fit,
    // and the same goes for the lives.
    AddRow(card, "Stars", TopLeft(kInset, 66, 180, 56), 4).Add<CreateStarIcons>().Template =
        LitIcon<EnableBasedUponNumberOfStarsWon>("star", kAmber);
    AddRow(card, "Lives", TopRight(kInset, 66, 180, 56), 4).Add<CreateLivesIcons>().Template =
        LitIcon<EnableBasedUponNumberOfLives>("favorite", kRed);

    AddLabel(card, "CoinsCaption", Literal("Level coins"), TopLeft(kInset, 128, 180, 26), kCaption);
    AddAnimatedNumber<ShowLevelCoins>(AddLabel(card, "LevelCoins", Literal(), TopLeft(kInset, 154, 180, 42), kHeading));
    AddLabel(card, "TimeCaption", Literal("Seconds left"), TopRight(kInset, 128, 180, 26), kCaption);
    auto& time =
        AddLabel(card, "TimeLeft", Literal(), TopRight(kInset, 154, 180, 42), kHeading).Owner().Add<TimeRemaining>();
    time.CounterMode = TimeRemaining::CounterModeType::Down;
    time.Limit = 90;
    AddHealth(card);

    SceneObject& buttons = AddGrid(card, "Actions", BottomBand(28, 130), 2, kSmallButton.size);
    // The list is kept because this button gets two actions: one press pays 10 to the level's
    // coins on this card and 10 to the player's coins in the title bar.
    GameActionList& earn = AddActionButton(buttons, "Earn coins", kGreen);
    earn.Add<GameActionChangeLevelCoins>().Amount = 10;
    earn.Add<GameActionChangePlayerCoins>().Amount = 10;
    // From full health the presses leave 0.7, 0.4 and 0.1, so the second one crosses the warning's
    // threshold of 0.5 and the fourth uses up the rest.
    AddActionButton(buttons, "Take damage", kOrange).Add<GameActionChangePlayerHealth>().Amount = -0.3f;
    AddActionButton(buttons, "Win level", kBlue).Add<GameActionWinLevel>();
    AddActionButton(buttons, "Lose level", kSlate).Add<GameActionLoseLevel>();
}

// Builds the button for one item. CreateGenericGameItemButtons gets this function as its template,
// so nothing in here may depend on a particular item.
void BuildItemButton(SceneObject& root) {
    SetPlace(root, Sized(110, 110));
    auto& face = root.Add<Image>();
    face.color = kMist;
    face.cornerRadius = 16;
    MakeButton(root);
    // Added before the number, lock and price, so that its white fill lies beneath them.
    Image& highlight = AddShape(root, "Highlight", Fill(), kWhite);
    highlight.borderWidth = 4;
    highlight.borderColor = kBlue;
    auto& number = AddLabel(root, "Number", Literal(), TopBand(8, 48), kTitle).Owner().Add<ShowGenericGameItemInfo>();
    // The number comes from the item being created at that moment, so one template serves them
    // all.
    number.Context.ContextMode = GameItemContext::ContextModeType::FromLoop;
    number.Text.Data = "{0}";
    AddPicture(root, "Lock", Art::kLock, TopRight(4, 4, 28, 28));
    SceneObject& price = AddGroup(root, "ValueToUnlock", BottomBand(10, 32, 14));
    AddPicture(price, "Coin", Art::kCoin, Left(0, 0, 28, 28));
    AddLabel(price, "ValueToUnlockAmount", Literal(), Fill(30, 0, 0, 0), kCaption);

    auto& button = root.Add<GenericGameItemButton>();
    button.ShowConfirmWindow = true;
    button.CoinColorCanUnlock = kGreen;
    button.CoinColorCantUnlock = kSoftInk;
    auto& tint = root.Add<SyncStateImageColors>();
    // Just the face is listed, so the pointer states do not recolour the highlight, lock or price.
    tint.Images = {face};
    tint.HighlightedColor = tint.PressedColor = kMist.Shaded(0.92f);
}

void AddItemsCard(SceneObject& row) {
    SceneObject& card = AddCard(row, "Game items");
    // Two rows of 110 with a gap of 12 take 232 of the 236 available. Three columns of 100 with
    // two gaps take 324 of the 384 between the insets, which leaves 60 for the width component on
    // the next line to work with.
    SceneObject& grid = AddGrid(card, "Items", TopBand(66, 236, 8), 3, {100, 110}, 12);
    grid.Add<GridlayoutSizeWidthToFill>();
    auto& buttons = grid.Add<CreateGenericGameItemButtons>();
    buttons.Template = {"Item", BuildItemButton};
    buttons.SelectionMode = SelectionModeType::Select;
    // Works together with ShowConfirmWindow in BuildItemButton, which puts a confirmation before
    // the purchase.
    buttons.ClickToUnlock = true;

    AddLabel(card, "Selected", Literal(), TopBand(316, 72, kInset), kBody.OfSize(22))
        .Owner()
        .Add<ShowGenericGameItemInfo>()
        .Text.Data = "{1}\\ncosts {3} coins";
    SceneObject& unlock = AddSmallButton(AddRow(card, "Unlock", BottomBand(28, 56)), "Unlock next", {}, kGreen);
    // The button picks its own item, the next locked one, so it does not depend on the selection
    // in the grid.
    unlock.Add<UnlockGenericGameItemButton>().UnlockMode = UnlockGenericGameItemButton::UnlockModeType::NextLocked;
}

// Builds the page viewer and returns its Demo, which AddPrizeCard also passes to the settings
// dialog.
Demo& AddPresentation(SceneObject& card) {
    auto& demo = card.Add<Demo>();
    demo.ClickAudioClip = Sounds::Tap();
    SceneObject& well = AddShape(card, "Pages", TopBand(262, 130, kInset), kMist).Owner();
    for (const char* words :
         {"Items keep counters, variables and unlock states.", "Messages tell every display about a change.",
          "Actions and conditions wire a scene together."}) {
        // The pages fill the same area on top of one another, so Demo has to show one at a time
        // through these groups. The order of adding is the page order.
        demo.Pages.push_back(AddLabel(well, "Page", Literal(words), Fill(16), kBody).Owner().Add<CanvasGroup>());
    }
    AddIconButton(card, "PreviousPage", "chevron_left", BottomLeft(kInset, 28, 72, 56),
                  Call(demo, &Demo::PreviousPage));
    AddIconButton(card, "NextPage", "chevron_right", BottomRight(kInset, 28, 72, 56), Call(demo, &Demo::NextPage));
    // The arrows take 92 at either side, leaving 216 of the 400, so a width of 160 fits between
    // them.
    demo.ProgressText = AddLabel(card, "Progress", Literal(), Bottom(0, 28, 160, 56));
    return demo;
}

void AddPrizeCard(Scene& scene, SceneObject& row) {
    SceneObject& card = AddCard(row, "Prize and pages");
    AddPicture(card, "Gift", Art::kGift, Top(0, 62, 110, 110));
    auto& phases = card.Add<EnableIfPrizeAvailable>();
    // A prize becomes available through time passing and not through a click, so the state is
    // checked every frame.
    phases.Run = RunOnState::RunType::EveryFrame;
    phases.PrizeCountdownObject = AddLabel(card, "Countdown", Literal(), TopBand(182, 56, kInset)).Owner();
    phases.PrizeCountdownObject->Add<TimeToFreePrizeDisplay>().Run = RunOnState::RunType::EveryFrame;
    // The countdown and this button share one band, since one replaces the other. The object
    // switched is the button itself; its row stays active.
    phases.PrizeAvailableObject = AddSmallButton(AddRow(card, "Offer", TopBand(182, 56)), "Claim", {}, kGreen);
    phases.PrizeAvailableObject->Add<OnButtonClickShowFreePrizeDialog>();
    Dialogs::AddSettingsDialog(scene, &AddPresentation(card));
}

void AskForChoice() {
    const std::vector<LocalisableText> labels{{false, "Hatchback"}, {false, "Van"}, {false, "Bus"}};
    // The labels are copied into the callback because the local vector is gone by the time the
    // dialog closes. The result is used as an index: 0 gives Hatchback and 2 gives Bus, so the
    // buttons must keep the order of this vector.
    const auto confirm = [labels](DialogInstance& closed) {
        DialogManager::Instance()->ShowInfo({.text = "You chose: " + labels[closed.DialogResultCustom()].Data});
    };
    // Designated initialisers have to follow the order in which the fields are declared, so a new
    // one cannot go just anywhere in this list.
    DialogManager::Instance()->Show({}, {.title = "Choose",
                                         .text = "What would you like to drive?",
                                         .sprite = Sprite::Load(Art::kKey),
                                         .doneCallback = confirm,
                                         .dialogButtons = DialogButtonsType::Text,
                                         .buttonText = labels});
}

void AddDialogButtons(SceneObject& screen) {
    // Six buttons of 172 with five gaps of 14 take 1102 across.
    SceneObject& row = AddRow(screen, "Dialogs", BottomBand(28, 56), 14);
    AddSmallButton(row, "Choice", AskForChoice, kPurple);
    AddSmallButton(row, "Do you like it?", GameFeedback::GameFeedbackUnsureIfTheyLike, kPurple);
    AddSmallButton(row, "Rating prompt", GameFeedback::GameFeedbackAssumeTheyLikeOptional, kPurple);
    AddSmallButton(row, "Options", {}, kPurple).Add<OnButtonClickShowSettings>();
    AddSmallButton(row, "Video advert", {}, kPurple).Add<OnButtonClickWatchAdvertForCoins>();
    AddSmallButton(
        row, "Local game", [] { NetworkGameSetupInterfaceManager::Instance()->Show(); }, kPurple);

    auto& sizes = row.Add<MatchTextSizes>();
    sizes.Run = RunOnState::RunType::OnFirstFrame;
    sizes.MaxSize = 20;
    // Collects the labels that exist now. A button added to the row after this loop would keep its
    // own text size.
    for (Text* label : row.GetAllInChildren<Text>()) sizes.TextComponents.push_back(label);
}

void BuildGallery(Scene& scene) {
    // Comes first so that the managers are in the scene before the displays and buttons that use
    // them.
    AddServices(scene);
    AddNetwork(scene);
    AddBackground(scene);

    SceneObject& screen = AddCanvas(scene);
    AddTitleBar(screen, Literal("Framework"));
    AddAnimatedNumber<ShowCoins>(AddCurrencyPill(screen, "Coins", Art::kCoin, TopRight(140, 24, 150, 48)));
    SceneObject& cards = AddRow(screen, "Cards", MiddleBand(4, 500));
    AddStatusCard(cards);
    AddItemsCard(cards);
    AddPrizeCard(scene, cards);
    AddDialogButtons(screen);
}

}  // namespace

void RegisterFrameworkGallery() { Scenes::Register(kSceneName, BuildGallery); }

}  // namespace tarnhill
