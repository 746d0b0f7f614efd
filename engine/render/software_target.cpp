/*
 * Rasterizes a DrawList on the CPU. The draw method clips each command to the picture and either
 * fills a rectangle or passes triangles to draw_triangle, which snaps vertices to a fixed grid,
 * sets up attribute planes in a Shader and picks one span function for the whole triangle. For
 * each row it solves the three edge equations for the covered pixels and hands them over as a
 * Span. The span function splits that into runs with and without texture clamping, and shade_run
 * samples, colours and blends each pixel. The scalar and SSE2 paths must keep the same integer
 * arithmetic, or their pixels would differ.
 */
#include "engine/render/software_target.h"

#include <algorithm>
#include <bit>
// SSE2 speeds up the common spans; HW_NO_SIMD forces the portable code, which gives the
// same pixels.
#if defined(__SSE2__) && !defined(HW_NO_SIMD)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstdint>

namespace hw {

namespace {

// With R in a word's low byte, only this byte order puts R, G, B, A in memory in the order the
// rgba buffers hold them.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

// Pixel words read straight from byte buffers.
typedef uint32_t __attribute__((__may_alias__)) Word;

// A coordinate of 1.5 pixels becomes 24, and a pixel centre is 8 steps in, so centres are exact
// integers.
constexpr int kSubpixels = 16;            // fixed-point steps per pixel
// The limit keeps edge products inside int64: 4.0e6 x 16 is 6.4e7, differences reach 1.28e8 and a
// product of two about 1.6e16.
constexpr float kMaxCoordinate = 4.0e6f;  // pixels; farther vertices are clamped

// Must lie inside the target, since nothing after draw_triangle checks a write against the
// picture's bounds.
struct Clip {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

// Rounded x / 255 without a division, for products of two bytes: 255 x 255 = 65025 gives 255, 127
// gives 0 and 128 gives 1.
inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

inline int64_t round_half_away(double x) {  // as std::llround, without the library call
  return static_cast<int64_t>(x + (x >= 0.0 ? 0.5 : -0.5));
}

// Integer division truncates towards zero, which would put pixel -1 together with pixel 0: -7 / 16
// is 0, but the floor wanted here is -1.
inline int64_t floor_div(int64_t a, int64_t b) {  // b > 0
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Pixels are little-endian words, R in the low byte. For arithmetic a word spreads into
// four 16-bit lanes of a 64-bit integer (R, B, G, A), so that one multiply weighs all four
// channels.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;

// G and A move up 24 bits, so every channel has eight empty bits above it: 0x44332211 becomes
// 0x0044002200330011.
inline uint64_t spread(uint32_t p) {
  return (p & 0x00FF00FFu) | (static_cast<uint64_t>(p & 0xFF00FF00u) << 24);
}

inline uint32_t gather(uint64_t e) {
  return static_cast<uint32_t>(e & 0x00FF00FFu) | static_cast<uint32_t>((e >> 24) & 0xFF00FF00u);
}

// The weights add up to 256, so a lane reaches at most 255 x 256 = 65280 and never carries into
// its neighbour. The mask removes the bits that the shift brings down from the lane above. A
// weight of 0 returns a exactly, 256 returns b.
inline uint64_t lerp_lanes(uint64_t a, uint64_t b, uint64_t w) {  // w in 0..256
  return ((a * (256 - w) + b * w) >> 8) & kLanes;
}

inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

// Source alpha over the destination; the result's alpha is a + dst.a x (1 - a).
inline void blend(Word* d, uint32_t src) {
  // The two early returns give what the full formula would, only sooner. The weight a + (a >> 7)
  // stretches 0..255 to 0..256, so 127 stays 127, 128 becomes 129 and 255 would become 256. Source
  // alpha is replaced by 255 before the mix, which yields the result alpha: a = 128 over a
  // transparent pixel gives 255 x 129 >> 8 = 128.
  const uint32_t a = src >> 24;
  if (a == 0) return;
  if (a == 255) {
    *d = src;
    return;
  }
  *d = gather(lerp_lanes(spread(*d), spread(src | 0xFF000000u), a + (a >> 7)));
}

// A pixel times a colour, channel by channel (both 0..255).
inline uint32_t tint(uint32_t p, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return pack(div255((p & 0xFF) * r), div255(((p >> 8) & 0xFF) * g), div255(((p >> 16) & 0xFF) * b),
              div255((p >> 24) * a));
}

// A linear attribute over the triangle: f(x, y) = f0 + dx * x + dy * y.
struct Plane {
  float f0 = 0.0f, dx = 0.0f, dy = 0.0f;
  float at(float x, float y) const { return f0 + dx * x + dy * y; }
};

// Solves for the two slopes from the differences to vertex 0, then extrapolates back to (0, 0) for
// f0. The three points must not lie on one line, because det is the divisor. Values 0, 10, 0 at
// (0,0), (10,0), (0,10) give det = 100, dx = 1 and dy = 0.
Plane make_plane(const float px[3], const float py[3], const float f[3]) {
  const double x1 = px[1] - px[0], y1 = py[1] - py[0];
  const double x2 = px[2] - px[0], y2 = py[2] - py[0];
  const double det = x1 * y2 - x2 * y1;
  const double f1 = f[1] - f[0], f2 = f[2] - f[0];
  Plane p;
  const double dx = (f1 * y2 - f2 * y1) / det;
  const double dy = (f2 * x1 - f1 * x2) / det;
  p.dx = static_cast<float>(dx);
  p.dy = static_cast<float>(dy);
  p.f0 = static_cast<float>(f[0] - dx * px[0] - dy * py[0]);
  return p;
}

// The row pointer addresses the picture's column 0, not x0; shade_span adds x0 itself.
struct Span {
  uint8_t* row;
  int x0, x1;    // pixels, x1 exclusive
  float cx, cy;  // centre of the first pixel
};

// Constant for one triangle. The colour planes are filled only when the vertex colours differ,
// otherwise cr to ca hold the colour; u and v are filled only with a texture and count texels, not
// 0..1.
struct Shader {
  const Texture* tex = nullptr;
  Plane r, g, b, a, u, v;
  uint32_t cr = 255, cg = 255, cb = 255, ca = 255;  // constant colour
};

// How a span's colour is made: the texel alone, times a constant colour, times a
// constant grey, times an interpolated colour or an interpolated grey. The grey forms
// (opaque, r = g = b: what a white or global light gives) weigh all channels in one
// multiply.
enum class Colour { White, Flat, FlatGrey, Vary, VaryGrey };

// Attributes step along the span in 16.16 fixed point.
inline int32_t fixed(float f) {
  // The clamp keeps the product within int32: 32000 x 65536 is 2097152000, just under 2^31.
  const float x = std::clamp(f, -32000.0f, 32000.0f) * 65536.0f;
  return static_cast<int32_t>(x + (x >= 0.0f ? 0.5f : -0.5f));
}

inline uint32_t channel(int32_t f) {  // 16.16 colour (0..255) to a byte
  // Adding 32768, half a step, rounds to nearest, so 127.5 gives 128. The clamp catches values
  // that rounding of the start and step carries slightly past 0 or 255.
  return static_cast<uint32_t>(std::clamp((f + 32768) >> 16, 0, 255));
}

// The texel times a grey level (0..255), alpha kept.
inline uint32_t grey(uint32_t p, uint32_t level) {
  // Level 255 becomes a weight of 256 and leaves the texel unchanged; level 128 turns 200 into 200
  // x 129 >> 8 = 100. The multiply dims alpha too, hence the original alpha is put back on the
  // next line.
  const uint32_t t = gather(((spread(p) * (level + (level >> 7))) >> 8) & kLanes);
  return (t & 0x00FFFFFFu) | (p & 0xFF000000u);
}

// Without kClamp the caller must guarantee that every texel read exists, including the right and
// lower neighbours of a bilinear sample; shade_span works out such runs with inside_run.
template <bool kBilinear, bool kClamp>
inline uint32_t sample(const Word* tp, int tw, int th, int32_t u, int32_t v) {
  // The shift rounds down for negative coordinates as well: -0.25 gives texel -1, and its bilinear
  // weight below is 192 of 256, measured from that texel.
  int x0 = u >> 16, y0 = v >> 16;
  if constexpr (!kBilinear) {
    if constexpr (kClamp) {
      x0 = std::clamp(x0, 0, tw - 1);
      y0 = std::clamp(y0, 0, th - 1);
    }
    return tp[static_cast<size_t>(y0) * tw + x0];
  } else {
    const uint64_t wx = static_cast<uint32_t>(u >> 8) & 0xFFu;
    const uint64_t wy = static_cast<uint32_t>(v >> 8) & 0xFFu;
    int x1 = x0 + 1, y1 = y0 + 1;
    // Both neighbours are clamped separately, after the weights are taken, so beyond an edge they
    // become the same texel and the mix returns the edge colour.
    if constexpr (kClamp) {
      x0 = std::clamp(x0, 0, tw - 1);
      x1 = std::clamp(x1, 0, tw - 1);
      y0 = std::clamp(y0, 0, th - 1);
      y1 = std::clamp(y1, 0, th - 1);
    }
    const Word* r0 = tp + static_cast<size_t>(y0) * tw;
    const Word* r1 = tp + static_cast<size_t>(y1) * tw;
    return gather(lerp_lanes(lerp_lanes(spread(r0[x0]), spread(r0[x1]), wx),
                             lerp_lanes(spread(r1[x0]), spread(r1[x1]), wx), wy));
  }
}

#if defined(__SSE2__) && !defined(HW_NO_SIMD)
// The common case with SSE2: bilinear samples inside the texture, times white or a grey
// level, blended over. The same 16-bit lane arithmetic as the scalar code, so the
// pixels are the same.
template <Colour kColour>
void shade_run_sse2(Word* d, int n, const Shader& sh, int32_t u, int32_t v, int32_t du, int32_t dv,
                    int32_t level, int32_t dlevel) {
  // Each load below reads two adjacent texels from a row and from the next one, with no clamping,
  // so this may run only where shade_span found all four inside.
  const Word* tp = reinterpret_cast<const Word*>(sh.tex->rgba.data());
  const int tw = sh.tex->width;
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(256);
  const __m128i alpha_lane = _mm_set_epi16(0, 0, 0, 0, -1, 0, 0, 0);
  const __m128i opaque = _mm_set_epi16(0, 0, 0, 0, 255, 0, 0, 0);
  for (int i = 0; i < n; ++i, ++d) {
    const Word* r0 = tp + static_cast<size_t>(v >> 16) * tw + (u >> 16);
    const __m128i wx = _mm_set1_epi16(static_cast<int16_t>((u >> 8) & 0xFF));
    const __m128i wy = _mm_set1_epi16(static_cast<int16_t>((v >> 8) & 0xFF));
    u += du;
    v += dv;
    // The level advances before the transparent texel is skipped; otherwise the shading of later
    // pixels would shift.
    int32_t l = 0;
    if constexpr (kColour == Colour::VaryGrey) {
      l = level;
      level += dlevel;
    }
    // [p00, p10] over [p01, p11], in 16-bit lanes.
    const __m128i top =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
    const __m128i bottom =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + tw)), zero);
    // Regrouping by column lets one horizontal mix handle both rows at once.
    const __m128i left = _mm_unpacklo_epi64(top, bottom);   // p00, p01
    const __m128i right = _mm_unpackhi_epi64(top, bottom);  // p10, p11
    // Sums reach at most 65280, which fits an unsigned 16-bit lane, so the shift has to be the
    // logical one.
    const __m128i rows = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(left, _mm_sub_epi16(full, wx)), _mm_mullo_epi16(right, wx)),
        8);
    // Moving the upper half down lines the lower row up with the upper one; only the low four
    // lanes of the result count from here on.
    __m128i c = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(rows, _mm_sub_epi16(full, wy)),
                                             _mm_mullo_epi16(_mm_srli_si128(rows, 8), wy)),
                               8);
    const uint32_t texel_alpha = static_cast<uint32_t>(_mm_extract_epi16(c, 3));
    if (texel_alpha == 0) continue;
    if constexpr (kColour != Colour::White) {
      const uint32_t g = kColour == Colour::FlatGrey ? sh.cr : channel(l);
      const __m128i w = _mm_set1_epi16(static_cast<int16_t>(g + (g >> 7)));
      const __m128i shaded = _mm_srli_epi16(_mm_mullo_epi16(c, w), 8);
      // Takes the dimmed colour but the texel's own alpha, as grey() does.
      c = _mm_or_si128(_mm_andnot_si128(alpha_lane, shaded), _mm_and_si128(alpha_lane, c));
    }
    if (texel_alpha == 255) {
      *d = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c, c)));
      continue;
    }
    // The same weight and forced opaque source alpha as in blend().
    const __m128i a = _mm_set1_epi16(static_cast<int16_t>(texel_alpha + (texel_alpha >> 7)));
    const __m128i src = _mm_or_si128(_mm_andnot_si128(alpha_lane, c), opaque);
    const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*d)), zero);
    const __m128i out = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(full, a)), _mm_mullo_epi16(src, a)), 8);
    *d = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
  }
}
#endif

