#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Template.h"
#include "game/vehicle/DrivingLevel.h"

namespace tarnhill {

class AllCarsContainer;
class Cars;
class Compass;
class MainParker;
class Rigidbody;
class SwitchCar;
class TimeTrail;
class VehicleControl;
struct CarModelRequest;

enum class AllGameStates {
    WAITING,   ///< The level is shown and waits for the first touch.
    INGAME,    ///< Driving.
    PAUSED,    ///< Never entered: pausing is the framework's business.
    GAMEWIN,   ///< The win is paid in the next frame.
    GAMELOSE,  ///< The loss is handled in the next frame.
    REVIVE,    ///< The revive offer is on screen.
    OTHER,     ///< The level is over and the car comes to a halt.
};

/// The hub of a running level, on the level scene's object "Game Manager": it holds the player's car, its health,
/// the route of spots and the level's state. The bodies are split by job: the state machine, `LevelStart.cpp`,
/// `LevelRoute.cpp`, `LevelScoring.cpp` and `LevelHealth.cpp`. Health and the state change only through the named
/// operations under "Health and the state", so that rules, the HUD and the car's events can't reach past them.
class GamePlayManager : public DrivingLevel {
public:
    static inline Ref<GamePlayManager> gameManager;
    /// These two keep the last level's outcome until the next one starts.
    static inline PerLaunch<bool> levelEnd{false};
    static inline PerLaunch<bool> gameOver{false};
    static inline PerLaunch<int> oldCoinsBalance{0};  ///< The balance when the last level started.

    // Set by the level's scene ----------------------------------------------------------------------------------

    std::vector<Ref<MainParker>> allParkings;  ///< Spots and checkpoints in driving order.
    Template ArrowCam;                         ///< The guidance arrow that rides on the camera.
    Ref<SceneObject> arrow;                    ///< The marker kept above the spot to drive to.
    std::string startupText;                   ///< The instructor's first words, if any.
    int maxTimeInSeconds = 120;
    bool hasTimer = false;  ///< Count `timeRemaining` from the start of play.
    bool isRaining = false;
    bool ShowParkingPath = true;  ///< Draws the route in development mode.
    /// The reverse pointer sits on slot `carCounter` of the cars container, and not on the car being driven.
    bool manualSelect = false;
    int carCounter = 0;
    bool isTimetrial = false;  ///< A relay level, run by `tt`.
    Ref<TimeTrail> tt;
    bool multiParkingLevel = false;  ///< The scene holds its own cars, handed over by `switchCar` at checkpoints.
    Ref<tarnhill::SwitchCar> switchCar;

    // Run state -------------------------------------------------------------------------------------------------

    /// All three are absent while a downloaded car is still loading.
    Ref<VehicleControl> myCar;
    Ref<Cars> curCar;
    Ref<Rigidbody> myCarRigidbody;
    Ref<AllCarsContainer> carsContainer;
    Ref<SceneObject> currentParkingspot;  ///< The spot to drive to.
    int currentParkingNumber = 0;         ///< The spot that last reported.
    Ref<Compass> tempCompass;
    Ref<SceneObject> map;
    int totalNoOfRules = 0;
    int notificationTime = 5;     ///< Seconds for which the next instructor message stays.
    float buttonSensitivity = 0;  ///< Written by the steering buttons: negative is left.
    float timer = 0;
    int timeRemaining = 0;    ///< May go negative; that ends nothing.
    int timeToStartGame = 0;  ///< Whole seconds from the scene's load to the start of play.
    int starCollectedInFreeDrive = 0;
    int totalFreeDriveCoinsEarned = 0;
    bool addedNewHud = false;  ///< A start-screen HUD has handed over to the HUD scene.

    /// The instance of `ArrowCam`; absent in free drive.
    SceneObject* Arrow() const override { return _arrow; }
    bool isFreeMode() const;
    /// The selected level's place in its chapter, from 1.
    int CurrentLevelNumber() const;
    bool IsDriving() const override { return currentGameState == AllGameStates::INGAME; }

    // What the cars read (DrivingLevel) -------------------------------------------------------------------------

    VehicleControl* DrivenCar() const override { return myCar; }
    bool IsOver() const override { return *gameOver; }
    /// The spot at `currentParkingNumber`, if there is one.
    const SceneObject* LastParkedSpot() const override;
    bool HasHud() const override;
    bool IsEngineStarted() const override;

    // Health and the state --------------------------------------------------------------------------------------

    AllGameStates CurrentGameState() const { return currentGameState; }
    int CurrentDamage() const { return currentDamage; }
    int MaxDamage() const { return maxDamage; }
    bool IgnoredRule() const { return ignoredRule; }
    bool GotHitwithAi() const { return gotHitwithAi; }

