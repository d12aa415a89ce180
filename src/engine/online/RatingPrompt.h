#pragma once

#include <string>

namespace tarnhill {

struct RatingPrompt {
    int launchesUntilPrompt = 0;
    double hoursUntilFirstPrompt = 0;  ///< Counted from the first request.
    double hoursBetweenPrompts = 0;
    std::string title;
    std::string message;
    std::string storePage;
};

/// The platform's rating prompt: an alert that leads to the store, shown when it is due and never after a rating.
void AskForRating(const RatingPrompt& prompt);

}  // namespace tarnhill