// Steps c in place in the scalar loop, while the SSE2 branch leaves it as it was. Callers must
// therefore not rely on c afterwards; shade_span recomputes it for each run.
template <bool kTex, bool kBilinear, bool kClamp, Colour kColour>
void shade_run(Word* d, int n, const Shader& sh, int32_t u, int32_t v, int32_t du, int32_t dv,
               int32_t c[4], const int32_t dc[4]) {
#if defined(__SSE2__) && !defined(HW_NO_SIMD)
  if constexpr (kTex && kBilinear && !kClamp &&
                (kColour == Colour::White || kColour == Colour::FlatGrey ||
                 kColour == Colour::VaryGrey)) {
    shade_run_sse2<kColour>(d, n, sh, u, v, du, dv, c[0], dc[0]);
    return;
  }
#endif
  const Word* tp = kTex ? reinterpret_cast<const Word*>(sh.tex->rgba.data()) : nullptr;
  const int tw = kTex ? sh.tex->width : 0, th = kTex ? sh.tex->height : 0;
  const uint32_t flat = pack(sh.cr, sh.cg, sh.cb, sh.ca);
  for (int i = 0; i < n; ++i, ++d) {
    uint32_t src = 0xFFFFFFFFu;
    if constexpr (kTex) {
      src = sample<kBilinear, kClamp>(tp, tw, th, u, v);
      u += du;
      v += dv;
    }
    if constexpr (kColour == Colour::Vary || kColour == Colour::VaryGrey) {
      // The colour steps before the transparency test, so a skipped pixel still moves it along.
      const int32_t c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
      c[0] += dc[0];
      c[1] += dc[1];
      c[2] += dc[2];
      c[3] += dc[3];
      if (kTex && (src >> 24) == 0) continue;
      if constexpr (kColour == Colour::VaryGrey) {
        const uint32_t l = channel(c0);
        src = kTex ? grey(src, l) : pack(l, l, l, 255);
      } else {
        const uint32_t mr = channel(c0), mg = channel(c1), mb = channel(c2), ma = channel(c3);
        src = kTex ? tint(src, mr, mg, mb, ma) : pack(mr, mg, mb, ma);
      }
    } else if constexpr (!kTex) {
      src = flat;
    } else if constexpr (kColour == Colour::FlatGrey) {
      if ((src >> 24) == 0) continue;
      src = grey(src, sh.cr);
    } else if constexpr (kColour == Colour::Flat) {
      if ((src >> 24) == 0) continue;
      src = tint(src, sh.cr, sh.cg, sh.cb, sh.ca);
    }
    blend(d, src);
  }
}

