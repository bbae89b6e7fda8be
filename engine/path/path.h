#pragma once
// Path: a smooth curve through control points in the plane (a Catmull-Rom spline,
// which passes through every point), sampled into a table of arc lengths so that an object can travel along
// it at an even speed. It answers the point and the heading at a distance along it, the distance of the point
// of the curve nearest a given point, and its total length, and tells its listeners through OnPathChanged
// whenever its shape changes.
//
// PathCreator: the component that carries a path in the world, for what follows it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace ts {

// What a traveller does when it runs past the end of an open path (a closed path loops
// whatever is asked).
enum class EndOfPathInstruction { Loop, Reverse, Stop };

class Path {
public:
    Path() = default;
    // `closed`: the curve runs on from the last point back to the first.
    explicit Path(std::vector<Vec2> points, bool closed = false);

    // Replaces the control points and raises OnPathChanged. Fewer than two points make an
    // empty path (length 0, every point at the first control point or at the origin).
    void setPoints(std::vector<Vec2> points, bool closed = false);
    const std::vector<Vec2>& points() const { return points_; }
    bool closed() const { return closed_; }

    float length() const { return samples_.empty() ? 0 : samples_.back().distance; }
    // The distance along the path that `distance` comes to under `end`: kept inside
    // [0, length] by wrapping (loop), bouncing back (reverse) or stopping at an end.
    float resolve(float distance, EndOfPathInstruction end) const;
    Vec2 pointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The heading there, in degrees counter-clockwise from +x (the way of travel along the
    // curve, whichever way a reversing traveller is going).
    float rotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The distance along the path of the point of the curve nearest `p`.
    float closestDistanceAlongPath(Vec2 p) const;

    Event<> OnPathChanged;

private:
    struct Sample {
        Vec2 point;
        float distance;  // along the curve from its start
    };
    void sample();
    Vec2 curvePoint(std::size_t segment, float t) const;
    // The sample pair around `d` (0 ≤ d ≤ length) and the share of the way between them.
    std::size_t segmentAt(float d, float& share) const;

    std::vector<Vec2> points_;
    bool closed_ = false;
    std::vector<Sample> samples_;
};

class PathCreator : public Component {
public:
    Path path;
};

}  // namespace ts
