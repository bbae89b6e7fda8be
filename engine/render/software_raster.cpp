#include "engine/render/software_raster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/raster_workers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ts {
namespace {

constexpr std::uint32_t kRB = 0x00ff00ffu;

// Every channel of p times f / 256 (f in 0..256), two channels per multiply.
inline std::uint32_t scale(std::uint32_t p, std::uint32_t f) {
    return (((p & kRB) * f >> 8) & kRB) | ((((p >> 8) & kRB) * f) & ~kRB);
}

// Every channel of p times f / 255 (f in 0..255), rounded: opaque over opaque stays
// exactly opaque.
inline std::uint32_t scale255(std::uint32_t p, std::uint32_t f) {
    std::uint32_t rb = (p & kRB) * f + 0x00800080u;
    std::uint32_t ag = ((p >> 8) & kRB) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    ag = (ag + ((ag >> 8) & kRB)) & ~kRB;
    return rb | ag;
}

// Premultiplied source over destination.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t sa = s >> 24;
    if (sa == 255)
        return s;
    if (sa == 0)
        return d;
    return s + scale255(d, 255 - sa);
}

#if defined(__SSE2__)
// 16-bit channels times keep / 255, rounded (x·k + 128, plus its high byte, over 256).
inline __m128i scale255x8(__m128i x, __m128i keep) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, keep), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

// a·(256 − f) + b·f, over 256, per channel.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & kRB) * g + (b & kRB) * f) >> 8) & kRB;
    const std::uint32_t ag = (((a >> 8) & kRB) * g + ((b >> 8) & kRB) * f) & ~kRB;
    return rb | ag;
}

// Each channel times its own factor / 256: factors a, r, g, b.
inline std::uint32_t tint(std::uint32_t p, const int k[4]) {
    const std::uint32_t a = ((p >> 24) * static_cast<std::uint32_t>(k[0])) >> 8;
    const std::uint32_t r = (((p >> 16) & 255) * static_cast<std::uint32_t>(k[1])) >> 8;
    const std::uint32_t g = (((p >> 8) & 255) * static_cast<std::uint32_t>(k[2])) >> 8;
    const std::uint32_t b = ((p & 255) * static_cast<std::uint32_t>(k[3])) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// An interpolated tint, held inside 0..256 and to colour ≤ alpha, which stepping
// across a span can overshoot by a little.
inline void varyingTint(const int fixed[4], int out[4]) {
    out[0] = std::clamp(fixed[0] >> 16, 0, 256);
    for (int c = 1; c < 4; ++c)
        out[c] = std::clamp(fixed[c] >> 16, 0, out[0]);
}

// The four texels around a sample point, weighted by fx, fy (0..255 of a texel).
inline std::uint32_t bilinear(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                              std::uint32_t fx, std::uint32_t fy) {
#if defined(__SSE2__)
    // Channels as 16-bit pairs (a, b) and (c, d): one madd weighs a row's pair for
    // all four channels, a second one the two rows.
    const __m128i zero = _mm_setzero_si128();
    const __m128i ab = _mm_unpacklo_epi8(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(a)), _mm_cvtsi32_si128(static_cast<int>(b))),
        zero);
    const __m128i cd = _mm_unpacklo_epi8(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(c)), _mm_cvtsi32_si128(static_cast<int>(d))),
        zero);
    const __m128i wx = _mm_set1_epi32(static_cast<int>((fx << 16) | (256 - fx)));
    const __m128i top = _mm_srli_epi32(_mm_madd_epi16(ab, wx), 8);
    const __m128i bottom = _mm_srli_epi32(_mm_madd_epi16(cd, wx), 8);
    const __m128i wy = _mm_set1_epi32(static_cast<int>((fy << 16) | (256 - fy)));
    __m128i r = _mm_srli_epi32(_mm_madd_epi16(_mm_or_si128(top, _mm_slli_epi32(bottom, 16)), wy), 8);
    r = _mm_packs_epi32(r, r);
    r = _mm_packus_epi16(r, r);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(r));
#else
    return mix(mix(a, b, fx), mix(c, d, fx), fy);
