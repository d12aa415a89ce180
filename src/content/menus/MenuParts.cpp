/*
 * Builds parts that menu screens share: texts that follow a value, currency pills, XP displays and
 * a title bar with a back button. A followed text works by polling: KeepShowing attaches a
 * component that asks its source for the string each frame, until StopShowing disables it.
 */
#include "content/menus/MenuParts.h"

#include "game/menus/home/MenuHelpers.h"
#include "game/state/ScoreManager.h"

namespace tarnhill::MenuParts {

using namespace Theme;

namespace {

class LiveText : public Component {
public:
    explicit LiveText(std::function<std::string()> textSource) : source(std::move(textSource)) {}

private:
    // Fills the text at the start, without waiting for the first late frame.
    void OnStart() override { OnLateFrame(); }
    void OnLateFrame() override { Owner().Require<Text>().text = source(); }

    std::function<std::string()> source;
};

}  // namespace

Color ColorOf(TARNHILLDIFFICULTY difficulty) {
    // The enum's value is the index, so the colours must follow the enum's order and the value
    // must lie between 0 and 5.
    static constexpr Color kColors[] = {kGreen, kTeal, kBlue, kPurple, kOrange, kRed};
    return kColors[static_cast<int>(difficulty)];
}

void KeepShowing(Text& text, std::function<std::string()> source) { text.Owner().Add<LiveText>(std::move(source)); }

// The text must have been passed to KeepShowing before. It stays at the last string written, and
// other code may then set it.
void StopShowing(Text& text) { text.Owner().Require<LiveText>().SetEnabled(false); }

void AddBalances(SceneObject& row, bool opensShop) {
    const auto add = [&](const char* name, const char* picture, float width, int (*balance)(), StorePreference tab) {
        Text& amount = AddCurrencyPill(row, name, picture, Sized(width, 46));
        // The lambda outlives this call, so it copies the function pointer instead of referring to
        // the parameter.
        KeepShowing(amount, [balance] { return std::to_string(balance()); });
        if (opensShop) MakeButton(*amount.Owner().Parent()).Owner().Add<OpenShop>()._storepreference = tab;
    };
    add("Coins", Art::kCoin, 156, ScoreManager::GetCoinBalance, StorePreference::COINS);
    add("Blueprints", Art::kBlueprint, 108, ScoreManager::GetBluePrintsBalance, StorePreference::BLUEPRINTS);
    add("Keys", Art::kKey, 108, ScoreManager::GetKeysBalance, StorePreference::KEYS);
}

Text& AddXpBadge(SceneObject& parent, const Place& place) {
    SceneObject& badge = AddPicture(parent, "XpBadge", Art::kXpBadge, place).Owner();
    return AddLabel(badge, "XpLevel", Literal("1"), Fill(place.size.y * 0.2f),
                    kTitle.OfSize(place.size.y * 0.42f).In(kWhite));
}

Slider& AddXpBar(SceneObject& parent, const Place& place) {
    Image& fill = AddProgressBar(parent, "XpBar", place, kAmber, kNavy.WithAlpha(0.85f));
    SceneObject& track = *fill.Owner().Parent();
    auto& bar = track.Add<Slider>();
    // The bar only displays a value. The white tint keeps the disabled state from changing its
    // colours.
    bar.interactable = false;
    bar.disabledTint = kWhite;
    fill.fillAmount = 1;
    bar.fillRect = fill.GetRect();

    Image& glow = AddShape(track, "Glow", Fill(-4), kWhite, Image::kRound);
    glow.gradient = Gradient{kClear, kClear};
    glow.borderWidth = 4;
    glow.borderColor = Color::Hex(0xFFE27A);
    glow.Owner().SetActive(false);
    return bar;
}

Theme::TitleBar AddTitleBarWithBack(SceneObject& canvas, Words title) {
    // The action is empty because the BackButton component added below handles the press.
    const Theme::TitleBar bar = AddTitleBar(canvas, std::move(title), [] {});
    bar.back->Owner().Add<BackButton>();
    return bar;
}

}  // namespace tarnhill::MenuParts
