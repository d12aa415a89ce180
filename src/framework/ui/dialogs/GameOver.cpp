/*
 * Ends a level: Show pays the player, fills in outcome, stars, results and the coins still needed,
 * saves, and then opens the DialogInstance on the same object. The order matters, since the coin
 * text and the saved data must include what was just paid and won. The time scale found at that
 * moment may be put aside, and is given back once, on leaving or on destruction. While enabled,
 * the component also refreshes the coin text whenever the player's coins change.
 */
#include "framework/ui/dialogs/GameOver.h"

#include <fmt/core.h>

#include "engine/animation/Animation.h"
#include "engine/core/Scenes.h"
#include "framework/core/GameHelper.h"
#include "framework/core/GameHooks.h"
#include "framework/core/GameManager.h"
#include "framework/core/LevelManager.h"
#include "framework/core/messages/ItemMessages.h"
#include "framework/core/preferences/PreferencesFactory.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "framework/ui/dialogs/UIHelper.h"
#include "framework/ui/feedback/GameFeedback.h"

namespace tarnhill::Vantrel {

namespace {

constexpr int kStarsShown = 3;

void StarWon(SceneObject& star, bool isWon, bool isNew) {
    UIHelper::SetChildActive(star, "NotWon", !isWon);
    UIHelper::SetChildActive(star, "Won", isWon);
    // An earlier star shows as won without the animation; only one gained in this run plays it.
    if (Animation* animation = star.Get<Animation>(); animation && isNew) animation->Play();
}

}  // namespace

void GameOver::OnEnable() {
    GameManager::SafeAddListener<PlayerCoinsChangedMessage>(this, [this](const auto&) {
        UpdateNeededCoins();
        return true;
    });
}

void GameOver::OnDisable() { GameManager::SafeRemoveListener<PlayerCoinsChangedMessage>(this); }

void GameOver::Show(bool isWon) {
    GameManager& game = *GameManager::Instance();
    const Ref<Level> level = game.Levels().Selected();
    // Without a LevelManager there is no start time, and the time taken counts as zero.
    const TimeSpan timeTaken =
        LevelManager::IsActive() ? Calendar::Now() - LevelManager::Instance()->StartTime() : TimeSpan{};

    // Comes before UpdateNeededCoins and the saving below, which both work from the new coin
    // total.
    PayPlayer(*level, isWon);
    ShowOutcome(isWon);
    if (isWon) GameHelper::ProcessCurrentLevelComplete();
    ShowStarsWon(*level);
    ShowResults(*level, timeTaken);
    UpdateNeededCoins();

    // Saved only after ShowStarsWon has merged the new stars into the level.
    game.Player()->UpdatePlayerPrefs();
    level->UpdatePlayerPrefs();
    PreferencesFactory::Save();
    if (PauseWhenShown) {
        // The old scale must be read before it is replaced, or there would be nothing to go back
        // to.
        savedTimeScale = Time::Scale();
        Time::SetScale(TimeScale);
    }

    Owner().Require<DialogInstance>().Show({.destroyOnClose = true});
    // An exact match, so the prompt comes at that one count and not at later ones.
    if (game.TimesPlayedForRatingPrompt == TimesPlayedBeforeRatingPrompt)
        GameFeedback::GameFeedbackAssumeTheyLikeOptional();
    gameHooks->customEvent("GameOver", Json::Object()
                                           .Set("score", level->Score())
                                           .Set("Coins", level->Coins())
                                           .Set("time", timeTaken.TotalSeconds())
                                           .Set("level", level->Number()));
}

void GameOver::PayPlayer(const Level& level, bool isWon) const {
    const auto applies = [isWon](CopyType when) {
        // A lost level still pays what is set to Always; any value other than these two pays
        // nothing.
        return when == CopyType::Always || (when == CopyType::OnWin && isWon);
    };
    if (applies(UpdatePlayerScore)) GameManager::SelectedPlayer()->AddPoints(level.Score());
    if (applies(UpdatePlayerCoins)) GameManager::SelectedPlayer()->AddCoins(level.Coins());
}

void GameOver::ShowOutcome(bool isWon) {
    for (const char* name : {"GameWon", "WorldWon", "LevelWon"}) UIHelper::SetChildActive(Owner(), name, false);
    UIHelper::SetChildActive(Owner(), "Lost", !isWon);
    UIHelper::SetChildActive(Owner(), "Won", isWon);
}

int GameOver::GetNewStarsWon() const {
    const Level* level = LevelManager::CurrentLevel();
    // Keeps the bits set now but not at the start: with 5 (stars 1 and 3) now and 1 (star 1)
    // before, 5 & ~1 = 4, so only star 3 is new.
    return level ? level->StarsWon() & ~LevelManager::Instance()->StartStarsWon() : 0;
}

void GameOver::ShowStarsWon(Level& level) {
    UIHelper::SetChildActive(Owner(), "Stars", ShowStars);
    if (!ShowStars) return;
    const int newStars = GetNewStarsWon();
    // Merged with OR, so stars from earlier runs are kept, and done before the loop asks
    // IsStarWon.
    level.SetStarsWon(level.StarsWon() | newStars);
    for (int star = 1; star <= kStarsShown; ++star) {
        if (SceneObject* object = Owner().FindDescendant("Star" + std::to_string(star))) {
            // Star n sits in bit n - 1: for new stars 4, star 3 gives 4 >> 2 & 1 = 1, and star 1
            // gives 0.
            StarWon(*object, level.IsStarWon(star), (newStars >> (star - 1) & 1) != 0);
        }
    }
    UIHelper::SetChildActive(Owner(), "StarWon", newStars != 0);
}

void GameOver::ShowResults(const Level& level, TimeSpan timeTaken) {
    Write("AchievementText", Localised(".Achievement", {level.Score(), level.Name()}));

    UIHelper::SetChildActive(Owner(), "Time", ShowTime);
    // Whole minutes run past 59 instead of turning into hours: 1 hour, 5 minutes and 7 seconds
    // reads "65.07".
    Write("TimeResult", fmt::format("{:02}.{:02}", static_cast<int>(timeTaken.TotalMinutes()), timeTaken.Seconds()));

    UIHelper::SetChildActive(Owner(), "Coins", ShowCoins);
    Write("CoinsResult", std::to_string(level.Coins()));

    UIHelper::SetChildActive(Owner(), "Score", ShowScore);
    std::string score = Localised(".ScoreResult", {level.Score()});
    // Matching the old high score is not a new one.
    if (level.HighScore() > level.OldHighScore()) score += "\n" + Localised(".NewHighScore");
    Write("ScoreResult", score);
}

void GameOver::UpdateNeededCoins() {
    GameManager& game = *GameManager::Instance();
    const int needed = game.Levels().ExtraCoinsNeededToUnlock(game.Player()->Coins());
    // A negative number hides the element, zero picks the text for enough coins, and 30 puts 30
    // into the other text.
    if (needed < 0) return UIHelper::SetChildActive(Owner(), "TargetCoins", false);
    Write("TargetCoins", Localised(needed == 0 ? ".TargetCoinsGot" : ".TargetCoins", {needed}));
}

void GameOver::Write(std::string_view elementName, const std::string& text) {
    UIHelper::SetTextOnChildObject(Owner(), elementName, text, true);
}

std::string GameOver::Localised(const std::string& keySuffix, const FormatArgs& args) const {
    // The suffixes bring their own leading dot, so LocalisationBase must not end in one.
    return GlobalLocalisation::FormatTextOrKey(LocalisationBase + keySuffix, args);
}

void GameOver::Continue() {
    // With any other setting the scale stays as it is while the next scene loads, and GameDestroy
    // may restore it later.
    if (ResetTimeScale == ResetTimeScaleType::Close) RestoreTimeScale();
    Scenes::LoadAsync(GameManager::GetIdentifierScene(ContinueScene));
}

void GameOver::Retry() {
    if (ResetTimeScale == ResetTimeScaleType::Close) RestoreTimeScale();
    GameManager::ReloadActiveScene();
}

void GameOver::GameDestroy() {
    // Covers the ways out that restored nothing. After Continue or Retry has done so, the saved
    // value is gone and this changes nothing.
    if (ResetTimeScale != ResetTimeScaleType::None) RestoreTimeScale();
}

void GameOver::RestoreTimeScale() {
    // Emptying the saved value makes a second call harmless, and when Show did not pause there is
    // nothing to restore.
    if (const auto scale = std::exchange(savedTimeScale, std::nullopt)) Time::SetScale(*scale);
}

}  // namespace tarnhill::Vantrel