#endif
}

enum class Sampling { Solid, Nearest, Bilinear };
enum class Tint { None, Alpha, Color, Varying };

// Held to ±1e9 first: a far-off (or infinite) vertex must not overflow the int.
inline int fastCeil(float x) {
    x = std::clamp(x, -1e9f, 1e9f);
    const int t = static_cast<int>(x);
    return t + (x > static_cast<float>(t) ? 1 : 0);
}

// A uniform premultiplied colour over a run of pixels, four at a time.
void blendRun(std::uint32_t* dst, int count, std::uint32_t src) {
    const std::uint32_t sa = src >> 24;
    if (sa == 0)
        return;
    if (sa == 255) {
        std::fill(dst, dst + count, src);
        return;
    }
    const std::uint32_t keep = 255 - sa;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i s4 = _mm_set1_epi32(static_cast<int>(src));
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = scale255x8(_mm_unpacklo_epi8(d, zero), k);
        const __m128i hi = scale255x8(_mm_unpackhi_epi8(d, zero), k);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(_mm_packus_epi16(lo, hi), s4));
    }
#endif
    for (; i < count; ++i)
        dst[i] = src + scale255(dst[i], keep);
}

}  // namespace

// Everything one shape's rows need, worked out when it is recorded.
struct SoftwareRaster::Setup {
    enum class Kind : std::uint8_t { Polygon, Fill };
    Kind kind = Kind::Polygon;
    Sampling sampling = Sampling::Solid;
    Tint tint = Tint::Varying;
    int y0 = 0, y1 = 0;          // rows, half-open, inside the clip
    int clipX0 = 0, clipX1 = 0;  // columns, half-open
    std::uint32_t color = 0;     // Fill: the premultiplied pixel
    struct Edge {
        float c0, c1;  // the edge crosses row centre yc at x = c0 + c1·yc
        bool left;     // pixels at or right of it are inside; else pixels left of it
    };
    Edge edges[4];
    int edgeCount = 0;
    // Attribute planes: value(x, y) = base + dx·x + dy·y, pixel coordinates.
    struct Plane {
        float base = 0, dx = 0, dy = 0;
        float at(float x, float y) const { return base + dx * x + dy * y; }
    };
    Plane u, v, k[4];
    const RasterTexture* texture = nullptr;
};

namespace {

// Rounded to the nearest 1/65536, saturating.
inline int toFixed(float v) {
    const float f = v * 65536.0f + (v >= 0 ? 0.5f : -0.5f);
    return static_cast<int>(std::clamp(f, -2.0e9f, 2.0e9f));
}

#if defined(__SSE2__)
// Four pixels at a time. Pixels travel as two registers of 16-bit channels (two
// pixels each, B G R A); every product below stays under 65536.

// The tint factors (0..256) of one pixel, in channel order, twice.
inline __m128i tintVector(const int k[4]) {
    return _mm_set_epi16(static_cast<short>(k[0]), static_cast<short>(k[1]), static_cast<short>(k[2]),
                         static_cast<short>(k[3]), static_cast<short>(k[0]), static_cast<short>(k[1]),
                         static_cast<short>(k[2]), static_cast<short>(k[3]));
}

// Source pixels s01, s23 (premultiplied, 16-bit channels) over dst[0..3].
inline void over4(std::uint32_t* dst, __m128i s01, __m128i s23) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i a01 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s01, 0xff), 0xff);
    const __m128i a23 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s23, 0xff), 0xff);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i d01 = scale255x8(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, a01));
    const __m128i d23 = scale255x8(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, a23));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                     _mm_packus_epi16(_mm_add_epi16(s01, d01), _mm_add_epi16(s23, d23)));
}

template <Tint T>
inline void tint4(__m128i& s01, __m128i& s23, __m128i k) {
    if constexpr (T != Tint::None) {
        s01 = _mm_srli_epi16(_mm_mullo_epi16(s01, k), 8);
        s23 = _mm_srli_epi16(_mm_mullo_epi16(s23, k), 8);
    }
}

