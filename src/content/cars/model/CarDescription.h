#pragma once

#include <optional>
#include <vector>

#include "engine/core/Assets.h"

namespace tarnhill {

/// What a part of a car is made of.
struct Finish {
    enum Kind { Paint, Accent, Glass, Chrome, HeadLamp, TailLamp, Indicator, ReverseLamp, Logo, Beacon, Matt, Glossy };

    Kind kind = Paint;
    Color color = kWhite;  ///< Of the last three kinds.
};

inline constexpr Finish kTrim{Finish::Matt, Color::Hex(0x1D1F24)};

/// A line through (z, value) points in rising order of z.
using CarCurve = std::vector<Vec2>;

/// The looks of a car, in metres in the car's frame. docs/car-models.md explains the file that it is read from.
struct CarDescription {
    /// The body up to the window line.
    struct Hull {
        CarCurve top;
        CarCurve bottom;
        CarCurve halfWidth;
        float shoulder;  ///< The radius of the edge between flank and deck.
        float crown;     ///< How much higher the deck is in the middle.
        float tuck;      ///< How far the sills curve inwards.
        float haunch;    ///< How far the wings swell above the wheels.
        float corner;    ///< The radius of the four corners, seen from above.
        Vec2 bow;        ///< How far the corners lie behind the middle of the tail and of the nose.
        Vec2 rake;       ///< How far tail and nose lean in towards their upper edge.
        bool faceted;
    };
    /// Everything above the window line. Pairs of z values are (rear, front).
    struct Cabin {
        Vec2 base;
        Vec2 roof;
        float height;
        float roofHalfWidth;
        float arch;    ///< How far the roof drops at its ends.
        float bow;     ///< How far the windscreen wraps around.
        float header;  ///< The band between the windows and the roof.
        bool open;
        bool rearWindow;
        Vec2 windowEnd;             ///< The z at which the side glass ends: at its bottom and at its top.
        std::vector<Vec3> pillars;  ///< Bottom z, top z and width.
        Finish pillarFinish;
        Finish frameFinish;
        Finish roofFinish;
        Color upholstery;
        int seatRows;
    };
    struct Wheels {
        float radius;
        Vec2 width;                ///< Rear and front.
        float track;               ///< From the centre line to the middle of a tyre.
        std::vector<float> axles;  ///< Front, back and perhaps a third.
        float rim;                 ///< Its share of the radius.
        int spokes;                ///< 0 for a solid disc.
        float spokeWidth;          ///< Their share of the circle.
        Color rimColor;
        bool whitewall;
        bool knobbly;
        int arches;  ///< How many of the axles have arches cut for them.
        float archGap;
        float flare;
        Finish archFinish;
    };
    /// A solid that is added to the body.
    struct Part {
        enum Shape { Box, Ball, Pipe, Slab, Wing };

        Shape shape;
        Finish finish;
        Vec3 at;
        Vec3 size;
        Vec3 turn;
        float radius;              ///< Of a pipe, or a box's bevel.
        std::vector<Vec3> points;  ///< A path, or a slab's outline.
        bool mirrored;
        int count;
        Vec3 step;
    };
    /// A convex shape projected onto the body.
    struct Decal {
        enum View { Front, Rear, Side, Top };

        View view;
        Finish finish;
        std::vector<Vec2> outline;  ///< (x, y) from the front or rear, (z, y) from the side, (x, z) from the top.
        std::optional<Vec2> depth;  ///< The range along the line of view that it reaches.
        int count;
        Vec2 step;
    };
    /// A pickup's open load space.
    struct Bed {
        Vec2 span;
        float floor;
    };

    Vec3 size;
    Color paint;
    Color accent;
    bool liveried;
    Hull hull;
    Cabin cabin;
    Wheels wheels;
    Vec2 door;                 ///< The rear and front edge of the front doors.
    std::vector<float> seams;  ///< The rear edges of further doors.
    float mirrorSize;
    Vec3 exhaust;  ///< The mouth of the right-hand pipe.
    std::optional<Bed> bed;
    std::optional<Vec3> flag;  ///< The foot of a whip aerial with a pennant.
    std::vector<Part> parts;
    std::vector<Decal> decals;

    /// Checks every number and count, since the document may have been downloaded. Throws `AssetError`.
    static CarDescription Read(const AssetField& document);
};

}  // namespace tarnhill
