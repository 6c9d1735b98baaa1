#include "gdi/raster.h"

#include <algorithm>
#include <cstring>

#include "common/scratch.h"
#include "gdi/wide_vectors.h"
#include "screen/damage.h"

namespace w32::gdi {
namespace {

inline uint32_t all_if(int bit) { return bit ? 0xFFFFFFFFu : 0u; }

// The (a, x) pair of ROP2 mode (R2_BLACK..R2_WHITE) for source pixel value src.
inline Rop rop2_for(int mode, uint32_t src) {
  // Bit (2 * source bit + destination bit) of mode - 1 is the result bit.
  int table = (std::clamp(mode, R2_BLACK, R2_WHITE) - 1) & 0xF;
  uint32_t x0 = all_if(table & 1), d0 = all_if(((table >> 1) ^ table) & 1);
  uint32_t x1 = all_if((table >> 2) & 1), d1 = all_if(((table >> 3) ^ (table >> 2)) & 1);
  return Rop{(src & d1) | (~src & d0), (src & x1) | (~src & x0)};
}

// Pattern coordinate of v for a pattern of size n starting at origin o.
inline int wrap(long long v, long long o, int n) {
  long long m = (v - o) % n;
  return static_cast<int>(m < 0 ? m + n : m);
}

RECT moved(const RECT& r, POINT by) { return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }

bool contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The rop as it acts on surface s: the bits s does not keep stay as they are.
Rop on_surface(const Surface& s, Rop rop) { return Rop{rop.a | ~s.keep, rop.x & s.keep}; }

bool changes_nothing(Rop rop) { return rop.a == 0xFFFFFFFFu && rop.x == 0; }
// A surface's unkept bits are always zero, so a rop that keeps none of the
// kept bits is a plain store of x.
bool ignores_destination(const Surface& s, Rop rop) { return (rop.a & s.keep) == 0; }

// k pixels, moved as one vector; p need not be aligned. (An alias template
// would drop the vector attribute.)
template <int k>
struct GroupOf {
  typedef uint32_t type __attribute__((vector_size(k * sizeof(uint32_t))));
};
template <int k>
using Group = typename GroupOf<k>::type;

template <int k>
inline void store_group(uint32_t* p, const Group<k>& v) {
  std::memcpy(p, &v, sizeof v);
}
// k pixels of x.
template <int k>
inline void fill_group(uint32_t* p, uint32_t x) {
  store_group<k>(p, Group<k>{} + x);
}

// A row as memset stores it: a group at each end, overlapping the middle,
// and whole cache lines in between, each stored by aligned stores.
inline void store_line_groups(uint32_t* p, uint32_t x, int n) {
  constexpr int kLine = 16;  // pixels of a 64-byte cache line
  uint32_t* const end = p + n;
  fill_group<kLine>(p, x);
  uint32_t* q = reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(p) + 64) & ~uintptr_t{63});
#pragma GCC unroll 2
  for (; q + kLine <= end; q += kLine) fill_group<kLine>(q, x);
  fill_group<kLine>(end - kLine, x);
}

// n pixels set to x: from 4 on, a group at each end, overlapping the middle,
// so that a row costs the same few branches whatever its width.
inline void fill_span(uint32_t* p, uint32_t x, int n) {
  if (n >= 16) {
    store_line_groups(p, x, n);
  } else if (n >= 8) {
    fill_group<8>(p, x);
    fill_group<8>(p + n - 8, x);
  } else if (n >= 4) {
    fill_group<4>(p, x);
    fill_group<4>(p + n - 4, x);
  } else {
    for (int i = 0; i < n; ++i) p[i] = x;
  }
}

// Rows of n pixels, stride apart, set to x.
WIDE_VECTOR_CLONES void store_rows_of(uint32_t* p, ptrdiff_t stride, uint32_t x, int n, int rows) {
  for (int y = 0; y < rows; ++y, p += stride) fill_span(p, x, n);
}

// The processor's string store fills as fast as memset does; below a couple
// of kilobytes its start-up costs more than a loop.
void store_row(uint32_t* p, uint32_t x, int n) {
#if defined(__x86_64__) || defined(__i386__)
  if (n >= 512) {
    size_t count = static_cast<size_t>(n);
    asm volatile("rep stosl" : "+D"(p), "+c"(count) : "a"(x) : "memory");
    return;
  }
#endif
  store_rows_of(p, 0, x, n, 1);
}

