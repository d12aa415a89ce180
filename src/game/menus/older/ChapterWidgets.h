#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

class Text;

/// Shows on an older chapter button the stars won in the chapter, or those needed to open it.
class ChapterStatus : public Component {
public:
    std::string key;  ///< The chapter is open while 1 is stored under it.
    Ref<SceneObject> lockImage, starImage, toast, lockStatus;
    Ref<SceneObject> lockStar;               ///< May be absent.
    std::array<Ref<Text>, 2> lockcondition;  ///< The star count and the requirement.
    int totalStarsForThisChapter = 60;
    int stars_required = 0;
    int Stars_achived = 0;
    bool isLicence = false;  ///< Always open.

    bool IsOpen() const;
    bool IsToastShowing() const { return isToastShowing; }
    Routine showtoast(float time);
    void HideToast();

private:
    void OnStart() override;
    void ShowStarsWon();

    bool isToastShowing = false;
};

/// The buttons of the older scene "Chapters".
class Chapters : public Component {
public:
    void Parking() { Open("Parking Levels"); }
    void Racing() { Open("Racing Levels"); }
    void TimeTrial() { Open("Time Trial"); }
    void Settings() {}

private:
    static void Open(const char* scene);
};

}  // namespace tarnhill
