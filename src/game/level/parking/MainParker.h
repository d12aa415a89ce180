#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"
#include "framework/ui/localisation/LocalisableText.h"

namespace tarnhill {

class GamePlayManager;
class Rigidbody;

/// One parking spot or checkpoint of a level's route. It is open while this component is enabled. The corners
/// (`ParkCheck`) tell it where the car is; it judges speed and heading and reports to the level controller.
///
/// - A bay needs all four corners touched and the car slow, optionally within a heading window.
/// - A checkpoint has one corner and needs only to be reached.
/// - Corners that are direct children of the spot also pass it on a single slow contact.
class MainParker : public Component {
public:
    Vantrel::LocalisableText NotificationMessage;  ///< The instructor's words with every report.
    int notificationTimer = 5;                     ///< Seconds.
    bool _checkpoint = false;
    bool isEndSpot = false;  ///< A checkpoint at which the car must also be slow.
    /// Heading windows for the four-corner check, in world degrees, bounds excluded. The first one set decides.
    bool CheckDirection = false;  ///< Above `minAngle` or below `maxAngle`.
    int minAngle = 0;
    int maxAngle = 0;
    bool checkDirection2 = false;  ///< 150 to 210.
    bool checkDirection3 = false;  ///< 100 to 280.
    /// The single-contact check wants the car heading within 30 degrees of the spot's right axis.
    bool reverseDirection = false;
    bool showReversePointer = false;        ///< When this spot becomes the target, arrows on the car point at it,
    Ref<SceneObject> refrence_for_compass;  ///< or at this object.
    Ref<SceneObject> cameraBtn;             ///< Its animator plays the parking hints.
    Ref<SceneObject> tickMark;
    Event<> VehicleParked;  ///< Raised just before every report.

    int myParkingNumber = 0;  ///< The index in the level's route.
    int checks = 0;           ///< Contacts between the car and the corners.
    bool noVelo = false;      ///< The car was seen slow on all four corners since the last report.
    bool changedCam = false;
    Ref<GamePlayManager> gm;
    Ref<SceneObject> myCheckPoint;  ///< The child "CheckPoint", which faces the camera.

    /// Metres a second below which a spot reports the car.
    static constexpr float kSlowSpeed = 0.4f;
    static constexpr int kCorners = 4;

    std::string notificationText() const;
    Routine fullParked();
    void SingleColliderPark();
    /// Another car has taken the spot.
    void AIwin();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool HasHeadingRule() const { return CheckDirection || checkDirection2 || checkDirection3; }
    bool IsHeadingAllowed() const;
    /// Each gives true when it wants to be run again.
    bool JudgeBay();
    bool JudgeCheckpoint();
    void Report(bool isCheckpoint);
    void ShowCameraHint(const char* state);
    float CarHeading() const;
    bool IsCarSlow() const;
};

/// One corner volume of a spot.
class ParkCheck : public Component {
public:
    bool checkForAi = false;  ///< The level is lost when a rival car gets here.

    Routine CheckVelo(Ref<Rigidbody> body);
    Routine _AIWon();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnStart() override;

    /// Contacts of rival cars since a corner last started.
    static inline PerLaunch<int> count{0};
    Ref<MainParker> mp;
};

}  // namespace tarnhill