// A row of n >= k pixels combined k at a time: whole groups from the left and
// a last group ending at the row's end. The last group is read before any
// pixel is written, so the pixels it shares with the group before it come out
// of the same value twice, and no row pays for a loop over its odd pixels.
// Groups of 8 fit one register of the AVX2 clone, which would take wider
// ones through the stack.
template <int k>
inline void combine_groups(uint32_t* p, Rop rop, int n) {
  const Group<k> a = Group<k>{} + rop.a, x = Group<k>{} + rop.x;
  Group<k> last, v;
  std::memcpy(&last, p + n - k, sizeof last);
#pragma GCC unroll 2
  for (int i = 0; i + k < n; i += k) {
    std::memcpy(&v, p + i, sizeof v);
    store_group<k>(p + i, (v & a) ^ x);
  }
  store_group<k>(p + n - k, (last & a) ^ x);
}

WIDE_VECTOR_CLONES void combine_rows_of(uint32_t* p, ptrdiff_t stride, Rop rop, int n, int rows) {
  for (int y = 0; y < rows; ++y, p += stride) {
    if (n >= 8)
      combine_groups<8>(p, rop, n);
    else if (n >= 4)
      combine_groups<4>(p, rop, n);
    else
      for (int i = 0; i < n; ++i) p[i] = (p[i] & rop.a) ^ rop.x;
  }
}

// A narrow column, as the sides of an outline are: with the width known, each
// row is a few instructions.
template <int N>
void combine_narrow_rows(uint32_t* p, ptrdiff_t stride, Rop rop, int rows) {
  for (int y = 0; y < rows; ++y, p += stride)
    for (int i = 0; i < N; ++i) p[i] = (p[i] & rop.a) ^ rop.x;
}

constexpr int kNarrowest = 4;  // the widest column combine_rows has a loop of its own for

// A column of 1 to kNarrowest pixels.
MASKED_VECTOR_DEFAULT void combine_column(uint32_t* p, ptrdiff_t stride, Rop rop, int n, int rows) {
  switch (n) {
    case 1: return combine_narrow_rows<1>(p, stride, rop, rows);
    case 2: return combine_narrow_rows<2>(p, stride, rop, rows);
    case 3: return combine_narrow_rows<3>(p, stride, rop, rows);
    default: return combine_narrow_rows<4>(p, stride, rop, rows);
  }
}

#ifdef MASKED_VECTOR_VERSION
// With masked loads and stores a row of the column is one vector, whatever
// its width, and the pixels beside it are neither read nor written.
MASKED_VECTOR_VERSION void combine_column(uint32_t* p, ptrdiff_t stride, Rop rop, int n, int rows) {
  const __mmask8 lanes = static_cast<__mmask8>((1u << n) - 1);
  const __m128i a = _mm_set1_epi32(static_cast<int>(rop.a)), x = _mm_set1_epi32(static_cast<int>(rop.x));
  for (int y = 0; y < rows; ++y, p += stride)
    _mm_mask_storeu_epi32(p, lanes, _mm_xor_si128(_mm_and_si128(_mm_maskz_loadu_epi32(lanes, p), a), x));
}
#endif

void combine_rows(uint32_t* p, ptrdiff_t stride, Rop rop, int n, int rows) {
  if (n >= 1 && n <= kNarrowest)
    combine_column(p, stride, rop, n, rows);
  else
    combine_rows_of(p, stride, rop, n, rows);
}

// Combines every pixel of rects, whose row 0 column 0 is origin; false when
// all of them are empty. An outline's few bands and sides in one call.
MASKED_VECTOR_DEFAULT bool combine_rect_list(uint32_t* origin, ptrdiff_t stride, Rop rop, std::span<const RECT> rects) {
  bool painted = false;
  for (const RECT& r : rects) {
    if (is_empty(r)) continue;
    combine_rows(origin + r.top * stride + r.left, stride, rop, r.right - r.left, r.bottom - r.top);
    painted = true;
  }
  return painted;
}

#ifdef MASKED_VECTOR_VERSION
MASKED_VECTOR_VERSION inline void combine_lanes(uint32_t* q, __mmask8 lanes, __m256i a, __m256i x) {
  _mm256_mask_storeu_epi32(q, lanes, _mm256_xor_si256(_mm256_and_si256(_mm256_maskz_loadu_epi32(lanes, q), a), x));
}
MASKED_VECTOR_VERSION inline void combine_line(uint32_t* q, __mmask16 lanes, __m512i a, __m512i x) {
  _mm512_mask_storeu_epi32(q, lanes, _mm512_xor_si512(_mm512_and_si512(_mm512_maskz_loadu_epi32(lanes, q), a), x));
}

