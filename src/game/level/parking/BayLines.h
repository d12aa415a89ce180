#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Component.h"

namespace tarnhill {

class VehicleControl;

/// What keeps a car that rests partly in a bay from counting there. Ends and sides are the car's own.
enum class BayFault { FrontOut, BackOut, LeftOut, RightOut, Askew };

/// The box that a car covers on the ground: its body collider, seen from above, in a bay's frame
/// (x along the bay, y across it towards the bay's local z).
struct Footprint {
    Vec2 centre;
    Vec2 forward;  ///< Unit length: where the car's nose points.
    Vec2 size;     ///< Length and width, in metres.
};

/// The painted outline of a bay, which lays out the bay's four corner volumes from the same size, for the car that
/// is being driven. A car counts once it touches all four; each corner is placed so that a car touches it only while
/// the opposite end or side is within the painted lines, so a straight car that the lines show inside counts and one
/// over a line does not. A car too big for the least size gets a bay that fits it, painted to match.
///
/// On the part of a spot that holds the marking and the corners, whose x axis runs along the bay.
class BayLines : public Component {
public:
    /// Length and width between the middles of the painted lines, in metres: the least that the bay is painted.
    Vec2 size;
    float lineWidth = 0.18f;  ///< A car may cover a line, but not pass it.
    /// Each corner spans the whole width, for a bay that lines the car up across itself.
    bool spansWidth = false;
    /// Paints the lines at a size, as a new child "Marking" of the part.
    std::function<void(SceneObject& part, Vec2 size)> paint;
    /// Front left, front right, back left, back right; empty for a lenient bay.
    std::array<Ref<SceneObject>, 4> corners;
    /// A lenient bay's one corner, in the same frame: it reaches to within a car's length of each line, so that a
    /// car anywhere in the bay touches it.
    Ref<SceneObject> middle;

    /// Room that a car is given at each end and at each side, in metres.
    static constexpr Vec2 kLeastRoom{0.5f, 0.35f};
    /// Turned further than this from the bay, a car that fits when straightened is told to straighten up.
    static constexpr float kAskewDegrees = 5;
    /// How far a car at the end of a lenient bay reaches over its middle corner, in metres.
    static constexpr float kMiddleOverlap = 0.05f;

    /// The size that a car of `car` (length, width) is painted, at least `least`.
    static Vec2 SizeFor(Vec2 least, Vec2 car);
    /// The corner `index` (as in `corners`) for a car of `car` in a bay painted `painted`: min and max in the bay's
    /// frame.
    Rect CornerFor(int index, Vec2 painted, Vec2 car) const;
    /// What is wrong with a car that stands there but doesn't count: the end or side that is out, or nearest to out
    /// for a straight car; or the angle, for one that would fit straightened.
    BayFault FaultOf(const Footprint& car) const;
    /// The car's footprint in this bay's frame; none without a body collider.
    std::optional<Footprint> FootprintOf(const VehicleControl& car) const;
    /// Half the length and width up to the outer edges of the lines as they are painted now.
    Vec2 Reach() const { return painted * 0.5f + lineWidth * 0.5f; }
    Vec2 Painted() const { return painted; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void FitTo(VehicleControl& car);

    Vec2 painted;
    Ref<VehicleControl> fitted;
};

}  // namespace tarnhill
