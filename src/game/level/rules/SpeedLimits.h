#pragma once

#include <string>

#include "framework/ui/localisation/LocalisableText.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

/// Judges the car's speed on every physics step inside the volume, until it has seen one violation.
class SpeedZone : public CarTrigger {
public:
    /// A single limit is compared with the speedometer's reading times this.
    static constexpr float kLimitFactor = 1.3f;

    bool damageReceived = false;  ///< The violation of this pass has been handled.

protected:
    /// `speed` is the speedometer's reading.
    virtual bool IsBrokenAt(float speed) const = 0;
    virtual std::string Reason() const = 0;
    virtual void OnViolation();
    void OnCarExit(Collider& body) override;

private:
    void OnStart() override;
    void OnCarStay(Collider& body) override;

    Ref<VehicleControl> car;
};

/// A maximum speed. Silent in free drive.
class SpeedLimits : public SpeedZone {
public:
    int speedLimit = 50;
    std::string reason = "Speed limit exceeded!";
    bool isSchoolSpeedLimit = false;
    std::string schoolLimitText = "Speed limit not followed!";

private:
    bool IsBrokenAt(float speed) const override { return speed * kLimitFactor > speedLimit; }
    std::string Reason() const override { return isSchoolSpeedLimit ? schoolLimitText : reason; }
    void OnViolation() override;
};

/// A minimum speed; standing still inside breaks it at once.
class MinSpeedLimit : public SpeedZone {
public:
    int speedLimit = 50;
    bool isDontBlockRoad = false;
    bool slowTraffic = false;
    Vantrel::LocalisableText reason{false, "Maintain the speed limit!"};
    Vantrel::LocalisableText Blockreason{false, "Don't block the box!"};
    Vantrel::LocalisableText SlowTrafficreason{false, "Slow traffic keep right!"};

private:
    bool IsBrokenAt(float speed) const override { return speed * kLimitFactor < speedLimit; }
    std::string Reason() const override;
};

/// A band of allowed speeds.
class MinMaxSpeedLimit : public SpeedZone {
public:
    /// The band is compared with the speedometer's reading times this.
    static constexpr float kBandFactor = 2;

    int minSpeedLimit = 30;
    int maxSpeedLimit = 80;
    bool isDontBlockRoad = false;
    Vantrel::LocalisableText reason;
    Vantrel::LocalisableText blockreason{false, "Don't block the road!"};

private:
    bool IsBrokenAt(float speed) const override;
    std::string Reason() const override { return (isDontBlockRoad ? blockreason : reason).FormatValue(); }
};

/// A maximum speed that differs by day and by night, reported once in a play. The scene copies the pair that
/// applies into `speedLimit` and `reason`.
class MultipleSpeedLimit : public SpeedZone {
public:
    int speedLimit = 0;
    std::string reason;
    int daySpeedLimit = 50;
    int nightSpeedLimit = 30;
    std::string dayReason = "Maintain the minimum day speed limit!";
    std::string nightReason = "Maintain the minimum night speed limit!";

private:
    bool IsBrokenAt(float speed) const override { return speed * kLimitFactor > speedLimit; }
    std::string Reason() const override { return reason; }
    void OnViolation() override;
    void OnCarExit(Collider& /*body*/) override {}
};

/// A maximum speed that is reported when the car leaves the bridge, and at every later exit.
class BridgeSpeedLimit : public CarTrigger {
public:
    int speedLimit = 50;  ///< As the speedometer reads.
    Vantrel::LocalisableText ReasonMessage;
    bool isSpeedMaintained = true;

    std::string reason() const;

private:
    void OnCarStay(Collider& body) override;
    void OnCarExit(Collider& body) override;
};

}  // namespace tarnhill