// Four texels in a row, 1:1 (text and UI pictures at their size).
template <Tint T>
inline void copy4(std::uint32_t* dst, const std::uint32_t* src, __m128i k) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(p, zero)) == 0xffff)
        return;  // all clear: text, mostly
    __m128i s01 = _mm_unpacklo_epi8(p, zero), s23 = _mm_unpackhi_epi8(p, zero);
    tint4<T>(s01, s23, k);
    over4(dst, s01, s23);
}

// The weights f (0..255) of four pixels, as 16-bit lanes: pixels 0, 1 and pixels 2, 3.
inline void spread4(__m128i f, __m128i& f01, __m128i& f23) {
    const __m128i w = _mm_packs_epi32(f, f);         // f0 f1 f2 f3 f0 f1 f2 f3
    const __m128i pairs = _mm_unpacklo_epi16(w, w);  // f0 f0 f1 f1 f2 f2 f3 f3
    f01 = _mm_unpacklo_epi32(pairs, pairs);
    f23 = _mm_unpackhi_epi32(pairs, pairs);
}

// Bilinear samples of two pixels whose top-left texels are p and q.
inline __m128i bilinear2(const std::uint32_t* p, const std::uint32_t* q, int stride, __m128i fx, __m128i fy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    const __m128i top = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)));
    const __m128i bottom = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)),
                                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + stride)));
    const __m128i gx = _mm_sub_epi16(full, fx), gy = _mm_sub_epi16(full, fy);
    // top = [p0 q0 p1 q1]: the left texels of both pixels, then the right ones.
    const __m128i t = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), gx),
                                                   _mm_mullo_epi16(_mm_unpackhi_epi8(top, zero), fx)),
                                     8);
    const __m128i b = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), gx),
                                                   _mm_mullo_epi16(_mm_unpackhi_epi8(bottom, zero), fx)),
                                     8);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, gy), _mm_mullo_epi16(b, fy)), 8);
}

// A run of bilinear samples with every index in range; returns how many pixels it drew (a multiple of 4).
template <Tint T>
int bilinearRun4(std::uint32_t* dst, int count, const std::uint32_t* texels, int stride, int u, int v, int du,
                 int dv, __m128i k) {
    const __m128i step = _mm_set1_epi32(4 * du), stepV = _mm_set1_epi32(4 * dv);
    __m128i u4 = _mm_add_epi32(_mm_set1_epi32(u), _mm_set_epi32(3 * du, 2 * du, du, 0));
    __m128i v4 = _mm_add_epi32(_mm_set1_epi32(v), _mm_set_epi32(3 * dv, 2 * dv, dv, 0));
    const __m128i byte = _mm_set1_epi32(255);
    // Texel index y·stride + x by one madd: (x, y) as a 16-bit pair against (1, stride).
    const __m128i rowStep = _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(stride) << 16) | 1u));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i x = _mm_srai_epi32(u4, 16), y = _mm_srai_epi32(v4, 16);
        const __m128i xy = _mm_or_si128(_mm_and_si128(x, _mm_set1_epi32(0xffff)), _mm_slli_epi32(y, 16));
        alignas(16) int index[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_madd_epi16(xy, rowStep));
        __m128i fx01, fx23, fy01, fy23;
        spread4(_mm_and_si128(_mm_srli_epi32(u4, 8), byte), fx01, fx23);
        spread4(_mm_and_si128(_mm_srli_epi32(v4, 8), byte), fy01, fy23);
        __m128i s01 = bilinear2(texels + index[0], texels + index[1], stride, fx01, fy01);
        __m128i s23 = bilinear2(texels + index[2], texels + index[3], stride, fx23, fy23);
        tint4<T>(s01, s23, k);
        over4(dst + i, s01, s23);
        u4 = _mm_add_epi32(u4, step);
        v4 = _mm_add_epi32(v4, stepV);
    }
    return i;
}
#endif

