/*
 * Lets a test exercise a rule trigger without driving to it. Begin() brings up a lesson, Make()
 * adds a trigger to it, and Enter(), Stay(), Leave() and Pass() call the trigger's handlers
 * through Touch() with the car's own collider and a chosen speed.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/GameTest.h"
#include "playtest/driver/LevelRun.h"
#include "playtest/driver/TestDriver.h"

namespace tarnhill {

/// A running lesson with the car at rest, in which a test reports contacts to triggers itself.
class RuleTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        Begin();
    }

    // The driver acts only until the HUD exists; driving is then started directly. A test can call
    // this again for a fresh lesson.
    void Begin() {
        StartLevel(*this, 4);
        TestDriver driver(true);
        ASSERT_TRUE(RunUntil([&] { return UIManager::ui || (driver.Step(), false); }));
        RunFor(1);
        Level().StartDriving();
    }

    /// On a new object, set up by `configure` before it starts.
    template <class Trigger>
    Trigger& Make(const std::function<void(Trigger&)>& configure = {}, SceneObject* parent = nullptr) {
        Trigger* trigger = nullptr;
        {
            // The inner braces end the build scope before Step(), so the trigger starts with the
            // values from `configure`.
            const BuildScope scope;
            trigger = &(parent ? *parent : SceneObject::Create("Sign")).AddChild("Trigger").Add<Trigger>();
            if (configure) configure(*trigger);
        }
        Step();
        return *trigger;
    }

    void Enter(Component& trigger, float speed = 10) { Touch(trigger, &Component::OnTriggerEnter, speed); }
    void Stay(Component& trigger, float speed = 10) { Touch(trigger, &Component::OnTriggerStay, speed); }
    void Leave(Component& trigger) { Touch(trigger, &Component::OnTriggerExit, 10); }
    // The two stays tell a rule counted once a visit from one counted at each step.
    void Pass(Component& trigger, float speed = 10) {
        Enter(trigger, speed);
        Stay(trigger, speed);
        Stay(trigger, speed);
        Leave(trigger);
    }

    static GamePlayManager& Level() { return *GamePlayManager::gameManager; }
    static VehicleControl& Car() { return *Level().myCar; }
    /// Since the last call.
    static int TakeBroken() { return std::exchange(*QelGameConstants::noOfRulesNotFollowed, 0); }
    /// The banner that `action` puts up; a penalty's has a minus in front.
    static std::string BannerOf(const std::function<void()>& action) {
        UIManager::ui->HideReward();
        // Stays empty if the action shows no banner; after several, the last one is returned.
        std::string banner;
        const Object listener;
        UIManager::ui->BannerShown.Subscribe(
            &listener, [&](int reward, const std::string& reason) { banner = (reward < 0 ? "-" : "") + reason; });
        action();
        return banner;
    }

private:
    // An inactive trigger gets no contact. The speed is set first because handlers may read it,
    // and only the first collider tagged as the car is reported, so one call makes one contact.
    static void Touch(Component& trigger, void (Component::*contact)(Collider&), float speed) {
        if (!trigger.Owner().ActiveInHierarchy()) return;
        Car().speed = speed;
        for (Collider* body : Car().Owner().GetAllInChildren<Collider>()) {
            if (body->HasTag(Tags::kCar)) return (trigger.*contact)(*body);
        }
    }
};

}  // namespace tarnhill