// A row of up to 8 pixels is one masked group; a longer one is taken a cache
// line at a time, masked at both ends, so that no access straddles two lines.
// Narrow sides and wide bands alike, with no call per rectangle.
MASKED_VECTOR_VERSION bool combine_rect_list(uint32_t* origin, ptrdiff_t stride, Rop rop,
                                             std::span<const RECT> rects) {
  const __m256i a = _mm256_set1_epi32(static_cast<int>(rop.a)), x = _mm256_set1_epi32(static_cast<int>(rop.x));
  const __m512i a16 = _mm512_set1_epi32(static_cast<int>(rop.a)), x16 = _mm512_set1_epi32(static_cast<int>(rop.x));
  bool painted = false;
  for (const RECT& r : rects) {
    if (is_empty(r)) continue;
    const int n = r.right - r.left;
    uint32_t* p = origin + r.top * stride + r.left;
    painted = true;
    if (n <= 8) {
      const __mmask8 lanes = static_cast<__mmask8>((1u << n) - 1);
      for (int y = r.top; y < r.bottom; ++y, p += stride) combine_lanes(p, lanes, a, x);
      continue;
    }
    for (int y = r.top; y < r.bottom; ++y, p += stride) {
      // The line's first pixel, which may lie before the rows: its lanes are masked off.
      const uintptr_t at = reinterpret_cast<uintptr_t>(p);
      const int skip = static_cast<int>((at / sizeof(uint32_t)) & 15);
      uint32_t* q = reinterpret_cast<uint32_t*>(at & ~uintptr_t{63});
      int left = n + skip;
      if (left <= 16) {
        combine_line(q, static_cast<__mmask16>((0xFFFFu << skip) & ((1u << left) - 1)), a16, x16);
        continue;
      }
      combine_line(q, static_cast<__mmask16>(0xFFFFu << skip), a16, x16);
      for (q += 16, left -= 16; left > 16; left -= 16, q += 16) {
        __m512i* g = reinterpret_cast<__m512i*>(q);
        _mm512_store_si512(g, _mm512_xor_si512(_mm512_and_si512(_mm512_load_si512(g), a16), x16));
      }
      combine_line(q, static_cast<__mmask16>((1u << left) - 1), a16, x16);
    }
  }
  return painted;
}
#endif

void combine_row(uint32_t* __restrict p, const uint32_t* __restrict a, const uint32_t* __restrict x, int n) {
  for (int i = 0; i < n; ++i) p[i] = (p[i] & a[i]) ^ x[i];
}

// Fills row[period..n) with copies of row[0..period), doubling what is done.
void repeat_period(uint32_t* row, int period, int n) {
  for (int done = period; done < n;) {
    const int count = std::min(done, n - done);
    std::memcpy(row + done, row, static_cast<size_t>(count) * sizeof(uint32_t));
    done += count;
  }
}

// How a paint changes the pixels of one drawing call, worked out once for the
// columns and rows that call may touch (its bounds). Pattern paints expand each
// pattern row across those columns, so drawing copies or combines whole rows.
class RowPainter {
 public:
  RowPainter(const Surface& s, const Paint& paint, const RECT& bounds) : s_(s), bounds_(bounds) {
    if (paint.pattern)
      prepare_pattern(paint);
    else
      prepare_solid(on_surface(s, rop2_for(paint.mode, paint.color)));
  }

  bool changes_nothing() const { return kind_ == Kind::none; }

  RowPainter(const RowPainter&) = delete;
  RowPainter& operator=(const RowPainter&) = delete;

  // Paints r, which lies within the bounds.
  void paint(const RECT& r) {
    const int n = r.right - r.left;
    switch (kind_) {
      case Kind::none: return;
      case Kind::store:
        // Whole rows of the surface lie end to end: one fill covers them all.
        if (n == s_.stride)
          store_row(s_.row(r.top) + r.left, rop_.x, n * (r.bottom - r.top));
        else if (n <= kNarrowest)
          // A store is the combine that keeps none of the kept bits: narrow
          // columns, as the sides of frames and edges, take its loops of their width.
          combine_rows(s_.row(r.top) + r.left, s_.stride, rop_, n, r.bottom - r.top);
        else
          store_rows(r);
        break;
      case Kind::combine: combine_rows(s_.row(r.top) + r.left, s_.stride, rop_, n, r.bottom - r.top); break;
      case Kind::pattern_store: store_pattern(r); break;
      case Kind::pattern_combine:
        each_row(r, [&](uint32_t* p, int y) {
          combine_row(p, pattern_row(ands_, y, r.left), pattern_row(xors_, y, r.left), n);
        });
        break;
    }
    painted_ = true;
  }

