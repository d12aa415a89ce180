#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace tarnhill {

class Course;

namespace Features {

/// A solid traffic cone on each of these points.
void AddCones(Course& course, const std::vector<Vec3>& feet);

}  // namespace Features
}  // namespace tarnhill
