/*
 * Supplies the value types for positions, directions and transforms: Vec3 carries the arithmetic,
 * Mat3 is three Vec3 columns, and Affine pairs a Mat3 with an offset. Default vectors are zero and
 * a default matrix is the identity, so a default Affine leaves points unchanged. Products compose
 * right to left: the right-hand factor acts on the point first. There is no shared state, and
 * degenerate input to normalized() or inverse() yields a fixed fallback value instead of an error.
 */
#pragma once
// Small vector and matrix types. Game units throughout; angles in degrees unless
// a name says radians.
#include <algorithm>
#include <cmath>

namespace ts {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrLength() const { return x * x + y * y; }
    // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing, so
    // the result is not certain to have length 1. {3, 4} gives {0.6, 0.8}.
    Vec2 normalized() const {
        float l = length();
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
inline constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// The z component of the 3D cross product: {1, 0} with {0, 1} gives 1, and swapping the two gives
// -1. Parallel vectors give 0.
inline constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit, so a Vec2 can be passed where a Vec3 is expected and lands on z =
    // 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float l = magnitude();
        return l > 1e-6f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
};

inline constexpr Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}
inline constexpr float dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(const Vec3& a, const Vec3& b) {
    return (a - b).magnitude();
}
inline constexpr Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}
// t is not clamped: lerp(2, 10, 0.25) is 4, while t = 1.5 runs past the end to 14. Use clamp01 on
// t first where that matters.
inline constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// `from` moved toward `to` by at most `maxStep` (landing on `to` when it is that close).
inline Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const Vec3 gap = to - from;
    const float d = gap.magnitude();
    // The d == 0 test matters when maxStep is negative, as the first test then fails and the
    // division would be by zero. From x = 0 to x = 10 with maxStep 4, the gap is scaled by 0.4 and
    // the result is x = 4.
    return d <= maxStep || d == 0 ? to : from + gap * (maxStep / d);
}

// Angle in degrees wrapped into [0, 360).
inline float wrapDegrees(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float r = std::fmod(deg, 360.0f);
    if (r < 0)
        r += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 when 360 is added; this keeps the upper
    // end excluded.
    return r >= 360.0f ? 0.0f : r;
}

// Column-major 3x3 matrix; m[c][r]. Applied to column vectors.
struct Mat3 {
    Vec3 c[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    constexpr bool operator==(const Mat3&) const = default;
    // Exact comparison: a matrix that is off by one rounding error is not the identity.
    bool isIdentity() const { return *this == Mat3{}; }

    constexpr Vec3 operator*(const Vec3& v) const { return c[0] * v.x + c[1] * v.y + c[2] * v.z; }
    // Each result column is this matrix applied to a column of o, so (A * B) * v equals A * (B *
    // v) up to rounding.
    constexpr Mat3 operator*(const Mat3& o) const {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            r.c[i] = (*this) * o.c[i];
        return r;
    }
    constexpr Mat3 transposed() const {
        Mat3 r;
        r.c[0] = {c[0].x, c[1].x, c[2].x};
        r.c[1] = {c[0].y, c[1].y, c[2].y};
        r.c[2] = {c[0].z, c[1].z, c[2].z};
        return r;
    }
    // The arguments are row then column, the reverse of c[col] followed by a component. Any row
    // other than 0 or 1 reads z, and col must be 0 to 2.
    constexpr float at(int row, int col) const {
        const Vec3& v = c[col];
        return row == 0 ? v.x : (row == 1 ? v.y : v.z);
    }
    // Signed volume scale of the map: scale({2, 3, 4}) gives 24, a mirror gives a negative value,
    // and 0 means the columns lie in one plane.
    float determinant() const { return dot(c[0], cross(c[1], c[2])); }
    // Returns the identity when the determinant is below 1e-12 in size; a uniform scale of 1e-5,
    // with determinant 1e-15, already falls under that.
    Mat3 inverse() const;

    // Rotation from Euler angles in degrees, applied z first, then x, then y.
    static Mat3 fromEuler(const Vec3& eulerDeg);
    static Mat3 scale(const Vec3& s) {
        Mat3 r;
        r.c[0] = {s.x, 0, 0};
        r.c[1] = {0, s.y, 0};
        r.c[2] = {0, 0, s.z};
        return r;
    }
    // Euler angles in degrees, each in [0, 360), of a pure rotation matrix.
    Vec3 toEuler() const;
};

// An affine map: linear part then translation.
struct Affine {
    Mat3 linear;
    Vec3 translation;

    constexpr Vec3 apply(const Vec3& p) const { return linear * p + translation; }
    // Leaves the translation out, as suits directions and offsets between points.
    constexpr Vec3 applyVector(const Vec3& v) const { return linear * v; }
    constexpr Affine operator*(const Affine& o) const {
        // Applies o first, so its translation passes through this linear part: a scale of 2 with
        // offset x = 1, times a pure offset x = 3, has offset 2 * 3 + 1 = 7.
        return {linear * o.linear, linear * o.translation + translation};
    }
    Affine inverse() const {
        Mat3 inv = linear.inverse();
        // Solves q = L * p + t for p, which gives L⁻¹ * q - L⁻¹ * t.
        return {inv, -(inv * translation)};
    }
};

}  // namespace ts