  // Paints rects, which moved by offset lie within the bounds: a solid
  // combine, as an outline's, decides how once for all of them.
  void paint_all(std::span<const RECT> rects, POINT offset) {
    if (kind_ != Kind::combine) {
      for (const RECT& r : rects)
        if (!is_empty(r)) paint(moved(r, offset));
      return;
    }
    if (combine_rect_list(s_.row(offset.y) + offset.x, s_.stride, rop_, rects)) painted_ = true;
  }

  // Paints rows top..bottom of the rectangles of one band of a clip, each cut
  // to columns left..right, which lie within the bounds. Row by row over all
  // of them, so that a row's pattern is looked up once however many narrow
  // pieces the band holds.
  void paint_band(std::span<const RECT> band, int top, int bottom, int left, int right) {
    if (kind_ == Kind::none) return;
    const std::span<const Piece> pieces = pieces_of(band, left, right);
    for (int y = top; y < bottom; ++y) {
      uint32_t* row = s_.row(y);
      switch (kind_) {
        case Kind::none: return;
        case Kind::store:
          for (const Piece& p : pieces) store_span(row + p.left, rop_.x, p.width);
          break;
        case Kind::combine:
          for (const Piece& p : pieces) combine_span(row + p.left, rop_, p.width);
          break;
        case Kind::pattern_store: {
          const uint32_t* from = pattern_row(xors_, y, bounds_.left);
          if (uniform_[slot(y)]) {
            for (const Piece& p : pieces) store_span(row + p.left, *from, p.width);
          } else {
            for (const Piece& p : pieces)
              std::memcpy(row + p.left, from + (p.left - bounds_.left), static_cast<size_t>(p.width) * sizeof(uint32_t));
          }
          break;
        }
        case Kind::pattern_combine: {
          const uint32_t* ands = pattern_row(ands_, y, bounds_.left);
          const uint32_t* xors = pattern_row(xors_, y, bounds_.left);
          for (const Piece& p : pieces) {
            const int offset = p.left - bounds_.left;
            combine_row(row + p.left, ands + offset, xors + offset, p.width);
          }
          break;
        }
      }
    }
    painted_ = true;
  }

  // The screen learns once per call what it has to show again, the bounds of
  // the call, which keeps its list short.
  ~RowPainter() {
    if (painted_) add_damage(s_, bounds_);
  }

 private:
  enum class Kind { none, store, combine, pattern_store, pattern_combine };

  void prepare_solid(Rop rop) {
    rop_ = rop;
    kind_ = ::w32::gdi::changes_nothing(rop) ? Kind::none : ignores_destination(s_, rop) ? Kind::store : Kind::combine;
  }

  void prepare_pattern(const Paint& paint) {
    const Pattern& pat = *paint.pattern;
    std::vector<Rop>& rops = scratch_rops();
    rops.resize(pat.pixels.size());
    const Rop fore = rop2_for(paint.mode, paint.fore), back = rop2_for(paint.mode, paint.back);
    bool nothing = true, store = true;
    for (size_t i = 0; i < rops.size(); ++i) {
      const uint32_t v = pat.pixels[i];
      rops[i] = on_surface(s_, pat.mono ? (v ? back : fore) : rop2_for(paint.mode, v));
      nothing = nothing && ::w32::gdi::changes_nothing(rops[i]);
      store = store && ignores_destination(s_, rops[i]);
    }
    if (nothing) {
      kind_ = Kind::none;
      return;
    }
    kind_ = store ? Kind::pattern_store : Kind::pattern_combine;
    width_ = bounds_.right - bounds_.left;
    rows_ = std::min(pat.height, bounds_.bottom - bounds_.top);
    const size_t size = static_cast<size_t>(width_) * static_cast<size_t>(rows_);
    xors_ = scratch_row(0, size);
    uniform_ = scratch_flags(static_cast<size_t>(rows_));
    ands_ = store ? nullptr : scratch_row(1, size);
    const int x0 = wrap(bounds_.left, paint.origin.x, pat.width);
    for (int k = 0; k < rows_; ++k) {
      const Rop* prow = rops.data() + static_cast<size_t>(wrap(bounds_.top + k, paint.origin.y, pat.height)) * pat.width;
      uint32_t* xs = xors_ + static_cast<size_t>(k) * width_;
      uint32_t* as = ands_ ? ands_ + static_cast<size_t>(k) * width_ : nullptr;
      const int period = std::min(width_, pat.width);
      for (int i = 0, px = x0; i < period; ++i) {
        xs[i] = prow[px].x;
        if (as) as[i] = prow[px].a;
        if (++px == pat.width) px = 0;
      }
      repeat_period(xs, period, width_);
      if (as) repeat_period(as, period, width_);
      uniform_[k] = std::all_of(prow, prow + pat.width, [&](const Rop& q) { return q.x == prow[0].x; });
    }
  }

