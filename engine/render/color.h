#pragma once
// Color: linear 0..1 channels, straight (not premultiplied) alpha.
#include <cstddef>
#include <cstdint>
#include <span>

namespace ts {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // From 0xRRGGBB and an alpha.
    static constexpr Color hex(std::uint32_t rgb, float a = 1) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f, a};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

inline constexpr Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A colour at `offset` (0..1) along a gradient: a canvas fill, a particle's life.
struct GradientStop {
    float offset = 0;
    Color color;
};

// The colour at t along stops sorted by offset; the end colours hold beyond the
// ends, and no stops read as white.
inline Color evaluate(std::span<const GradientStop> stops, float t) {
    if (stops.empty())
        return Color::white();
    if (t <= stops.front().offset)
        return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const GradientStop& b = stops[i];
        if (t <= b.offset) {
            const GradientStop& a = stops[i - 1];
            const float span = b.offset - a.offset;
            return span > 1e-6f ? lerp(a.color, b.color, (t - a.offset) / span) : b.color;
        }
    }
    return stops.back().color;
}

}  // namespace ts
