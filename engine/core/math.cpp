#include "engine/core/math.h"

namespace ts {

Mat3 Mat3::inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f)
        return Mat3{};
    Vec3 r0 = cross(c[1], c[2]) / det;
    Vec3 r1 = cross(c[2], c[0]) / det;
    Vec3 r2 = cross(c[0], c[1]) / det;
    // r0, r1, r2 are the rows of the inverse.
    Mat3 m;
    m.c[0] = {r0.x, r1.x, r2.x};
    m.c[1] = {r0.y, r1.y, r2.y};
    m.c[2] = {r0.z, r1.z, r2.z};
    return m;
}

Mat3 Mat3::fromEuler(const Vec3& e) {
    if (e.x == 0 && e.y == 0) {  // a turn in the plane, as nearly everything in a flat world
        const float g = e.z * kDegToRad;
        const float c = std::cos(g), s = std::sin(g);
        Mat3 m;
        m.c[0] = {c, s, 0};
        m.c[1] = {-s, c, 0};
        m.c[2] = {0, 0, 1};
        return m;
    }
    float a = e.x * kDegToRad, b = e.y * kDegToRad, g = e.z * kDegToRad;
    float ca = std::cos(a), sa = std::sin(a);
    float cb = std::cos(b), sb = std::sin(b);
    float cc = std::cos(g), sc = std::sin(g);
    // R = Ry * Rx * Rz; entries by (row, column).
    Mat3 m;
    m.c[0] = {cb * cc + sb * sa * sc, ca * sc, -sb * cc + cb * sa * sc};
    m.c[1] = {-cb * sc + sb * sa * cc, ca * cc, sb * sc + cb * sa * cc};
    m.c[2] = {sb * ca, -sa, cb * ca};
    return m;
}

Vec3 Mat3::toEuler() const {
    // x from atan2 rather than asin: asin loses precision as x nears ±90°.
    const float cx = std::hypot(at(0, 2), at(2, 2));  // |cos x|
    const float x = std::atan2(-at(1, 2), cx);
    // At x = ±90° only y - z (or y + z) is defined: take z = 0 there.
    const float y = cx > 1e-6f ? std::atan2(at(0, 2), at(2, 2)) : std::atan2(-at(2, 0), at(0, 0));
    // z from y and the entries that stay large whatever x is, so the three angles
    // rebuild this matrix even close to ±90°.
    const float sy = std::sin(y), cy = std::cos(y);
    const float z = std::atan2(sy * at(2, 1) - cy * at(0, 1), cy * at(0, 0) - sy * at(2, 0));
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

}  // namespace ts
