#pragma once

#include <string>

#include "engine/core/Event.h"

namespace tarnhill {

/// The platform's player profile and achievements. Events arrive on a later frame.
class GamesService {
public:
    Event<const std::string&> signedIn;      ///< With the player's id.
    Event<const std::string&> signInFailed;  ///< With the error.

    virtual ~GamesService() = default;

    virtual void SignIn() = 0;
    virtual bool IsSignedIn() const = 0;
    /// The service shows its own notification.
    virtual void Unlock(const std::string& achievement) = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace tarnhill