  void store_rows(const RECT& r) const {
    store_rows_of(s_.row(r.top) + r.left, s_.stride, rop_.x, r.right - r.left, r.bottom - r.top);
  }

  // Copies the expanded rows. A row of one colour, like most rows of a grid,
  // is a plain fill, and one fill serves the whole rows of that colour that
  // follow it end to end.
  void store_pattern(const RECT& r) const {
    const int n = r.right - r.left;
    for (int y = r.top; y < r.bottom;) {
      const uint32_t* from = pattern_row(xors_, y, r.left);
      uint32_t* p = s_.row(y) + r.left;
      if (!uniform_[slot(y)]) {
        std::memcpy(p, from, static_cast<size_t>(n) * sizeof(uint32_t));
        ++y;
        continue;
      }
      int end = y + 1;
      if (n == s_.stride)
        while (end < r.bottom && uniform_[slot(end)] && *pattern_row(xors_, end, r.left) == *from) ++end;
      store_row(p, *from, n * (end - y));
      y = end;
    }
  }

  // The gaps between controls are a few pixels wide: those take a store each,
  // wider pieces the groups of a row.
  static void store_span(uint32_t* p, uint32_t x, int n) {
    switch (n) {
      case 4: p[3] = x; [[fallthrough]];
      case 3: p[2] = x; [[fallthrough]];
      case 2: p[1] = x; [[fallthrough]];
      case 1: p[0] = x; return;
      default: fill_span(p, x, n);
    }
  }
  static void combine_span(uint32_t* p, Rop rop, int n) {
    for (int i = 0; i < n; ++i) p[i] = (p[i] & rop.a) ^ rop.x;
  }

  // Where each rectangle of a band, cut to the columns left..right, starts
  // and how wide it is; the empty ones left out.
  struct Piece {
    int left, width;
  };
  static std::span<const Piece> pieces_of(std::span<const RECT> band, int left, int right) {
    thread_local std::vector<Piece> pieces;
    if (pieces.size() < band.size()) pieces.resize(band.size());
    Piece* out = pieces.data();
    for (const RECT& c : band) {
      const int l = std::max<int>(c.left, left), r = std::min<int>(c.right, right);
      if (l < r) *out++ = Piece{l, r - l};
    }
    return std::span<const Piece>(pieces.data(), out);
  }

  // Calls f(pointer to the row's first pixel of r, y) for every row of r.
  template <class F>
  void each_row(const RECT& r, F f) const {
    uint32_t* p = s_.row(r.top) + r.left;
    const ptrdiff_t stride = s_.stride;
    for (int y = r.top; y < r.bottom; ++y, p += stride) f(p, y);
  }

  // Row k of the expanded rows serves every row y with y - top = k modulo
  // their count: either the pattern's height or all the rows there are.
  int slot(int y) const { return (y - bounds_.top) % rows_; }
  const uint32_t* pattern_row(const uint32_t* rows, int y, int x) const {
    return rows + static_cast<size_t>(slot(y)) * width_ + (x - bounds_.left);
  }

  // Drawing is single-threaded per thread's DCs; the expanded rows of one call
  // reuse the memory of the previous one.
  static std::vector<Rop>& scratch_rops() {
    thread_local std::vector<Rop> rops;
    return rops;
  }
  static uint32_t* scratch_row(int which, size_t size) {
    thread_local std::vector<uint32_t> rows[2];
    if (rows[which].size() < size) rows[which].resize(size);
    return rows[which].data();
  }
  static char* scratch_flags(size_t size) {
    thread_local std::vector<char> flags;
    if (flags.size() < size) flags.resize(size);
    return flags.data();
  }

