/*
 * Defines the messages that report a change in an item, a player, a level, the lives, the health,
 * a name or a selection, and the stages of a level's run. A small payload struct holds the new and
 * old values and words them through DescribeChange. The templates join a payload to BaseMessage
 * and to a reference to the object concerned, and a concrete class inherits that constructor.
 * Messenger looks handlers up by the exact class, so one registered for LevelRunMessage does not
 * receive a LevelStartedMessage.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "framework/core/items/Character.h"
#include "framework/core/items/Player.h"
#include "framework/core/items/World.h"
#include "framework/core/messages/BaseMessage.h"

/// What game items, their managers and `LevelManager` announce. New values come before old ones.

namespace tarnhill::Vantrel {

/// "New Coins 5, Old Coins 3".
std::string DescribeChange(const std::string& what, const FormatArg& newValue, const FormatArg& oldValue);
/// An item's own text, or nothing for an absent one.
std::string DescribeItem(const GameItem* item);

// Knows nothing of messages, so the same payload serves items, players and levels. It is filled by
// position, new value first: CoinsChange{5, 3} means five coins now and three before.
struct CoinsChange {
    int NewCoins;
    int OldCoins;

    std::string Describe() const { return DescribeChange("Coins", NewCoins, OldCoins); }
};

// Both fields are ints, so swapped values still compile. ScoreChange{120, 100} gives "New Score
// 120, Old Score 100".
struct ScoreChange {
    int NewScore;
    int OldScore;

    std::string Describe() const { return DescribeChange("Score", NewScore, OldScore); }
};

struct HighScoreChange {
    int NewHighScore;
    int OldHighScore;

    std::string Describe() const { return DescribeChange("High Score", NewHighScore, OldHighScore); }
};

struct StarsWonChange {
    int NewStarsWon;
    int OldStarsWon;

    std::string Describe() const { return DescribeChange("Stars Won", NewStarsWon, OldStarsWon); }
};

// T is int or float in the messages below. The amount type is part of the payload, so each kind
// needs its own message classes.
template <class T>
struct CounterChange {
    // A plain pointer, unlike the Ref members of the messages. It must point to a living counter
    // whenever Describe runs, even after the message has waited in the queue.
    Vantrel::Counter* Counter;
    T NewAmount;
    T OldAmount;

    std::string Describe() const {
        return "Counter " + Counter->Configuration().Name + ", " + DescribeChange("Amount", NewAmount, OldAmount);
    }
};

// Inheriting the payload lets a handler read message.NewCoins directly and gives ToString its
// Describe.
template <class Change>
struct GameItemChangeMessage : BaseMessage, Change {
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    Ref<Vantrel::GameItem> GameItem;

    // The payload can be given in braces, as in CoinsChangedMessage(item, {5, 3}).
    GameItemChangeMessage(Vantrel::GameItem* item, Change change) : Change(change), GameItem(item) {}
    std::string ToString() const override {
        // Needs an item, since GameItem is dereferenced here. For a World numbered 2 the text is
        // "GameItem Type World, GameItem Number 2, New Coins 5, Old Coins 3". The this-> is
        // required because Describe comes from a base that depends on the template parameter.
        return "GameItem Type " + GameItem->IdentifierBase() + ", GameItem Number " +
               std::to_string(GameItem->Number()) + ", " + this->Describe();
    }
};

template <class Change>
struct PlayerChangeMessage : BaseMessage, Change {
    Ref<Vantrel::Player> Player;

    PlayerChangeMessage(Vantrel::Player* player, Change change) : Change(change), Player(player) {}
    // The text gives only the change; a handler that needs the player reads the Player field.
    std::string ToString() const override { return this->Describe(); }
};

template <class Change>
struct LevelChangeMessage : BaseMessage, Change {
    Ref<Vantrel::Level> Level;

    LevelChangeMessage(Vantrel::Level* level, Change change) : Change(change), Level(level) {}
    // The level goes through DescribeItem, which gives empty text for a null one instead of
    // dereferencing it.
    std::string ToString() const override { return DescribeItem(Level) + ", " + this->Describe(); }
};

// Each is a class of its own, not an alias, so that it has its own name in logs.
// clang-format off
struct CoinsChangedMessage : GameItemChangeMessage<CoinsChange> { using GameItemChangeMessage::GameItemChangeMessage; };
struct ScoreChangedMessage : GameItemChangeMessage<ScoreChange> { using GameItemChangeMessage::GameItemChangeMessage; };
struct HighScoreChangedMessage
    : GameItemChangeMessage<HighScoreChange> { using GameItemChangeMessage::GameItemChangeMessage; };
struct CounterIntAmountChangedMessage
    : GameItemChangeMessage<CounterChange<int>> { using GameItemChangeMessage::GameItemChangeMessage; };
// Same payload and same text as CounterIntAmountChangedMessage. Only the class tells a new best
// from a new amount, so the two must stay separate types.
struct CounterIntAmountBestChangedMessage
    : GameItemChangeMessage<CounterChange<int>> { using GameItemChangeMessage::GameItemChangeMessage; };
struct CounterFloatAmountChangedMessage
    : GameItemChangeMessage<CounterChange<float>> { using GameItemChangeMessage::GameItemChangeMessage; };
struct CounterFloatAmountBestChangedMessage
    : GameItemChangeMessage<CounterChange<float>> { using GameItemChangeMessage::GameItemChangeMessage; };

// Separate from CoinsChangedMessage although the payload is the same: a handler for one does not
// receive the other.
struct PlayerCoinsChangedMessage : PlayerChangeMessage<CoinsChange> { using PlayerChangeMessage::PlayerChangeMessage; };
struct PlayerScoreChangedMessage : PlayerChangeMessage<ScoreChange> { using PlayerChangeMessage::PlayerChangeMessage; };
struct PlayerHighScoreChangedMessage
    : PlayerChangeMessage<HighScoreChange> { using PlayerChangeMessage::PlayerChangeMessage; };

struct LevelCoinsChangedMessage : LevelChangeMessage<CoinsChange> { using LevelChangeMessage::LevelChangeMessage; };
struct LevelScoreChangedMessage : LevelChangeMessage<ScoreChange> { using LevelChangeMessage::LevelChangeMessage; };
struct LevelHighScoreChangedMessage
    : LevelChangeMessage<HighScoreChange> { using LevelChangeMessage::LevelChangeMessage; };
// The one message here that carries StarsWonChange.
struct StarsWonMessage : LevelChangeMessage<StarsWonChange> { using LevelChangeMessage::LevelChangeMessage; };
// clang-format on

struct LivesChangedMessage : BaseMessage {
    int NewLives;
    int OldLives;

    // New value first. Both parameters are ints, so the compiler does not catch a swapped call.
    LivesChangedMessage(int newLives, int oldLives) : NewLives(newLives), OldLives(oldLives) {}
    std::string ToString() const override { return DescribeChange("Lives", NewLives, OldLives); }
};

struct HealthChangedMessage : BaseMessage {
    float NewHealth;
    float OldHealth;

    HealthChangedMessage(float newHealth, float oldHealth) : NewHealth(newHealth), OldHealth(oldHealth) {}
    std::string ToString() const override { return DescribeChange("Health", NewHealth, OldHealth); }
};

struct CustomNameChangedMessage : BaseMessage {
    std::string NewName;
    std::string OldName;

    // The strings are taken by value and moved in, so a queued message does not depend on the
    // caller's strings.
    CustomNameChangedMessage(std::string newName, std::string oldName)
        : NewName(std::move(newName)), OldName(std::move(oldName)) {}
    std::string ToString() const override { return DescribeChange("Name", NewName, OldName); }
};

// Carries no data of its own: the class is the signal, and the log text falls back to its name.
struct GameWonMessage : BaseMessage {};

// A change of selection ---------------------------------------------------------------------------------------------

std::string DescribeSelection(const std::string& kind, const GameItem* newItem, const GameItem* oldItem);

struct PlayerChangedMessage : BaseMessage {
    Ref<Player> NewPlayer, OldPlayer;

    // Either side may be null. With no earlier player the text ends in "Old Player " and nothing
    // after it.
    PlayerChangedMessage(Player* newPlayer, Player* oldPlayer) : NewPlayer(newPlayer), OldPlayer(oldPlayer) {}
    std::string ToString() const override { return DescribeSelection("Player", NewPlayer, OldPlayer); }
};

struct WorldChangedMessage : BaseMessage {
    Ref<World> NewWorld, OldWorld;

    WorldChangedMessage(World* newWorld, World* oldWorld) : NewWorld(newWorld), OldWorld(oldWorld) {}
    std::string ToString() const override { return DescribeSelection("World", NewWorld, OldWorld); }
};

struct LevelChangedMessage : BaseMessage {
    Ref<Level> NewLevel, OldLevel;

    LevelChangedMessage(Level* newLevel, Level* oldLevel) : NewLevel(newLevel), OldLevel(oldLevel) {}
    std::string ToString() const override { return DescribeSelection("Level", NewLevel, OldLevel); }
};

struct CharacterChangedMessage : BaseMessage {
    Ref<Character> NewCharacter, OldCharacter;

    CharacterChangedMessage(Character* newCharacter, Character* oldCharacter)
        : NewCharacter(newCharacter), OldCharacter(oldCharacter) {}
    std::string ToString() const override { return DescribeSelection("Character", NewCharacter, OldCharacter); }
};

// The run of a level. There may be no level item. --------------------------------------------------------------------

struct LevelRunMessage : BaseMessage {
    // Null when the run has no level item; the text is then just "Level ".
    Ref<Vantrel::Level> Level;

    explicit LevelRunMessage(Vantrel::Level* level) : Level(level) {}
    std::string ToString() const override { return "Level " + DescribeItem(Level); }
};

struct LevelStartedMessage : LevelRunMessage {
    using LevelRunMessage::LevelRunMessage;
};

struct LevelPausedMessage : LevelRunMessage {
    using LevelRunMessage::LevelRunMessage;
};

struct LevelResumedMessage : LevelRunMessage {
    using LevelRunMessage::LevelRunMessage;
};

struct LevelEndedMessage : LevelRunMessage {
    bool Won;

    // Won has to be read from the field, because the inherited text names the level but not the
    // outcome.
    LevelEndedMessage(Vantrel::Level* level, bool won) : LevelRunMessage(level), Won(won) {}
};

}  // namespace tarnhill::Vantrel
