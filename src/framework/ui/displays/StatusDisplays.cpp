/*
 * Connects the selected player and the current level to icons and images, and turns score, coin
 * and health messages into stars and lost lives. The displays that start from a known state build
 * a message with equal old and new values and hand it to their own RunMethod, so they are right
 * before the first real change. The icon creators number the icons that they add, and each icon
 * later compares its own number with the stars or lives.
 */
#include "framework/ui/displays/StatusDisplays.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/core/LevelManager.h"
#include "framework/ui/colours/ColorHSV.h"

namespace tarnhill::Vantrel {

namespace {

/// Adds `count` icons and numbers them from 1.
template <class Icon>
void CreateIcons(SceneObject& row, const Template& recipe, int count, int Icon::*number) {
    // Numbering from 1 matches the conditions of the icons: with 3 lives, those numbered 1 to 3
    // satisfy NewLives >= Lives and the fourth does not. A count of 0 adds none. The member
    // pointer lets the same loop fill in Star or Lives.
    for (int i = 1; i <= count; ++i) {
        Icon* icon = Instantiate(recipe, &row).template GetInChildren<Icon>(Search::All);
        if (icon) {
            icon->*number = i;
        } else {
            // The icon stays in the row without a number, and the loop goes on with the next.
            Log::Error("The icon template of {} has no component to switch it", row.Path());
        }
    }
}

}  // namespace

void EnableBasedUponNumberOfStarsWon::OnStart() {
    if (Level* level = LevelManager::CurrentLevel())
        RunMethod(StarsWonMessage(level, {level->StarsWon(), level->StarsWon()}));
    EnableDisableObjectMessaging::OnStart();
}

void CreateStarIcons::OnStart() {
    const Level* level = LevelManager::CurrentLevel();
    // Without a current level the level's count is taken as 0, so no icons are added unless the
    // fixed Stars count is in use.
    const int ofLevel = level ? level->StarTotalCount : 0;
    CreateIcons(Owner(), Template, UseLevelStarCount ? ofLevel : Stars, &EnableBasedUponNumberOfStarsWon::Star);
}

void StarTargets::AwardStars(int amount) const {
    Level* level = LevelManager::CurrentLevel();
    if (!level) return;
    const Vec4 targets = TargetsFromLevelConfig
                             ? Vec4(level->Star1Target, level->Star2Target, level->Star3Target, level->Star4Target)
                             : Vec4(Target1Star, Target2Stars, Target3Stars, Target4Stars);
    for (int i = 0; i < targets.length(); ++i) {
        // Each target is tested on its own. With targets of 10, 20, 30 and 40, an amount of 25
        // calls StarWon for stars 1 and 2, and does so again on a later message that still reaches
        // them.
        if (static_cast<float>(amount) >= targets[i]) level->StarWon(i + 1, true);
    }
}

void EnableBasedUponNumberOfLives::OnStart() {
    if (const Player* player = GameManager::SelectedPlayer())
        RunMethod(LivesChangedMessage(player->Lives(), player->Lives()));
    EnableDisableObjectMessaging::OnStart();
}

void CreateLivesIcons::OnCreate() { CreateIcons(Owner(), Template, Count(), &EnableBasedUponNumberOfLives::Lives); }

void SetLives::OnStart() {
    if (Player* player = GameManager::SelectedPlayer()) player->SetLives(Count());
}

void SetHealth::OnStart() {
    if (Player* player = GameManager::SelectedPlayer()) player->SetHealth(static_cast<float>(Health));
}

bool DecreaseLivesWhenHealthIsZero::RunMethod(const HealthChangedMessage& message) {
    // Further damage at no health is reported as a change too, and must not cost a second life.
    if (message.NewHealth > 0 || message.OldHealth <= 0) return true;
    Player& player = *GameManager::SelectedPlayer();
    player.AddLives(-1);
    // The refill gives a NewHealth above 0, so a message about it returns at the first check and
    // costs no further life. After the last life the health stays empty.
    if (player.Lives() > 0) player.SetHealth(1);
    return true;
}

bool OnLifeLostEnableObject::RunMethod(const LivesChangedMessage& /*message*/) {
    Target->SetActive(true);
    if (DisableDelay > 0) After(DisableDelay, [this] { ObjectHelper::SafeSetActive(Target, false); });
    return true;
}

void ShowHealthImage::OnStart() {
    if (const Player* player = GameManager::SelectedPlayer())
        RunMethod(HealthChangedMessage(player->Health(), player->Health()));
    RunOnMessage::OnStart();
}

bool ShowHealthImage::RunMethod(const HealthChangedMessage& message) {
    Image& image = Owner().Require<Image>();
    // Health is used directly as a fraction: at 0.25 the image is a quarter full and its tint a
    // quarter of the way from the empty to the full colour.
    image.fillAmount = message.NewHealth;
    image.color = ColorHelper::LerpHSV(HealthTintEmpty, HealthTintFull, message.NewHealth);
    return true;
}

}  // namespace tarnhill::Vantrel
