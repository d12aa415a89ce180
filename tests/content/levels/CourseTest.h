#pragma once

#include "content/levels/Course.h"
#include "playtest/GameTest.h"

namespace tarnhill {

/// A launched game, in which a level's course is laid out with no city scene around it.
class CourseTest : public GameTest {
protected:
    CourseTest() { Launch(); }

    /// Under an inactive root, so that nothing in it runs.
    static Course& LayOut(const LevelFile& file) {
        SceneObject& root = SceneObject::Create("Course");
        root.SetActive(false);
        return Course::LayOut(root, file);
    }
};

}  // namespace tarnhill