    /// Play starts, or goes on after the revive video: the state becomes `INGAME`.
    void StartDriving();
    /// The state becomes `GAMELOSE`, which the next frame carries out: a revive offer, or the end of the level.
    void LoseTheGame();
    /// The state becomes `GAMEWIN`, and the next frame pays the win. Unlike `WinTheGame` it records no win for the
    /// end screen, which the caller loads.
    void PayWinNextFrame();
    /// Takes `points` of health. It may fall below 0; only `LoseWhenHealthGone` judges it.
    void TakeDamage(int points);
    void TakeAllHealth();
    /// Loses the level when the health is gone, unless the revive switch is on; true when it did.
    bool LoseWhenHealthGone();
    /// Notes that a rule was ignored; the car's next contact clears it.
    void NoteIgnoredRule();

    // The rule counts -------------------------------------------------------------------------------------------

    /// Counts one broken rule against the level being played. Static, as the count is the launch's tally
    /// (`QelGameConstants::noOfRulesNotFollowed`) and the rules report while any HUD is up.
    static void CountBrokenRule();
    /// The count of broken rules starts again: at the level's start, and when it is left, restarted or paid.
    static void ForgetBrokenRules();

    // The route -------------------------------------------------------------------------------------------------

    /// A spot reports the car. Only a checkpoint counts while the car still rolls.
    void Parked(int parkingNumber, const std::string& message, bool isCheckpoint);
    /// Gets the driver figure ready for the spot with this number.
    void CheckParkingSpotType(int parkingNo);
    void _displayPointer(SceneObject& obj);
    /// Wins at once, whatever the state. No screen follows until the driver has got out.
    void WinTheGame();

    // Scoring ---------------------------------------------------------------------------------------------------

    int StarCalculatorBasedOnRulesFollowed() const;
    void CalculateCoinsbasedOnStars();

    // The car ---------------------------------------------------------------------------------------------------

    /// Callbacks of the car-package manager.
    void InstantiateAssetBundleCarDependency(const CarModelRequest& request);
    void InstantiateAssetBundleCar(const Template& carGO);
    Routine DelayInstantiateAssetBundleCar(CarModelRequest request);
    void InstantiateCharacter();
    /// Makes `car` the one being driven.
    void chagecarfortimetrial(SceneObject& car);
    /// Shows and drives the car of relay leg `num`.
    void SwitchCar(int num);

    // Losing ----------------------------------------------------------------------------------------------------

    /// Full health and the HUD back, after a watched revive video.
    void Revive();
    /// Makes the loss final and loads the level-end screen, once however often it is called.
    void EndAsLost();

    // For scene controls ----------------------------------------------------------------------------------------

    void RotateCamMission();
    void settimer();
    void TimeUp();
    /// The 30-second bucket of the time since the scene loaded, such as "31 - 60".
    static std::string GetDuration();
    bool GetLoadedSceneByName(std::string_view name) const;
    void gamecomplete() { Next(); }
    void Next();
    void SaveUnlockedCars();
    void StartAudio() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    void Drive();
    void TogglePause();
    void Steer();
    void TurnCabinWheel();
    void LoseExtremeLevel();
    void OfferRevive();
    void AwaitRevive();
    void BringCarToHalt();

    void ResetHealth();
    void PrepareRoute();
    /// A lesson's own car. Nothing is lent outside the lessons.
    void LendCar();
    void SpawnPlayerCar();
    void PlaceCar(const Template& model);
    void PlaceBuiltInCar();
    void ApplyCatalogueRatings();
    void AttachRain();
    void LogStart() const;
    void CountPlay();

    void ParkedAtSpot(int number, const std::string& message);
    void PassedCheckpoint(int number, const std::string& message);
    bool IsDone(int number) const;
    bool CanAdvanceFrom(int number) const;
    void AimAt(int number);
    void RetargetCompass();
    void StartDriverAction(MainParker& spot);
    void DrawRoute() const;

    void PayWin();
    void RewardChapterProgress() const;

    /// Subscribes to what the cars and the traffic tell the level.
    void HearTheCar();
    void TakeFatalHit(SceneObject& car);
    void WarnAfterFreeCrash();
    void CountCrash(const SceneObject& other);

    AllGameStates currentGameState = AllGameStates::WAITING;
    int maxDamage = 3;      ///< The car's full health.
    int currentDamage = 5;  ///< Health left.
    bool ignoredRule = false;
    bool gotHitwithAi = false;
    Ref<SceneObject> _arrow;
    int successCount = 0;    ///< Spots parked so far in a relay level.
    bool isLeaving = false;  ///< The level-end screen has been asked for.
};

}  // namespace tarnhill
