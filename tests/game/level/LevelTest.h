#pragma once

#include "engine/core/Scenes.h"
#include "framework/core/GameManager.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/UIManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScreenSetups.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {

/// The whole game, booted, with a player who can take it into a level.
class LevelTest : public GameTest {
protected:
    LevelTest() { Boot(); }

    static GamePlayManager& Level() { return *GamePlayManager::gameManager; }
    static UIManager& Hud() { return *UIManager::ui; }
    static VehicleControl& Car() { return *Level().myCar; }
    static bool ControlsShown() { return UIManager::ui && IsShown(Hud().onScreenUIPanel); }
    static Vantrel::Level& Item(int number) { return *Vantrel::GameManager::Instance()->Levels().GetItem(number); }

    void Play(int number) {
        StartLevel(*this, number);
        GetIntoCar(player);
    }

    /// The player has the car: time runs, the controls are there and the accelerator moves it.
    void ExpectDrivable() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Level().IsDriving());
        const Vec3 before = Car().Owner().Position();
        player.Hold("Accelerator", 2);
        EXPECT_GT(Distance(before, Car().Owner().Position()), 1);
    }

    ScriptedPlayer player{*this};
};

}  // namespace tarnhill
