#pragma once

#include "engine/device/Device.h"
#include "game/garage/showroom/BaseGarage.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/vehicle/Cars.h"
#include "playtest/BootedTest.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScreenSetups.h"

namespace tarnhill {

/// A player who has been through the first run.
class GarageFixture : public BootedTest {
protected:
    using Qel = QelGameConstants;

    /// Launches, or relaunches, and goes to the home menu.
    void OpenMenu() {
        Boot();
        Settle();
        OpenHomeMenu(player);
    }
    void EnterGarage() {
        player.Tap("GarageTab");
        player.WaitFor("Garage");
        RunFor(1);
    }
    void Taps(std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            player.Tap(label);
            RunFor(0.8f);
        }
    }
    void WatchVideo(const char* button) {
        player.Tap(button);
        RunFor(7);
    }
    static void SetCoins(int coins) { ScoreManager::UpdateCoinBalance(coins - ScoreManager::GetCoinBalance()); }
    /// Empty while the turntable is.
    static std::string CarOnShow() {
        const Cars* car = BaseGarage::_inst->CurrentCarScript();
        return car ? car->carName : "";
    }
    void ExpectOnShow(const std::string& car) {
        EXPECT_TRUE(RunUntil([&] { return CarOnShow() == car; }, 20))
            << "on show is " << CarOnShow() << ", not " << car;
    }
    /// The analytics events of this name since the last call.
    static std::vector<std::string> TakeEvents(const std::string& name) {
        std::vector<std::string> events = TakeAnalytics();
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(name + " "); });
        return events;
    }

    ScriptedPlayer player{*this};
};

}  // namespace tarnhill
