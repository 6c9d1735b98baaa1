// Text's coverage blending. Glyph rows are mostly 2 to 9 pixels wide, too
// short for a vectorised loop to start. Where the processor has AVX2, each
// width is covered by two groups of 2, 4 or 8 lanes that overlap where the
// width is not a group's; up to 8 pixels both groups share one vector, so a
// row takes one or two vector steps. The loader picks that version, as it
// picks the clones of the other row loops.
#include <cstring>
#include <type_traits>

#include "gdi/raster.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define BLEND_VERSIONS 1
#endif

namespace w32::gdi {
namespace {

// Rounds each channel to nearest; full and no coverage give the colour and
// the pixel exactly.
inline uint32_t blended(uint32_t d, uint32_t a, uint32_t color, uint32_t keep) {
  const uint32_t rb = (((color & 0xFF00FFu) * a + (d & 0xFF00FFu) * (255 - a) + 0x800080u) >> 8) & 0xFF00FFu;
  const uint32_t g = (((color & 0x00FF00u) * a + (d & 0x00FF00u) * (255 - a) + 0x008000u) >> 8) & 0x00FF00u;
  const uint32_t v = a == 0 ? d : a == 255 ? color : rb | g;
  return (d & ~keep) | (v & keep);
}

struct Block {
  uint32_t* pixels;
  ptrdiff_t stride;
  const uint8_t* coverage;
  ptrdiff_t coverage_stride;
  int n;
  int rows;
  uint32_t color;
  uint32_t keep;
};

void blend_pixels(Block b) {
  uint32_t* p = b.pixels;
  const uint8_t* c = b.coverage;
  for (int y = 0; y < b.rows; ++y, p += b.stride, c += b.coverage_stride)
    for (int i = 0; i < b.n; ++i) p[i] = blended(p[i], c[i], b.color, b.keep);
}

#ifdef BLEND_VERSIONS
#define AVX2 __attribute__((target("avx2"), always_inline)) inline

typedef uint32_t Lanes4 __attribute__((vector_size(16)));
typedef uint32_t Lanes8 __attribute__((vector_size(32)));

// blended() on every lane.
template <class V>
AVX2 V blended(V d, V a, uint32_t color, uint32_t keep) {
  const V rb = (((color & 0xFF00FFu) * a + (d & 0xFF00FFu) * (255 - a) + 0x800080u) >> 8) & 0xFF00FFu;
  const V g = (((color & 0x00FF00u) * a + (d & 0x00FF00u) * (255 - a) + 0x008000u) >> 8) & 0x00FF00u;
  const V full = d - d + color;
  const V v = a == 0 ? d : a == 255 ? full : rb | g;
  return (d & ~keep) | (v & keep);
}

// Eight lanes of pixels: how they load their pixels and coverage and store the result.
struct Eight {
  static constexpr int lanes = 8;
  using V = Lanes8;
  AVX2 static V pixels(const uint32_t* p) { return V(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))); }
  AVX2 static V coverage(const uint8_t* c) {
    return V(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(c))));
  }
  AVX2 static void put(uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), __m256i(v)); }
};

AVX2 Lanes8 group_at(Block b, const uint32_t* p, const uint8_t* c, int i) {
  return blended(Eight::pixels(p + i), Eight::coverage(c + i), b.color, b.keep);
}

// Rows of 8 < n <= 16 pixels: both groups are worked out from the pixels as
// they were, so the pixels they share come out the same from either.
AVX2 void blend_in_two_groups(Block b) {
  const int second = b.n - Eight::lanes;
  uint32_t* p = b.pixels;
  const uint8_t* c = b.coverage;
  for (int y = 0; y < b.rows; ++y, p += b.stride, c += b.coverage_stride) {
    const Lanes8 first = group_at(b, p, c, 0), last = group_at(b, p, c, second);
    Eight::put(p + second, last);
    Eight::put(p, first);
  }
}

// Rows of N <= n <= 2N pixels, N = 2 or 4: the row's first N pixels and its
// last N side by side in one vector, worked out together; where they overlap
// both halves hold the same pixels.
template <int N>
struct Halves {
  using V = std::conditional_t<N == 4, Lanes8, Lanes4>;
  AVX2 static V pixels(const uint32_t* p, int second) {
    if constexpr (N == 4) {
      return V(_mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(p + second), reinterpret_cast<const __m128i*>(p)));
    } else {
      return V(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + second))));
    }
  }
  AVX2 static V coverage(const uint8_t* c, int second) {
    using Bytes = std::conditional_t<N == 4, uint32_t, uint16_t>;
    Bytes first, last;
    std::memcpy(&first, c, sizeof first);
    std::memcpy(&last, c + second, sizeof last);
    const uint64_t both = first | (static_cast<uint64_t>(last) << (8 * N));
    if constexpr (N == 4) return V(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(both))));
    else return V(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(both))));
  }
  AVX2 static void put(uint32_t* p, int second, V v) {
    if constexpr (N == 4) {
      _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(p + second), reinterpret_cast<__m128i*>(p), __m256i(v));
    } else {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p), __m128i(v));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p + second), _mm_unpackhi_epi64(__m128i(v), __m128i(v)));
    }
  }
};

template <int N>
AVX2 void blend_in_halves(Block b) {
  const int second = b.n - N;
  uint32_t* p = b.pixels;
  const uint8_t* c = b.coverage;
  for (int y = 0; y < b.rows; ++y, p += b.stride, c += b.coverage_stride)
    Halves<N>::put(p, second, blended(Halves<N>::pixels(p, second), Halves<N>::coverage(c, second), b.color, b.keep));
}

// Longer rows: groups of eight, the last one aligned with the row's end and
// worked out before the others change the pixels it shares with them.
AVX2 void blend_in_groups_of_eight(Block b) {
  const int last_group = b.n - Eight::lanes;
  uint32_t* p = b.pixels;
  const uint8_t* c = b.coverage;
  for (int y = 0; y < b.rows; ++y, p += b.stride, c += b.coverage_stride) {
    const Lanes8 last = group_at(b, p, c, last_group);
    for (int i = 0; i < last_group; i += Eight::lanes) Eight::put(p + i, group_at(b, p, c, i));
    Eight::put(p + last_group, last);
  }
}

__attribute__((target("avx2"))) void blend(Block b) {
  if (b.n > 16) blend_in_groups_of_eight(b);
  else if (b.n > 8) blend_in_two_groups(b);
  else if (b.n >= 4) blend_in_halves<4>(b);
  else if (b.n >= 2) blend_in_halves<2>(b);
  else blend_pixels(b);
}

__attribute__((target("default")))
#endif
void blend(Block b) {
  blend_pixels(b);
}

}  // namespace

void blend_rows(uint32_t* pixels, ptrdiff_t stride, const uint8_t* coverage, ptrdiff_t coverage_stride, int n,
                int rows, uint32_t color, uint32_t keep) {
  if (n > 0 && rows > 0) blend(Block{pixels, stride, coverage, coverage_stride, n, rows, color, keep});
}

}  // namespace w32::gdi