// What a span reads of its texture, in locals: the span's stores go through a
// uint32_t pointer, which could alias the texture's int fields as far as the
// compiler knows, so reading them through the texture reloads them every pixel.
struct TexView {
    const std::uint32_t* origin = nullptr;  // texel (0, 0)
    int stride = 0, maxX = 0, maxY = 0;
    explicit TexView(const RasterTexture* t) {
        if (!t)
            return;
        origin = t->row(0);
        stride = t->stride;
        maxX = t->width;
        maxY = t->height;
    }
};

template <Sampling S, Tint T, bool Safe>
inline void span(std::uint32_t* __restrict dst, int count, const TexView tex, int u, int v, const int du,
                 const int dv, const int kStart[4], const int dk[4]) {
    if constexpr (S == Sampling::Solid && T != Tint::Varying) {
        (void)tex, (void)u, (void)v, (void)du, (void)dv, (void)dk;
        const auto a = static_cast<std::uint32_t>(std::min(255, kStart[0] >> 16));
        auto ch = [a](int f) { return std::min(a, static_cast<std::uint32_t>(std::max(0, f >> 16))); };
        blendRun(dst, count, (a << 24) | (ch(kStart[1]) << 16) | (ch(kStart[2]) << 8) | ch(kStart[3]));
        return;
    } else {
        const std::uint32_t* __restrict texels = tex.origin;
        const int stride = tex.stride, maxX = tex.maxX, maxY = tex.maxY;
        int k0 = kStart[0], k1 = kStart[1], k2 = kStart[2], k3 = kStart[3];
        const int dk0 = dk[0], dk1 = dk[1], dk2 = dk[2], dk3 = dk[3];
        const int kNow[4] = {k0 >> 16, k1 >> 16, k2 >> 16, k3 >> 16};
        int i = 0;
#if defined(__SSE2__)
        if constexpr (S == Sampling::Solid) {
            // A colour that changes along the span (a line's feathered edge): the
            // channels step together in one register, in the pixel's byte order.
            const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi16(255);
            __m128i kv = _mm_setr_epi32(k3, k2, k1, k0);
            const __m128i step = _mm_setr_epi32(dk3, dk2, dk1, dk0);
            for (; i < count; ++i) {
                __m128i c = _mm_max_epi16(_mm_packs_epi32(_mm_srai_epi32(kv, 16), zero), zero);
                const __m128i alpha = _mm_min_epi16(_mm_shufflelo_epi16(c, 0xff), opaque);
                c = _mm_min_epi16(c, alpha);  // colour ≤ alpha ≤ 255, as premultiplied pixels are
                dst[i] = over(static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c, c))), dst[i]);
                kv = _mm_add_epi32(kv, step);
            }
            return;
        }
        if constexpr (Safe && S != Sampling::Solid && T != Tint::Varying) {
            const __m128i k = tintVector(kNow);
            if constexpr (S == Sampling::Bilinear) {
                i = bilinearRun4<T>(dst, count, texels, stride, u, v, du, dv, k);
            } else if (du == 65536 && dv == 0) {
                const std::uint32_t* row = texels + static_cast<ptrdiff_t>(v >> 16) * stride + (u >> 16);
                for (; i + 4 <= count; i += 4)
                    copy4<T>(dst + i, row + i, k);
            }
            u += du * i;
            v += dv * i;
        }
