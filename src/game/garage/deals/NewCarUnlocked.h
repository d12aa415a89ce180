#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tarnhill {

class Text;
struct _DynamicCarProperties;

/// A popup in place of the level-complete screen, which offers the car numbered `CarUnlockPopUpNumber` for coins.
class NewCarUnlocked : public Component {
public:
    static inline Ref<NewCarUnlocked> instance;

    Ref<SceneObject> CarPos_Ros;  ///< The stand.
    Ref<Text> NewCarCoinsText;
    /// Places in the garage order: of the offered car, and of the one that `ForceDisplayCar` shows next.
    int CarNoToinstantiate = 0;
    int forced_CarNumb = 0;
    /// `DriveNow` has made the car the player's.
    Event<> carUnlocked;

    /// Null when the catalogue is too short.
    const _DynamicCarProperties* OfferedCar() const;
    /// Buys the car, unless it is owned already or too dear. The popup stays open.
    void DriveNow();
    /// Closes the popup.
    void OK();
    /// Cycles the stand through the first 25 cars.
    void ForceDisplayCar();
    void Home();
    void StartLevel(const std::string& levelNo);
    Routine StartLevelDelayedMain();

private:
    void OnCreate() override;
    void OnStart() override;
    void Display(const std::string& carName, float scale);
    Routine StartSceneCo(std::string levelno);

    Ref<SceneObject> interimCanvas;
    Ref<SceneObject> CarToDisplay;
};

}  // namespace tarnhill
