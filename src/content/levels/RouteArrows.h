#pragma once

namespace tarnhill {

class Course;
class GamePlayManager;

/// Paints arrows on the ground along the route. Only those that lead to the next two spots are shown, so a route
/// may cross itself.
void BuildRouteArrows(Course& course, GamePlayManager& level);

}  // namespace tarnhill