#endif
        for (; i < count; ++i) {
            std::uint32_t src;
            if constexpr (S == Sampling::Solid) {
                const int kf[4] = {k0, k1, k2, k3};
                int kv[4];
                varyingTint(kf, kv);
                const auto a = static_cast<std::uint32_t>(std::min(255, kv[0]));
                src = (a << 24) | (std::min(a, static_cast<std::uint32_t>(kv[1])) << 16) |
                      (std::min(a, static_cast<std::uint32_t>(kv[2])) << 8) |
                      std::min(a, static_cast<std::uint32_t>(kv[3]));
            } else if constexpr (S == Sampling::Nearest) {
                int x = u >> 16, y = v >> 16;
                if constexpr (!Safe) {
                    x = std::clamp(x, -1, maxX);
                    y = std::clamp(y, -1, maxY);
                }
                src = texels[static_cast<ptrdiff_t>(y) * stride + x];
            } else {
                int x = u >> 16, y = v >> 16;
                if constexpr (!Safe) {
                    x = std::clamp(x, -1, maxX - 1);
                    y = std::clamp(y, -1, maxY - 1);
                }
                const std::uint32_t* rowA = texels + static_cast<ptrdiff_t>(y) * stride + x;
                const std::uint32_t a = rowA[0], b = rowA[1], c = rowA[stride], d = rowA[stride + 1];
                if (a == b && c == d && a == c) {
                    src = a;  // flat: much of a picture
                } else {
                    src = bilinear(a, b, c, d, static_cast<std::uint32_t>((u >> 8) & 255),
                                   static_cast<std::uint32_t>((v >> 8) & 255));
                }
            }
            if constexpr (S != Sampling::Solid) {
                if constexpr (T == Tint::Alpha) {
                    src = scale(src, static_cast<std::uint32_t>(kNow[0]));
                } else if constexpr (T == Tint::Color) {
                    src = tint(src, kNow);
                } else if constexpr (T == Tint::Varying) {
                    const int kf[4] = {k0, k1, k2, k3};
                    int kv[4];
                    varyingTint(kf, kv);
                    src = tint(src, kv);
                }
                u += du;
                v += dv;
            }
            if constexpr (T == Tint::Varying) {
                k0 += dk0;
                k1 += dk1;
                k2 += dk2;
                k3 += dk3;
            }
            dst[i] = over(src, dst[i]);
        }
    }
}

}  // namespace

template <int SamplingValue, int TintValue>
void SoftwareRaster::rasterize(const Setup& t, int from, int to) const {
    constexpr auto S = static_cast<Sampling>(SamplingValue);
    constexpr auto T = static_cast<Tint>(TintValue);
    const RasterTexture* tex = t.texture;
    const TexView view(tex);
    // Bilinear reads around texel centres; the safe window is where no index needs clamping.
    const float uOffset = S == Sampling::Bilinear ? 0.5f : 0.0f;
    const long long hiX =
        tex ? static_cast<long long>(S == Sampling::Bilinear ? tex->width : tex->width + 1) << 16 : 0;
    const long long hiY =
        tex ? static_cast<long long>(S == Sampling::Bilinear ? tex->height : tex->height + 1) << 16 : 0;
    const int du = toFixed(t.u.dx), dv = toFixed(t.v.dx);
    int dk[4], kUniform[4];
    for (int c = 0; c < 4; ++c) {
        dk[c] = toFixed(t.k[c].dx);
        kUniform[c] = toFixed(t.k[c].base);
    }

    for (int y = std::max(from, t.y0); y < std::min(to, t.y1); ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        int xs = t.clipX0, xe = t.clipX1;
        for (int e = 0; e < t.edgeCount; ++e) {
            const Setup::Edge& ed = t.edges[e];
            const int x = fastCeil(ed.c0 + ed.c1 * yc - 0.5f);
            if (ed.left) {
                xs = std::max(xs, x);
            } else {
                xe = std::min(xe, x);
            }
        }
        if (xs >= xe)
            continue;
        const float xc = static_cast<float>(xs) + 0.5f;
        std::uint32_t* dst = pixels_ + static_cast<ptrdiff_t>(y) * pitch_ + xs;
        const int count = xe - xs;
        int k[4];
        if constexpr (T == Tint::Varying) {
            for (int c = 0; c < 4; ++c)
                k[c] = toFixed(std::max(0.0f, t.k[c].at(xc, yc)));
        } else {
            std::copy(kUniform, kUniform + 4, k);
        }
        if constexpr (S == Sampling::Solid) {
            span<S, T, true>(dst, count, view, 0, 0, 0, 0, k, dk);
        } else {
            const int u = toFixed(t.u.at(xc, yc) - uOffset), v = toFixed(t.v.at(xc, yc) - uOffset);
            // u and v are linear along the span: its ends bound every sample.
            const long long u1 = u + static_cast<long long>(du) * (count - 1);
            const long long v1 = v + static_cast<long long>(dv) * (count - 1);
            const bool safe = std::min<long long>(u, u1) >= -65536 && std::max<long long>(u, u1) < hiX &&
                              std::min<long long>(v, v1) >= -65536 && std::max<long long>(v, v1) < hiY;
            if (safe) {
                span<S, T, true>(dst, count, view, u, v, du, dv, k, dk);
            } else {
                span<S, T, false>(dst, count, view, u, v, du, dv, k, dk);
            }
        }
    }
}