// Narrows [i0, i1) to the pixels i at which f + df * i lies in [0, max).
inline void inside_run(int64_t f, int64_t df, int64_t max, int64_t& i0, int64_t& i1) {
  // A constant coordinate is inside for the whole span or for none of it.
  if (df == 0) {
    if (f < 0 || f >= max) i1 = i0;
    return;
  }
  int64_t lo, hi;  // the first and last pixel inside
  if (df > 0) {
    // With f = -10, df = 4 and max = 20 the first pixel is 3 (value 2) and the last is 7 (value
    // 18), so the run is [3, 8).
    lo = -floor_div(f, df);  // ceil(-f / df)
    hi = floor_div(max - 1 - f, df);
  } else {
    lo = -floor_div(max - 1 - f, -df);  // ceil((f - (max - 1)) / -df)
    hi = floor_div(f, -df);
  }
  i0 = std::max(i0, lo);
  i1 = std::min(i1, hi + 1);
  // Turns a crossed range into an empty one.
  if (i1 < i0) i1 = i0;
}

template <bool kTex, bool kBilinear, Colour kColour>
void shade_span(const Span& s, const Shader& sh) {
  Word* d = reinterpret_cast<Word*>(s.row) + s.x0;
  const int n = s.x1 - s.x0;
  int32_t c[4] = {0, 0, 0, 0}, dc[4] = {0, 0, 0, 0};
  if constexpr (kColour == Colour::Vary || kColour == Colour::VaryGrey) {
    const Plane* planes[4] = {&sh.r, &sh.g, &sh.b, &sh.a};
    for (int k = 0; k < 4; ++k) {
      c[k] = fixed(planes[k]->at(s.cx, s.cy));
      dc[k] = fixed(planes[k]->dx);
    }
  }
  if constexpr (!kTex) {
    shade_run<false, false, false, kColour>(d, n, sh, 0, 0, 0, 0, c, dc);
  } else {
    // Bilinear samples sit half a texel off.
    const float off = kBilinear ? 0.5f : 0.0f;
    // A texel's centre lies at its index plus a half, so after the shift u = 3.5 becomes 3.0 and
    // reads texel 3 alone, with weight 0 for its neighbour.
    const int32_t u = fixed(sh.u.at(s.cx, s.cy) - off), v = fixed(sh.v.at(s.cx, s.cy) - off);
    const int32_t du = fixed(sh.u.dx), dv = fixed(sh.v.dx);
    // Texture coordinates are linear along the span, so the pixels whose samples all fall
    // inside the texture form one run; only the pixels before and after it need clamps.
    const int64_t umax = static_cast<int64_t>(sh.tex->width - (kBilinear ? 1 : 0)) << 16;
    // Bilinear sampling also reads the next row, so a height of 8 allows y0 up to 6. A texture one
    // texel wide or high leaves no inside run, and the whole span is clamped.
    const int64_t vmax = static_cast<int64_t>(sh.tex->height - (kBilinear ? 1 : 0)) << 16;
    int64_t i0 = 0, i1 = n;
    inside_run(u, du, umax, i0, i1);
    inside_run(v, dv, vmax, i0, i1);
    if (i0 >= i1) {
      shade_run<true, kBilinear, true, kColour>(d, n, sh, u, v, du, dv, c, dc);
      return;
    }
    // Kept because the first run may advance c, while later runs need colours counted from the
    // span's start.
    const int32_t c0[4] = {c[0], c[1], c[2], c[3]};
    auto at = [&](int64_t i, int32_t* cc) {  // the colour at pixel i
      for (int k = 0; k < 4; ++k) cc[k] = static_cast<int32_t>(c0[k] + dc[k] * i);
    };
    // Computes the value that i single steps would reach, so no seam shows where two runs meet.
    auto coord = [](int32_t f, int32_t df, int64_t i) { return static_cast<int32_t>(f + df * i); };
    if (i0 > 0)
      shade_run<true, kBilinear, true, kColour>(d, static_cast<int>(i0), sh, u, v, du, dv, c, dc);
    at(i0, c);
    shade_run<true, kBilinear, false, kColour>(d + i0, static_cast<int>(i1 - i0), sh,
                                               coord(u, du, i0), coord(v, dv, i0), du, dv, c, dc);
    if (i1 < n) {
      at(i1, c);
      shade_run<true, kBilinear, true, kColour>(d + i1, static_cast<int>(n - i1), sh,
                                                coord(u, du, i1), coord(v, dv, i1), du, dv, c, dc);
    }
  }
}

