#pragma once

#include <memory>
#include <vector>

#include "engine/core/Polyline.h"
#include "engine/render/MeshBuilder.h"

namespace tarnhill::City {

/// A part of a line, along which roads, kerbs, rails and paint are drawn. Neighbouring stretches join without a gap.
struct Stretch {
    std::shared_ptr<const Polyline> line;
    float from = 0, to = 0;

    explicit Stretch(Polyline whole) : line(std::make_shared<Polyline>(std::move(whole))), to(line->Length()) {}

    float Length() const { return to - from; }
    Stretch Part(float start, float end) const;
    /// Equal parts no longer than `longest`.
    std::vector<Stretch> Divided(float longest) const;
    /// What is left around gaps, each given by its middle and width, in the order passed.
    std::vector<Stretch> Around(const std::vector<Vec2>& gaps) const;
    /// The distances of its ends and of the line's points between them.
    std::vector<float> Stations() const;
    /// Holds whatever lies within `reach` of it, from the level of the town to `height` above it.
    Bounds Extent(float reach, float height = 1) const;

    /// Sweeps (right, up) offsets along it; a profile that runs from left to right faces up.
    void Sweep(MeshBuilder& mesh, const std::vector<Vec2>& profile) const;
    void Band(MeshBuilder& mesh, float offset, float width) const;
    void Dashes(MeshBuilder& mesh, float offset, float width, float dash, float gap) const;
};

}  // namespace tarnhill::City
