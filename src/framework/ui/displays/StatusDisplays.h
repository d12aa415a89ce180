#pragma once

#include <functional>

#include "engine/core/Template.h"
#include "framework/core/messages/ItemMessages.h"
#include "framework/ui/displays/AnimatedValue.h"

/// Components that show and drive the status of the selected level and the selected player.

namespace tarnhill::Vantrel {

/// Starts with a property of the item that `Source` gives, and then shows a field of every message.
template <class Message, auto Field, auto Source, auto Property>
class ShowStatusValue : public ShowValueAnimatedMessaging<int, Message> {
    int GetValueFromMessage(const Message* message) override {
        if (message) return message->*Field;
        return Source() ? std::invoke(Property, Source()) : 0;
    }
};

template <class Message, auto Field, auto Property>
using ShowLevelValue = ShowStatusValue<Message, Field, GameManager::SelectedLevel, Property>;
using ShowLevelCoins = ShowLevelValue<LevelCoinsChangedMessage, &CoinsChange::NewCoins, &GameItem::Coins>;
using ShowLevelScore = ShowLevelValue<LevelScoreChangedMessage, &ScoreChange::NewScore, &GameItem::Score>;
using ShowLevelHighScore =
    ShowLevelValue<LevelHighScoreChangedMessage, &HighScoreChange::NewHighScore, &GameItem::HighScore>;

template <class Message, auto Field, auto Property>
using ShowPlayerValue = ShowStatusValue<Message, Field, GameManager::SelectedPlayer, Property>;
using ShowCoins = ShowPlayerValue<PlayerCoinsChangedMessage, &CoinsChange::NewCoins, &GameItem::Coins>;
using ShowScore = ShowPlayerValue<PlayerScoreChangedMessage, &ScoreChange::NewScore, &GameItem::Score>;
using ShowHighScore =
    ShowPlayerValue<PlayerHighScoreChangedMessage, &HighScoreChange::NewHighScore, &GameItem::HighScore>;
using ShowLives = ShowPlayerValue<LivesChangedMessage, &LivesChangedMessage::NewLives, &Player::Lives>;

// Stars -------------------------------------------------------------------------------------------------------------

/// Met while the running level has this star.
class EnableBasedUponNumberOfStarsWon : public EnableDisableObjectMessaging<StarsWonMessage> {
public:
    int Star = 1;

    bool IsConditionMet(const StarsWonMessage& message) override { return message.Level->IsStarWon(Star); }

private:
    void OnStart() override;
};

/// Adds a row of icons, each with an `EnableBasedUponNumberOfStarsWon` in it, when it starts.
class CreateStarIcons : public Component {
public:
    tarnhill::Template Template;
    bool UseLevelStarCount = true;
    int Stars = 0;

private:
    void OnStart() override;
};

/// The amounts at which the running level wins its stars. A star is never taken back.
struct StarTargets {
    bool TargetsFromLevelConfig = false;
    int Target1Star = 10;
    int Target2Stars = 20;
    int Target3Stars = 30;
    int Target4Stars = 40;

    void AwardStars(int amount) const;
};

template <class Message, auto Field>
class StarsWonHandler : public RunOnMessage<Message>, public StarTargets {
public:
    bool RunMethod(const Message& message) override {
        AwardStars(message.*Field);
        return true;
    }
};

using StarsWonHandlerCoins = StarsWonHandler<LevelCoinsChangedMessage, &CoinsChange::NewCoins>;
using StarsWonHandlerScore = StarsWonHandler<LevelScoreChangedMessage, &ScoreChange::NewScore>;

// Lives and health --------------------------------------------------------------------------------------------------

/// Met while the player has at least `Lives` lives.
class EnableBasedUponNumberOfLives : public EnableDisableObjectMessaging<LivesChangedMessage> {
public:
    int Lives = 1;

    bool IsConditionMet(const LivesChangedMessage& message) override { return message.NewLives >= Lives; }

private:
    void OnStart() override;
};

struct LifeCount {
    /// Takes the default of the player's counter instead of `Lives`.
    bool UseGlobalLifeCount = true;
    int Lives = 0;

    int Count() const { return UseGlobalLifeCount ? GameManager::Instance()->DefaultLives() : Lives; }
};

/// Adds a row of icons, each with an `EnableBasedUponNumberOfLives` in it, when it is created.
class CreateLivesIcons : public Component, public LifeCount {
public:
    tarnhill::Template Template;

private:
    void OnCreate() override;
};

class SetLives : public Component, public LifeCount {
    void OnStart() override;
};

class SetHealth : public Component {
public:
    int Health = 0;  ///< 1 is full.

private:
    void OnStart() override;
};

/// Takes a life when the health runs out, and refills it for the next life.
class DecreaseLivesWhenHealthIsZero : public RunOnMessage<HealthChangedMessage> {
public:
    bool RunMethod(const HealthChangedMessage& message) override;
};

/// Shows `Target` whenever the lives change, also when one is gained.
class OnLifeLostEnableObject : public RunOnMessage<LivesChangedMessage> {
public:
    Ref<SceneObject> Target;
    float DisableDelay = 0;  ///< Seconds of game time until it is hidden again; 0 keeps it shown.

    bool RunMethod(const LivesChangedMessage& message) override;
};

/// Fills and tints the image on its object by the player's health.
class ShowHealthImage : public RunOnMessage<HealthChangedMessage> {
public:
    Color HealthTintFull = kWhite;
    Color HealthTintEmpty = kWhite;

    bool RunMethod(const HealthChangedMessage& message) override;

private:
    void OnStart() override;
};

}  // namespace tarnhill::Vantrel