RasterTexture RasterTexture::fromImage(const Image& image) {
    RasterTexture t;
    t.width = image.width;
    t.height = image.height;
    t.stride = image.width + 2;
    t.pixels.assign(static_cast<size_t>(t.stride) * static_cast<size_t>(image.height + 2), 0);
    const std::uint8_t* p = image.rgba.data();
    for (int y = 0; y < image.height; ++y) {
        std::uint32_t* out = t.pixels.data() + static_cast<ptrdiff_t>(y + 1) * t.stride + 1;
        for (int x = 0; x < image.width; ++x, p += 4) {
            const std::uint32_t a = p[3];
            auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            out[x] = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
        }
    }
    return t;
}

std::uint32_t SoftwareRaster::premultiply(Color c) {
    const float a = clamp01(c.a);
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0f)); };
    return (ch(a) << 24) | (ch(c.r * a) << 16) | (ch(c.g * a) << 8) | ch(c.b * a);
}

SoftwareRaster::SoftwareRaster() = default;
SoftwareRaster::~SoftwareRaster() = default;

void SoftwareRaster::setTarget(std::uint32_t* pixels, int width, int height, int pitch) {
    recorded_.clear();
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    setClip(nullptr);
}

void SoftwareRaster::setClip(const RectI* clip) {
    clipX0_ = 0;
    clipY0_ = 0;
    clipX1_ = width_;
    clipY1_ = height_;
    if (!clip)
        return;
    clipX0_ = std::clamp(clip->x, 0, width_);
    clipY0_ = std::clamp(clip->y, 0, height_);
    clipX1_ = std::clamp(clip->x + std::max(0, clip->w), clipX0_, width_);
    clipY1_ = std::clamp(clip->y + std::max(0, clip->h), clipY0_, height_);
}

void SoftwareRaster::fill(std::uint32_t premultiplied) {
    if (!pixels_ || clipX0_ >= clipX1_ || clipY0_ >= clipY1_)
        return;
    Setup& f = recorded_.emplace_back();
    f.kind = Setup::Kind::Fill;
    f.y0 = clipY0_;
    f.y1 = clipY1_;
    f.clipX0 = clipX0_;
    f.clipX1 = clipX1_;
    f.color = premultiplied;
}

void SoftwareRaster::discard() {
    recorded_.clear();
}

void SoftwareRaster::flush() {
    if (recorded_.empty())
        return;
    // Bands of at least 64 rows, so a small picture is not cut up for nothing.
    const int bands =
        std::clamp(std::min(RasterWorkers::instance().threads() * 2, height_ / 64), 1, maxBands_);
    if (bands == 1) {
        drawRows(0, height_);
    } else {
        RasterWorkers::instance().run(bands, [this, bands](int band) {
            drawRows(height_ * band / bands, height_ * (band + 1) / bands);
        });
    }
    recorded_.clear();
}

