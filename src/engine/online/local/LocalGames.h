#pragma once

#include "engine/online/GamesService.h"

namespace tarnhill {

/// One profile, kept in the preference store.
class LocalGames : public GamesService {
public:
    void SignIn() override;
    bool IsSignedIn() const override { return isSignedIn; }
    void Unlock(const std::string& achievement) override;
    void ShowAchievements() override;

private:
    bool isSignedIn = false;
};

}  // namespace tarnhill
