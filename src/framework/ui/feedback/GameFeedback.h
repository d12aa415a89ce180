#pragma once

#include "engine/core/Component.h"

namespace tarnhill::Vantrel {

class DialogInstance;

/// Prompts that ask the player to rate the game. Nothing here stops a prompt from being shown again.
namespace GameFeedback {

/// The player has opened the store page from a prompt.
bool HasRated();
void SetHasRated(bool value);
bool HasAskedToRate();
void SetHasAskedToRate(bool value);
void Reset();

/// Asks first whether the player likes the game.
void GameFeedbackUnsureIfTheyLike();
void GameFeedbackAssumeTheyLike();
/// Can be answered with "later", which restarts the count of plays towards the next prompt.
void GameFeedbackAssumeTheyLikeOptional();
void OpenRatingPage();

}  // namespace GameFeedback

/// For buttons to call.
class ShowGameFeedback : public Component {
public:
    void GameFeedbackUnsureIfTheyLike() { GameFeedback::GameFeedbackUnsureIfTheyLike(); }
    void GameFeedbackAssumeTheyLike() { GameFeedback::GameFeedbackAssumeTheyLike(); }
};

}  // namespace tarnhill::Vantrel