  const Surface& s_;
  RECT bounds_;
  Kind kind_ = Kind::none;
  Rop rop_;
  int width_ = 0, rows_ = 0;
  uint32_t* xors_ = nullptr;
  uint32_t* ands_ = nullptr;
  char* uniform_ = nullptr;  // per expanded row: all of one colour
  bool painted_ = false;
};

}  // namespace

RECT bounding(const RECT& a, const RECT& b) {
  if (is_empty(a)) return b;
  if (is_empty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void add_damage(const Surface& s, const RECT& rect) {
  if (s.damage) s.damage->add(rect);
}

std::span<const RECT> clip_rects_across(const Clip& clip, const RECT& r) {
  const std::vector<RECT>& all = clip.rects;
  // The screen's own DC and most windows' have one.
  if (all.size() == 1) return all[0].top < r.bottom && r.top < all[0].bottom ? all : std::span<const RECT>();
  const auto first = std::partition_point(all.begin(), all.end(), [&](const RECT& c) { return c.bottom <= r.top; });
  const auto last = std::partition_point(first, all.end(), [&](const RECT& c) { return c.top < r.bottom; });
  return std::span<const RECT>(first, last);
}

// How many of the band's rectangles the columns of r meet, counted up to three.
int pieces_across(std::span<const RECT>::iterator band, std::span<const RECT>::iterator end, const RECT& r) {
  int pieces = 0;
  for (auto c = band; c != end && pieces < 3; ++c) pieces += c->left < r.right && r.left < c->right;
  return pieces;
}

bool paints_nothing(const Surface& s, const Paint& paint) {
  return !paint.pattern && changes_nothing(on_surface(s, rop2_for(paint.mode, paint.color)));
}

void fill_rect(const Surface& s, const Clip& clip, const RECT& rect, const Paint& paint) {
  RECT r = intersect(rect, clip.bounds);
  if (is_empty(r)) return;
  RowPainter painter(s, paint, r);
  if (painter.changes_nothing()) return;
  // A clip of one rectangle is its bounds, which r already lies in.
  if (clip.rects.size() == 1) {
    painter.paint(r);
    return;
  }
  const std::span<const RECT> across = clip_rects_across(clip, r);
  for (auto band = across.begin(); band != across.end();) {
    const auto end = std::find_if(band, across.end(), [&](const RECT& c) { return c.top != band->top; });
    const int top = std::max(band->top, r.top), bottom = std::min(band->bottom, r.bottom);
    if (top < bottom && pieces_across(band, end, r) > 2) {
      painter.paint_band(std::span<const RECT>(band, end), top, bottom, r.left, r.right);
    } else if (top < bottom) {
      // One or two pieces, as the sides of a frame in a ring of a clip: each
      // filled whole takes the loops of its width.
      for (auto c = band; c != end; ++c) {
        const RECT part = intersect(r, *c);
        if (!is_empty(part)) painter.paint(part);
      }
    }
    band = end;
  }
}

void fill_rects(const Surface& s, const Clip& clip, std::span<const RECT> rects, const Paint& paint) {
  RECT all{0, 0, 0, 0};
  for (const RECT& r : rects) all = bounding(all, r);
  fill_rects(s, clip, rects, POINT{0, 0}, all, paint);
}

void fill_rects(const Surface& s, const Clip& clip, std::span<const RECT> rects, POINT offset, const RECT& all,
                const Paint& paint) {
  const RECT bounds = intersect(all, clip.bounds);
  if (is_empty(bounds)) return;
  RowPainter painter(s, paint, bounds);
  if (painter.changes_nothing()) return;
  const std::span<const RECT> across = clip_rects_across(clip, bounds);
  // All of them within one clip rectangle, as a drag's outline mostly is: nothing to cut.
  if (across.size() == 1 && contains(across[0], all)) {
    painter.paint_all(rects, offset);
    return;
  }
  for (const RECT& c : across)
    for (const RECT& r : rects) {
      RECT part = intersect(moved(r, offset), c);
      if (!is_empty(part)) painter.paint(part);
    }
}

void fill_region(const Surface& s, const Clip& clip, const Region& shape, const Paint& paint) {
  Region visible = shape;
  visible.intersect(clip.region);
  if (visible.empty()) return;
  RowPainter painter(s, paint, visible.bounds());
  if (painter.changes_nothing()) return;
  Scratch<RECT> rects;
  visible.rects_into(*rects);
  for (const RECT& r : *rects) painter.paint(r);
}

}  // namespace w32::gdi
