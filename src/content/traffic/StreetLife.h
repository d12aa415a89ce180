#pragma once

#include "engine/core/Scenes.h"

namespace tarnhill {

class Course;

/// Adds what a level's file asks for around its course: traffic, parked cars, and rain or snow.
void BuildStreetLife(Scene& scene, const Course& course);

}  // namespace tarnhill