void SoftwareRaster::drawRows(int from, int to) const {
    constexpr int kSolid = static_cast<int>(Sampling::Solid), kNearest = static_cast<int>(Sampling::Nearest),
                  kBilinear = static_cast<int>(Sampling::Bilinear);
    constexpr int kNone = static_cast<int>(Tint::None), kAlpha = static_cast<int>(Tint::Alpha),
                  kColor = static_cast<int>(Tint::Color), kVarying = static_cast<int>(Tint::Varying);
    for (const Setup& t : recorded_) {
        if (t.y1 <= from || t.y0 >= to)
            continue;
        if (t.kind == Setup::Kind::Fill) {
            for (int y = std::max(from, t.y0); y < std::min(to, t.y1); ++y) {
                std::uint32_t* row = pixels_ + static_cast<ptrdiff_t>(y) * pitch_;
                std::fill(row + t.clipX0, row + t.clipX1, t.color);
            }
            continue;
        }
        switch (t.sampling) {
            case Sampling::Solid:
                if (t.tint == Tint::Varying) {
                    rasterize<kSolid, kVarying>(t, from, to);
                } else {
                    rasterize<kSolid, kColor>(t, from, to);
                }
                break;
            case Sampling::Nearest:
                switch (t.tint) {
                    case Tint::None:
                        rasterize<kNearest, kNone>(t, from, to);
                        break;
                    case Tint::Alpha:
                        rasterize<kNearest, kAlpha>(t, from, to);
                        break;
                    case Tint::Color:
                        rasterize<kNearest, kColor>(t, from, to);
                        break;
                    case Tint::Varying:
                        rasterize<kNearest, kVarying>(t, from, to);
                        break;
                }
                break;
            case Sampling::Bilinear:
                switch (t.tint) {
                    case Tint::None:
                        rasterize<kBilinear, kNone>(t, from, to);
                        break;
                    case Tint::Alpha:
                        rasterize<kBilinear, kAlpha>(t, from, to);
                        break;
                    case Tint::Color:
                        rasterize<kBilinear, kColor>(t, from, to);
                        break;
                    case Tint::Varying:
                        rasterize<kBilinear, kVarying>(t, from, to);
                        break;
                }
                break;
        }
    }
}

void SoftwareRaster::drawTriangles(const RasterTexture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
    if (!pixels_)
        return;
    const float tw = texture ? static_cast<float>(texture->width) : 0;
    const float th = texture ? static_cast<float>(texture->height) : 0;
    auto corner = [&](const Vertex& v) {
        const float a = clamp01(v.color.a);
        return Corner{v.position.x,
                      v.position.y,
                      v.uv.x * tw,
                      v.uv.y * th,
                      {a * 256, clamp01(v.color.r) * a * 256, clamp01(v.color.g) * a * 256,
                       clamp01(v.color.b) * a * 256}};
    };
    const size_t n = indices.empty() ? vertices.size() : indices.size();
    auto index = [&](size_t i) { return indices.empty() ? i : static_cast<size_t>(indices[i]); };
    for (size_t i = 0; i + 2 < n; i += 3) {
        const size_t ia = index(i), ib = index(i + 1), ic = index(i + 2);
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size())
            continue;
        const Corner corners[4] = {corner(vertices[ia]), corner(vertices[ib]), corner(vertices[ic]), {}};
        // A quad given as (a, b, c), (a, c, d) whose attributes lie on one plane (a
        // sprite, a text picture, a rectangle) is drawn whole: one span per row.
        if (i + 5 < n && index(i + 3) == ia && index(i + 4) == ic && index(i + 5) < vertices.size()) {
            Corner quad[4] = {corners[0], corners[1], corners[2], corner(vertices[index(i + 5)])};
            if (polygon(texture, quad, 4)) {
                i += 3;
                continue;
            }
        }
        polygon(texture, corners, 3);
    }
}