using SpanFn = void (*)(const Span&, const Shader&);

// Turns the runtime colour kind into a template argument, so the choice is made once per triangle
// and not per pixel.
template <bool kTex, bool kBilinear>
SpanFn pick_colour(Colour c) {
  switch (c) {
    case Colour::White:
      return shade_span<kTex, kBilinear, Colour::White>;
    case Colour::Flat:
      return shade_span<kTex, kBilinear, Colour::Flat>;
    case Colour::FlatGrey:
      return shade_span<kTex, kBilinear, Colour::FlatGrey>;
    case Colour::Vary:
      return shade_span<kTex, kBilinear, Colour::Vary>;
    case Colour::VaryGrey:
      return shade_span<kTex, kBilinear, Colour::VaryGrey>;
  }
  return shade_span<kTex, kBilinear, Colour::Vary>;
}

// Without a texture there is nothing to filter, and White is just a flat colour whose channels are
// 255.
SpanFn pick(bool tex, bool bilinear, Colour c) {
  if (!tex) return pick_colour<false, false>(c == Colour::White ? Colour::Flat : c);
  return bilinear ? pick_colour<true, true>(c) : pick_colour<true, false>(c);
}

// Expects a clip inside the target and a texture that is null or has all its pixels, as draw()
// ensures. It may swap entries of v.
void draw_triangle(Texture& target, const Clip& clip, const DrawVertex* v[3], const Texture* tex) {
  int64_t X[3], Y[3];
  float fx[3], fy[3];
  for (int k = 0; k < 3; ++k) {
    // Clamping brings infinities to the limit; a NaN passes through it and the triangle is dropped
    // by the test below.
    const float x = std::clamp(v[k]->x, -kMaxCoordinate, kMaxCoordinate);
    const float y = std::clamp(v[k]->y, -kMaxCoordinate, kMaxCoordinate);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    X[k] = round_half_away(static_cast<double>(x) * kSubpixels);
    Y[k] = round_half_away(static_cast<double>(y) * kSubpixels);
  }
  // Twice the signed area. Zero means the snapped triangle is a line or a point and covers
  // nothing.
  int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  if (area < 0) {
    // Swapping two vertices makes the area positive, so inside is E >= 0 for all edges. The vertex
    // pointers swap too, to keep colours and texture coordinates with their positions.
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    std::swap(v[1], v[2]);
  }
  for (int k = 0; k < 3; ++k) {
    // Attributes use the snapped positions, the same ones that decide coverage.
    fx[k] = static_cast<float>(X[k]) / kSubpixels;
    fy[k] = static_cast<float>(Y[k]) / kSubpixels;
  }
  // Pixel rows and columns the triangle can touch.
  const int64_t min_x = std::min({X[0], X[1], X[2]}), max_x = std::max({X[0], X[1], X[2]});
  const int64_t min_y = std::min({Y[0], Y[1], Y[2]}), max_y = std::max({Y[0], Y[1], Y[2]});
  const int px0 = static_cast<int>(std::max<int64_t>(clip.x0, floor_div(min_x, kSubpixels)));
  const int px1 = static_cast<int>(std::min<int64_t>(clip.x1 - 1, floor_div(max_x, kSubpixels)));
  const int py0 = static_cast<int>(std::max<int64_t>(clip.y0, floor_div(min_y, kSubpixels)));
  const int py1 = static_cast<int>(std::min<int64_t>(clip.y1 - 1, floor_div(max_y, kSubpixels)));
  if (px0 > px1 || py0 > py1) return;

  Shader sh;
  sh.tex = tex;
  const bool vary =
      !(v[0]->r == v[1]->r && v[0]->r == v[2]->r && v[0]->g == v[1]->g && v[0]->g == v[2]->g &&
        v[0]->b == v[1]->b && v[0]->b == v[2]->b && v[0]->a == v[1]->a && v[0]->a == v[2]->a);
  if (vary) {
    float c[3];
    for (int k = 0; k < 3; ++k) c[k] = v[k]->r;
    sh.r = make_plane(fx, fy, c);
    for (int k = 0; k < 3; ++k) c[k] = v[k]->g;
    sh.g = make_plane(fx, fy, c);
    for (int k = 0; k < 3; ++k) c[k] = v[k]->b;
    sh.b = make_plane(fx, fy, c);
    for (int k = 0; k < 3; ++k) c[k] = v[k]->a;
    sh.a = make_plane(fx, fy, c);
  } else {
    sh.cr = v[0]->r, sh.cg = v[0]->g, sh.cb = v[0]->b, sh.ca = v[0]->a;
    if (sh.ca == 0) return;
  }
  if (tex) {
    float c[3];
    for (int k = 0; k < 3; ++k) c[k] = v[k]->u * static_cast<float>(tex->width);
    sh.u = make_plane(fx, fy, c);
    for (int k = 0; k < 3; ++k) c[k] = v[k]->v * static_cast<float>(tex->height);
    sh.v = make_plane(fx, fy, c);
  }
  // The grey forms need full vertex alpha, since they keep the texel's alpha or write 255.
  bool all_grey = true;
  for (int k = 0; k < 3; ++k)
    all_grey = all_grey && v[k]->r == v[k]->g && v[k]->r == v[k]->b && v[k]->a == 255;
  Colour colour = vary ? (all_grey ? Colour::VaryGrey : Colour::Vary)
                  : (sh.cr == 255 && sh.cg == 255 && sh.cb == 255 && sh.ca == 255)
                      ? Colour::White
                      : (all_grey ? Colour::FlatGrey : Colour::Flat);
  const SpanFn shade = pick(tex != nullptr, tex && tex->smooth, colour);

  // Edge k runs from vertex k to vertex k+1; inside is E >= 0, with the top-left rule.
  int64_t edx[3], edy[3], bias[3];
  for (int k = 0; k < 3; ++k) {
    const int n = (k + 1) % 3;
    edx[k] = X[n] - X[k];
    edy[k] = Y[n] - Y[k];
    // With y downwards and positive area, an edge going up is a left edge and a level one going
    // right is a top edge. Others get -1, which turns E >= 0 into E > 0 as E is an integer, so a
    // centre on a shared edge belongs to one triangle only.
    const bool top_left = edy[k] < 0 || (edy[k] == 0 && edx[k] > 0);
    bias[k] = top_left ? 0 : -1;
  }
  const size_t stride = static_cast<size_t>(target.width) * 4;
  for (int j = py0; j <= py1; ++j) {
    const int64_t cy = static_cast<int64_t>(j) * kSubpixels + kSubpixels / 2;
    int64_t lo = px0, hi = px1;
    for (int k = 0; k < 3 && lo <= hi; ++k) {
      // E(i) = e0 + i * ai at the centre of pixel i of this row.
      const int64_t ai = -kSubpixels * edy[k];
      // For the triangle (0,0), (4,0), (0,4), the slanted edge in row 0 has e0 = 3071 and ai =
      // -1024, so hi is 2. The centre of pixel 3 lies exactly on that edge and the bias excludes
      // it.
      const int64_t e0 = edx[k] * (cy - Y[k]) - edy[k] * (kSubpixels / 2 - X[k]) + bias[k];
      if (ai > 0) {
        lo = std::max(lo, -floor_div(e0, ai));  // ceil(-e0 / ai)
      } else if (ai < 0) {
        hi = std::min(hi, floor_div(e0, -ai));
      } else if (e0 < 0) {
        // A level edge has the same sign across the row, so a negative value empties it.
        lo = hi + 1;
      }
    }
    if (lo > hi) continue;
    Span s{target.rgba.data() + stride * static_cast<size_t>(j), static_cast<int>(lo),
           static_cast<int>(hi) + 1, static_cast<float>(lo) + 0.5f, static_cast<float>(j) + 0.5f};
    shade(s, sh);
  }
}

}  // namespace

