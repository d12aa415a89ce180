#pragma once

#include "content/cars/model/Shell.h"

namespace tarnhill {

/// `Low` is for traffic: fewer facets, opaque glass and no cabin.
enum class Detail { Low, High };

/// The smooth surfaces of a car's right half, before anything is cut out of them or added to them.
class BodyShape {
public:
    BodyShape(const CarDescription& description, Detail level);

    Shell Hull() const;
    Shell Greenhouse() const;

    float Rear() const { return top.front().x; }
    float Front() const { return top.back().x; }
    float Sill(float z) const;
    /// The height of the hull's upper surface.
    float Deck(float x, float z) const;
    /// The half width of that surface, inside the shoulders.
    float DeckHalfWidth(float z) const;
    /// The x of the hull's side.
    float Flank(float y, float z) const;
    /// The (x, z) outline of the cabin where it meets the deck, from the front to the rear.
    std::vector<Vec2> CabinPlan() const;
    /// The z at which the back and the windscreen meet their pillars.
    Vec2 CabinSpan() const;

private:
    /// (x, y) points from the middle of the underside round to the middle of the deck.
    std::vector<Vec2> Section(float z) const;
    std::vector<float> Stations() const;
    /// Bows and rakes the nose and the tail.
    Vec3 ShapeEnds(Vec3 point) const;
    /// The cabin's outline at a share `t` of its height, from the middle of the windscreen to that of the back.
    std::vector<Vec3> CabinRing(float t) const;
    /// The facets across half the windscreen, and along the side windows.
    int EndColumns() const { return rounded ? 2 : 1; }
    int SideColumns() const { return rounded ? 4 : 1; }
    float RoofEdge(float z) const;
    void DressGreenhouse(Facet& facet, int row, int column) const;

    const CarDescription& car;
    Detail detail;
    bool rounded;
    CarCurve top;
    CarCurve halfWidth;
};

}  // namespace tarnhill
