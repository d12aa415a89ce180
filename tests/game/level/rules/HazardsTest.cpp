#include <filesystem>

#include "engine/ui/Button.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "game/level/hazards/BrakeFailure.h"
#include "game/level/hazards/RoadHazards.h"
#include "game/level/hazards/TollBooth.h"
#include "game/level/rules/EnforcementCameras.h"
#include "game/level/rules/RuleTest.h"

namespace tarnhill {
namespace {

using Vantrel::DialogManager;

class HazardTest : public RuleTest {
protected:
    void AnswerFrozenDialog() {
        ASSERT_TRUE(RunUntil(DialogManager::IsAnyDialogOpen, 5));
        EXPECT_EQ(Time::Scale(), 0);
        DialogManager::Instance()->Topmost()->DoneOk();
        Step(2);
        EXPECT_EQ(Time::Scale(), 1);
    }

    TollBooth_Trigger& MakeBooth() {
        return Make<TollBooth_Trigger>([](auto& booth) { booth.Owner().SetRotation(Car().Owner().Rotation()); });
    }
};

TEST_F(HazardTest, SpeedCameraSlowsTimeAndBooksTheFine) {
    auto& camera = Make<PhotoEnforced_Trigger>([](auto& trigger) { trigger.allowedSpeedLimit = 40; });
    Pass(camera, 40);
    EXPECT_EQ(Time::Scale(), 1);
    Pass(camera, 41);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    AnswerFrozenDialog();
    EXPECT_EQ(TakeBroken(), 1);
    EXPECT_EQ(*QelGameConstants::totallevelCoinsDeducted, 20);
}

TEST_F(HazardTest, TollIsAskedOncePerVisitAndAgainInTheNextLevel) {
    TollBooth_Trigger& booth = MakeBooth();
    for (int visit = 0; visit < 2; ++visit) {
        Leave(booth);
        Stay(booth);
        AnswerFrozenDialog();
        Stay(booth);
        EXPECT_FALSE(DialogManager::IsAnyDialogOpen());
    }
    Begin();
    Stay(MakeBooth());
    AnswerFrozenDialog();
}

TEST_F(HazardTest, BrakeFailureTakesThePedalAndGivesTheAntiLockSettingBack) {
    const auto fail = [this] {
        Enter(Make<BrakeFail_Trigger>([](auto& trigger) { trigger.PopUpDelay = 0.01f; }));
        AnswerFrozenDialog();
        EXPECT_FALSE(QelGameConstants::ABSOn);
    };
    fail();
    EXPECT_FALSE(UIManager::ui->brakeButton()->IsInteractable());
    Begin();
    EXPECT_TRUE(QelGameConstants::ABSOn);

    // A killed app runs no teardown: it leaves the store as it is at this moment.
    fail();
    const TempFolder killed;
    std::filesystem::copy(options.engine.dataFolder, killed.Path(), std::filesystem::copy_options::recursive);
    options.engine.dataFolder = killed.Path();
    Boot();
    EXPECT_TRUE(QelGameConstants::ABSOn);
    Quit();
}

TEST_F(HazardTest, SkidZoneRestoresTheGripAndFireHouseCountsEveryStandingStep) {
    const float grip = Car().carSetting.stiffness;
    auto& skid = Make<SkidSign>();
    Enter(skid);
    for (float speed : {20.f, 19.f, 30.f}) {
        Stay(skid, speed);
        EXPECT_EQ(Car().carSetting.stiffness, speed < 20 ? grip : 0.5f);
    }
    Leave(skid);
    EXPECT_EQ(Car().carSetting.stiffness, grip);

    auto& fireHouse = Make<FireHouse_Trigger>();
    Pass(fireHouse, 1.1f);
    Pass(fireHouse, 1);
    EXPECT_EQ(TakeBroken(), 2);
}

}  // namespace
}  // namespace tarnhill