// Negative sizes become 0, and the picture starts as transparent black.
SoftwareTarget::SoftwareTarget(int width, int height) {
  picture_.width = std::max(0, width);
  picture_.height = std::max(0, height);
  picture_.rgba.assign(static_cast<size_t>(picture_.width) * picture_.height * 4, 0);
}

void SoftwareTarget::resize(int width, int height) {
  picture_.width = std::max(0, width);
  picture_.height = std::max(0, height);
  picture_.rgba.resize(static_cast<size_t>(picture_.width) * picture_.height * 4);
}

// Commands run in list order, so later ones cover earlier ones.
void SoftwareTarget::draw(const DrawList& list) {
  Texture& t = picture_;
  const auto& verts = list.vertices();
  const auto& idx = list.indices();
  for (const DrawCommand& c : list.commands()) {
    const Clip clip{std::max(0, c.rect.x), std::max(0, c.rect.y),
                    std::min(t.width, c.rect.x + c.rect.width),
                    std::min(t.height, c.rect.y + c.rect.height)};
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
    if (c.kind == DrawCommand::Kind::Fill) {
      // A fill overwrites the pixels, alpha included, without blending.
      const uint32_t px =
          pack(to_byte(c.color.r), to_byte(c.color.g), to_byte(c.color.b), to_byte(c.color.a));
      for (int y = clip.y0; y < clip.y1; ++y) {
        Word* d = reinterpret_cast<Word*>(t.rgba.data()) + static_cast<size_t>(y) * t.width;
        std::fill(d + clip.x0, d + clip.x1, px);
      }
      continue;
    }
    const Texture* tex = c.texture.get();
    if (tex && (tex->width <= 0 || tex->height <= 0 ||
                tex->rgba.size() < static_cast<size_t>(tex->width) * tex->height * 4))
      continue;  // a texture without pixels draws nothing
    // Stops at the end of the index list, and the loop ignores one or two indices left over after
    // the last full triangle.
    const size_t end = std::min(idx.size(), c.first_index + c.index_count);
    for (size_t i = c.first_index; i + 3 <= end; i += 3) {
      const DrawVertex* v[3] = {&verts[static_cast<size_t>(idx[i])],
                                &verts[static_cast<size_t>(idx[i + 1])],
                                &verts[static_cast<size_t>(idx[i + 2])]};
      draw_triangle(t, clip, v, tex);
    }
  }
  // Marks the picture as changed for users that compare versions, even when the list was empty.
  ++t.version;
}

}  // namespace hw
