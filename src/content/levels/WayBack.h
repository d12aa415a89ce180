#pragma once

namespace tarnhill {

class Course;
class GamePlayManager;

/// Watches for a car that leaves the route, or drives along it the wrong way. The instructor says so, and the
/// pointer over the car turns to the nearest point of the route that leads on to the next spot, until the car is back.
void BuildWayBack(Course& course, GamePlayManager& level);

}  // namespace tarnhill
