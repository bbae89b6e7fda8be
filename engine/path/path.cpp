/*
 * Turns control points into a table of curve samples with running lengths, and answers distance
 * queries from that table. sample() rebuilds it when the points are set, and only there is the
 * curve formula evaluated. A query for a point folds its distance into range with resolve(), finds
 * the two samples around it with segmentAt() and blends between them.
 */
#include "engine/path/path.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ts {
namespace {

// Samples per stretch between two control points: fine enough that the table's chords
// lie within a hair of the curve at level sizes.
constexpr int kSamplesPerSegment = 32;

// Comes to p1 at t = 0 and to p2 at t = 1; p0 and p3 only bend the way between.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

Path::Path(std::vector<Vec2> points, bool closed) : points_(std::move(points)), closed_(closed) {
    sample();
}

void Path::setPoints(std::vector<Vec2> points, bool closed) {
    points_ = std::move(points);
    closed_ = closed;
    sample();
    // Raised after sampling, so that listeners already read the new curve.
    OnPathChanged.raise();
}

Vec2 Path::curvePoint(std::size_t segment, float t) const {
    const std::size_t n = points_.size();
    // The index is signed because segment 0 asks for -1. On a closed path of 4 points, -1 wraps to
    // 3 and 4 to 0; n is added because % keeps a negative sign.
    const auto at = [&](long i) -> Vec2 {
        if (closed_)
            return points_[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                                    static_cast<long>(n))];
        // Past an open end, the neighbour mirrored through the end point keeps the curve
        // heading straight out of it.
        if (i < 0)
            return points_[0] * 2 - points_[1];
        if (i >= static_cast<long>(n))
            return points_[n - 1] * 2 - points_[n - 2];
        return points_[static_cast<std::size_t>(i)];
    };
    const long s = static_cast<long>(segment);
    return catmullRom(at(s - 1), at(s), at(s + 1), at(s + 2), t);
}

void Path::sample() {
    samples_.clear();
    if (points_.size() < 2)
        return;
    // A closed path has one more stretch, back to the first point: 4 points give 97 samples when
    // open and 129 when closed.
    const std::size_t segments = closed_ ? points_.size() : points_.size() - 1;
    samples_.push_back({points_[0], 0});
    for (std::size_t s = 0; s < segments; ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const Vec2 p = curvePoint(s, static_cast<float>(k) / kSamplesPerSegment);
            samples_.push_back({p, samples_.back().distance + (p - samples_.back().point).length()});
        }
    }
}

float Path::resolve(float distance, EndOfPathInstruction end) const {
    const float len = length();
    if (len <= 0 || !std::isfinite(distance))
        return 0;
    if (closed_)
        end = EndOfPathInstruction::Loop;
    switch (end) {
        case EndOfPathInstruction::Loop: {
            // fmod keeps the sign of distance, hence the added length. On a path of length 10, -3
            // becomes 7, and exactly 10 becomes 0.
            const float d = std::fmod(distance, len);
            return d < 0 ? d + len : d;
        }
        case EndOfPathInstruction::Reverse: {
            // There and back is one round of twice the length.
            float d = std::fmod(distance, 2 * len);
            if (d < 0)
                d += 2 * len;
            // With length 10, a distance of 13 comes back to 7, and -3 becomes 17 and then 3.
            return d <= len ? d : 2 * len - d;
        }
        case EndOfPathInstruction::Stop:
            break;
    }
    return std::clamp(distance, 0.0f, len);
}

std::size_t Path::segmentAt(float d, float& share) const {
    const auto after = std::lower_bound(samples_.begin(), samples_.end(), d,
                                        [](const Sample& s, float v) { return s.distance < v; });
    // The search finds the far end of the pair. At d = 0 that is sample 0, which has no
    // predecessor, so the pair is moved up to samples 0 and 1.
    std::size_t i = after == samples_.begin() ? 1 : static_cast<std::size_t>(after - samples_.begin());
    i = std::min(i, samples_.size() - 1);
    const float span = samples_[i].distance - samples_[i - 1].distance;
    // Repeated control points can give two samples at the same distance; the test avoids dividing
    // by zero.
    share = span > 0 ? std::clamp((d - samples_[i - 1].distance) / span, 0.0f, 1.0f) : 0;
    return i - 1;
}

Vec2 Path::pointAtDistance(float distance, EndOfPathInstruction end) const {
    if (samples_.size() < 2)
        return points_.empty() ? Vec2{} : points_[0];
    float share = 0;
    const std::size_t i = segmentAt(resolve(distance, end), share);
    return samples_[i].point + (samples_[i + 1].point - samples_[i].point) * share;
}

float Path::rotationAtDistance(float distance, EndOfPathInstruction end) const {
    if (samples_.size() < 2)
        return 0;
    // The chord across a short stretch centred on the point: the heading there, smooth from
    // one sample to the next (a closed path wraps round its start).
    const float d = resolve(distance, end);
    // The cap suits very short paths: a length of 0.1 gives h = 0.025. Near an open end, Stop
    // clamps one side and the chord is simply shorter.
    const float h = std::min(0.05f, length() / 4);
    const EndOfPathInstruction across = closed_ ? EndOfPathInstruction::Loop : EndOfPathInstruction::Stop;
    const Vec2 along = pointAtDistance(d + h, across) - pointAtDistance(d - h, across);
    return std::atan2(along.y, along.x) * kRadToDeg;
}

// Projects p onto each chord and compares squared gaps, which needs no square root. On a tie the
// strict test keeps the stretch nearest the start.
float Path::closestDistanceAlongPath(Vec2 p) const {
    if (samples_.size() < 2)
        return 0;
    float best = 0, bestGap = INFINITY;
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        const Vec2 a = samples_[i].point, ab = samples_[i + 1].point - a;
        const float ab2 = dot(ab, ab);
        const float t = ab2 > 0 ? std::clamp(dot(p - a, ab) / ab2, 0.0f, 1.0f) : 0;
        const Vec2 q = a + ab * t;
        const float gap = dot(p - q, p - q);
        if (gap < bestGap) {
            bestGap = gap;
            best = samples_[i].distance + (samples_[i + 1].distance - samples_[i].distance) * t;
        }
    }
    return best;
}

}  // namespace ts