bool SoftwareRaster::polygon(const RasterTexture* texture, const Corner* v, int n) {
    const Corner &a = v[0], &b = v[1], &c = v[2];
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(area) > 1e-6f))
        return n == 3;  // degenerate (or NaN): drawn as nothing
    auto plane = [&](float va, float vb, float vc) {
        Setup::Plane pl;
        pl.dx = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) / area;
        pl.dy = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) / area;
        pl.base = va - pl.dx * a.x - pl.dy * a.y;
        return pl;
    };
    Setup t;
    const bool textured = texture && !texture->pixels.empty();
    if (textured) {
        t.u = plane(a.u, b.u, c.u);
        t.v = plane(a.v, b.v, c.v);
    }
    const bool uniform = std::equal(a.k, a.k + 4, b.k) && std::equal(a.k, a.k + 4, c.k) &&
                         (n == 3 || std::equal(a.k, a.k + 4, v[3].k));
    if (!uniform) {
        for (int k = 0; k < 4; ++k)
            t.k[k] = plane(a.k[k], b.k[k], c.k[k]);
    }
    if (n == 4) {
        // The fourth corner must keep the quad convex and sit on the first three's planes.
        const Corner& d = v[3];
        const float turns[4] = {(b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x),
                                (c.x - b.x) * (d.y - c.y) - (c.y - b.y) * (d.x - c.x),
                                (d.x - c.x) * (a.y - d.y) - (d.y - c.y) * (a.x - d.x),
                                (a.x - d.x) * (b.y - a.y) - (a.y - d.y) * (b.x - a.x)};
        for (float turn : turns) {
            if (!(turn * area > 0))
                return false;
        }
        if (textured &&
            (std::fabs(t.u.at(d.x, d.y) - d.u) > 1e-2f || std::fabs(t.v.at(d.x, d.y) - d.v) > 1e-2f)) {
            return false;
        }
        // A tint off its plane by under 1% at the far corner (a line's strip, tapering)
        // cannot be told from the exact one.
        if (!uniform) {
            for (int k = 0; k < 4; ++k) {
                if (std::fabs(t.k[k].at(d.x, d.y) - d.k[k]) > 2.5f)
                    return false;
            }
        }
    }

    float minY = v[0].y, maxY = v[0].y, minX = v[0].x, maxX = v[0].x;
    for (int i = 1; i < n; ++i) {
        minY = std::min(minY, v[i].y);
        maxY = std::max(maxY, v[i].y);
        minX = std::min(minX, v[i].x);
        maxX = std::max(maxX, v[i].x);
    }
    t.y0 = std::max(clipY0_, fastCeil(minY - 0.5f));
    t.y1 = std::min(clipY1_, fastCeil(maxY - 0.5f));
    if (t.y0 >= t.y1)
        return true;
    if (maxX < static_cast<float>(clipX0_) - 1 || minX > static_cast<float>(clipX1_) + 1)
        return true;

    // Edges as half-planes. Each is taken in one canonical direction, so two
    // shapes sharing an edge compute the very same crossing for it and split its
    // pixels without a gap or an overlap.
    Vec2 centre;
    for (int i = 0; i < n; ++i)
        centre += Vec2{v[i].x, v[i].y} / static_cast<float>(n);
    for (int e = 0; e < n; ++e) {
        const Corner* p = &v[e];
        const Corner* q = &v[(e + 1) % n];
        if (p->y > q->y || (p->y == q->y && p->x > q->x))
            std::swap(p, q);
        if (p->y == q->y)
            continue;  // horizontal: the row range already stops at it
        const float side = (q->x - p->x) * (centre.y - p->y) - (q->y - p->y) * (centre.x - p->x);
        const float slope = (q->x - p->x) / (q->y - p->y);
        t.edges[t.edgeCount++] = {p->x - p->y * slope, slope, side < 0};
    }

    Sampling sampling = Sampling::Solid;
    if (textured) {
        t.texture = texture;
        // One texel per pixel, unturned (text, UI pictures at their size): crisp, and cheaper.
        const bool oneToOne = std::fabs(t.u.dx - 1) < 1e-3f && std::fabs(t.v.dy - 1) < 1e-3f &&
                              std::fabs(t.u.dy) < 1e-3f && std::fabs(t.v.dx) < 1e-3f;
        sampling = oneToOne ? Sampling::Nearest : Sampling::Bilinear;
    }
    Tint tintKind = Tint::Varying;
    if (uniform) {
        if (a.k[0] <= 0)
            return true;  // fully transparent
        const bool grey = a.k[1] == a.k[0] && a.k[2] == a.k[0] && a.k[3] == a.k[0];
        tintKind =
            grey ? (a.k[0] >= 256 && sampling != Sampling::Solid ? Tint::None : Tint::Alpha) : Tint::Color;
        for (int k = 0; k < 4; ++k)
            t.k[k].base = a.k[k];
    }

    t.sampling = sampling;
    t.tint = tintKind;
    t.clipX0 = clipX0_;
    t.clipX1 = clipX1_;
    recorded_.push_back(t);
    return true;
}

}  // namespace ts
