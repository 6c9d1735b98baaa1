// BitBlt, StretchBlt and MaskBlt for any ternary raster operation. The source
// block is read before anything is written, so a blit within one surface
// (scrolling) sees the pixels as they were.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gdi/dc.h"
#include "gdi/geometry.h"
#include "gdi/wide_vectors.h"

using namespace w32;
using namespace w32::gdi;

namespace {

// The result of a ternary raster operation, truth table t indexed by
// (pattern bit, source bit, destination bit), for all 32 bits at once.
inline uint32_t rop3(uint32_t t, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t out = 0;
  for (int i = 0; i < 8; ++i)
    if (t & (1u << i)) out |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  return out;
}

bool uses_source(uint32_t t) { return ((t >> 2) & 0x33) != (t & 0x33); }
bool uses_pattern(uint32_t t) { return ((t >> 4) & 0x0F) != (t & 0x0F); }

// Source coordinate for each destination coordinate of a stretched axis.
// dst_lo..: the destination extent's low edge and length; src likewise; flip mirrors.
std::vector<int> axis_map(long long from, long long to, long long dst_lo, long long dst_len, long long src_lo,
                          long long src_len, bool flip) {
  std::vector<int> map;
  map.reserve(static_cast<size_t>(to - from));
  for (long long v = from; v < to; ++v) {
    long long i = v - dst_lo;
    long long k = ((2 * i + 1) * src_len) / (2 * dst_len);
    map.push_back(static_cast<int>(src_lo + (flip ? src_len - 1 - k : k)));
  }
  return map;
}

// Source pixels as destination pixel values: monochrome sources take the
// destination's text (0) and background (1) colours; colour sources going to a
// monochrome destination become white where they match the source's background.
struct SourceConvert {
  enum { same, mono_to_color, color_to_mono } how = same;
  uint32_t fore = 0, back = 0, src_bk = 0;
  uint32_t operator()(uint32_t p) const {
    switch (how) {
      case mono_to_color: return (p & 0x00FFFFFFu) ? back : fore;
      case color_to_mono: return (p & 0x00FFFFFFu) == src_bk ? 0x00FFFFFFu : 0u;
      default: return p;
    }
  }
};

// A monochrome bitmap choosing, pixel by pixel, between the foreground
// operation (bit 1) and this background one (bit 0).
struct Mask {
  Surface bits;
  POINT at{0, 0};  // the mask pixel of the rectangle's top left
  uint32_t table = 0;
};

struct Blit {
  Dc* dst;
  Surface ds;
  Dc* src = nullptr;
  Surface ss;
  uint32_t table;
  Paint pattern;
  bool has_pattern = false;
  SourceConvert convert;
  const Mask* mask = nullptr;
  POINT mask_offset{0, 0};  // mask pixel minus destination surface pixel
};

uint32_t pattern_at(const Paint& p, int x, int y) {
  if (!p.pattern) return p.color;
  const Pattern& pat = *p.pattern;
  long long px = (x - static_cast<long long>(p.origin.x)) % pat.width, py = (y - static_cast<long long>(p.origin.y)) % pat.height;
  if (px < 0) px += pat.width;
  if (py < 0) py += pat.height;
  uint32_t v = pat.pixels[static_cast<size_t>(py) * pat.width + static_cast<size_t>(px)];
  return pat.mono ? (v ? p.back : p.fore) : v;
}

// The source pixels behind a block of the destination, converted: the one
// behind destination pixel (x, y) is at(x, y).
struct SourceRows {
  const uint32_t* first = nullptr;  // behind the block's top left; null without a source
  ptrdiff_t stride = 0;
  RECT area{0, 0, 0, 0};
  const uint32_t* at(int x, int y) const {
    return first ? first + (y - area.top) * stride + (x - area.left) : nullptr;
  }
};

// A copy of the source pixels behind every destination pixel of area, so the
// writes may overwrite the source.
std::vector<uint32_t> read_block(const Blit& b, const RECT& area, const std::vector<int>& xs,
                                 const std::vector<int>& ys) {
  const int w = area.right - area.left;
  std::vector<uint32_t> block(static_cast<size_t>(w) * static_cast<size_t>(area.bottom - area.top));
  // An unstretched, unmirrored row is one run of source pixels.
  const bool straight = xs.back() - xs.front() == w - 1 && xs.front() <= xs.back();
  for (int y = area.top; y < area.bottom; ++y) {
    const uint32_t* srow = b.ss.row(ys[static_cast<size_t>(y - area.top)]);
    uint32_t* out = block.data() + static_cast<size_t>(y - area.top) * w;
    if (straight && b.convert.how == SourceConvert::same)
      std::memcpy(out, srow + xs[0], static_cast<size_t>(w) * sizeof(uint32_t));
    else
      for (int x = area.left; x < area.right; ++x) out[x - area.left] = b.convert(srow[xs[static_cast<size_t>(x - area.left)]]);
  }
  return block;
}

// Writes f(pattern, source, destination) over part.
template <class F>
void write_with(const Blit& b, const RECT& part, const SourceRows& source, F f) {
  const uint32_t keep = b.ds.keep;
  for (int y = part.top; y < part.bottom; ++y) {
    uint32_t* drow = b.ds.row(y);
    const uint32_t* in = source.at(part.left, y);
    for (int x = part.left; x < part.right; ++x) {
      uint32_t p = b.has_pattern ? pattern_at(b.pattern, x, y) : 0;
      uint32_t d = drow[x];
      drow[x] = (d & ~keep) | (f(p, in ? in[x - part.left] : 0, d) & keep);
    }
  }
}

// SRCCOPY writes without reading: the bits a surface does not keep are zero.
void copy_rows(const Blit& b, const RECT& part, const SourceRows& source) {
  const int n = part.right - part.left;
  const uint32_t keep = b.ds.keep;
  for (int y = part.top; y < part.bottom; ++y) {
    uint32_t* __restrict out = b.ds.row(y) + part.left;
    const uint32_t* __restrict in = source.at(part.left, y);
    if (keep == 0xFFFFFFFFu)
      std::memcpy(out, in, static_cast<size_t>(n) * sizeof(uint32_t));
    else
      for (int i = 0; i < n; ++i) out[i] = in[i] & keep;
  }
}

// The source pixel where the mask pixel is set and the destination's
// elsewhere (an icon's transparency), changing only the bits in keep: a
// select without branches, n pixels in each of rows rows.
WIDE_VECTOR_CLONES void put_through_mask(uint32_t* d, ptrdiff_t d_stride, const uint32_t* s, ptrdiff_t s_stride,
                                         const uint32_t* m, ptrdiff_t m_stride, int n, int rows, uint32_t keep) {
  for (int y = 0; y < rows; ++y) {
    uint32_t* __restrict out = d + y * d_stride;
    const uint32_t* __restrict in = s + y * s_stride;
    const uint32_t* __restrict bits = m + y * m_stride;
    for (int i = 0; i < n; ++i) {
      const uint32_t chosen = (bits[i] & 0x00FFFFFFu) ? keep : 0u;
      out[i] ^= (in[i] ^ out[i]) & chosen;
    }
  }
}

// Writes the foreground or the background operation's result, as the mask bit says.
void write_masked(const Blit& b, const RECT& part, const SourceRows& source) {
  const int n = part.right - part.left;
  const uint32_t keep = b.ds.keep, fore = b.table, back = b.mask->table;
  const uint32_t* mask_first = b.mask->bits.row(part.top + b.mask_offset.y) + b.mask_offset.x + part.left;
  if (fore == 0xCC && back == 0xAA) {
    put_through_mask(b.ds.row(part.top) + part.left, b.ds.stride, source.at(part.left, part.top), source.stride,
                     mask_first, b.mask->bits.stride, n, part.bottom - part.top, keep);
    return;
  }
  for (int y = part.top; y < part.bottom; ++y) {
    uint32_t* drow = b.ds.row(y) + part.left;
    const uint32_t* mrow = mask_first + (y - part.top) * b.mask->bits.stride;
    const uint32_t* in = source.at(part.left, y);
    for (int i = 0; i < n; ++i) {
      const uint32_t p = b.has_pattern ? pattern_at(b.pattern, part.left + i, y) : 0;
      const uint32_t d = drow[i], s = in ? in[i] : 0;
      const uint32_t out = rop3((mrow[i] & 0x00FFFFFFu) ? fore : back, p, s, d);
      drow[i] = (d & ~keep) | (out & keep);
    }
  }
}

void write_part(const Blit& b, const RECT& part, const SourceRows& source) {
  // The common operations get loops of their own; any other goes through the truth table.
  switch (b.mask ? ~0u : b.table) {
    case ~0u: write_masked(b, part, source); break;
    case 0xCC: copy_rows(b, part, source); break;
    case 0x66: write_with(b, part, source, [](uint32_t, uint32_t s, uint32_t d) { return s ^ d; }); break;
    case 0x88: write_with(b, part, source, [](uint32_t, uint32_t s, uint32_t d) { return s & d; }); break;
    case 0xEE: write_with(b, part, source, [](uint32_t, uint32_t s, uint32_t d) { return s | d; }); break;
    case 0x33: write_with(b, part, source, [](uint32_t, uint32_t s, uint32_t) { return ~s; }); break;
    case 0xF0: write_with(b, part, source, [](uint32_t p, uint32_t, uint32_t) { return p; }); break;
    default: {
      const uint32_t t = b.table;
      write_with(b, part, source, [t](uint32_t p, uint32_t s, uint32_t d) { return rop3(t, p, s, d); });
    }
  }
  add_damage(b.ds, part);
}

// StretchBlt with an optional mask; a masked blit is never stretched (the
// caller checks that the mask covers the rectangle).
BOOL blit(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc, int hSrc,
          uint32_t table, const Mask* mask) {
  Blit b;
  b.dst = find_dc(hdcDest);
  if (!b.dst) return FALSE;
  b.ds = surface_of(*b.dst);
  b.table = table;
  b.mask = mask;
  if (uses_source(table) || (mask && uses_source(mask->table))) {
    b.src = find_dc(hdcSrc);
    if (!b.src || wSrc == 0 || hSrc == 0) return FALSE;
    b.ss = surface_of(*b.src);
    if (b.ss.mono && !b.ds.mono) {
      b.convert.how = SourceConvert::mono_to_color;
      b.convert.fore = pixel_of(b.dst->state.text_color);
      b.convert.back = pixel_of(b.dst->state.bk_color);
    } else if (!b.ss.mono && b.ds.mono) {
      b.convert.how = SourceConvert::color_to_mono;
      b.convert.src_bk = pixel_of(b.src->state.bk_color);
    }
  } else {
    wSrc = wDest;
    hSrc = hDest;
  }
  if (uses_pattern(table) || (mask && uses_pattern(mask->table))) {
    b.has_pattern = brush_paint(*b.dst, b.ds, b.dst->state.brush, R2_COPYPEN, &b.pattern);
    if (!b.has_pattern) return TRUE;  // a null brush paints nothing
  }
  if (wDest == 0 || hDest == 0) return TRUE;

  RECT dr = to_surface(*b.dst, rect_of_extent(xDest, yDest, wDest, hDest));
  if (mask) b.mask_offset = POINT{mask->at.x - dr.left, mask->at.y - dr.top};
  RECT sr{0, 0, 0, 0};
  if (b.src) sr = to_surface(*b.src, rect_of_extent(xSrc, ySrc, wSrc, hSrc));
  const bool flip_x = (wDest < 0) != (wSrc < 0), flip_y = (hDest < 0) != (hSrc < 0);
  RECT area = intersect(dr, b.dst->clip.bounds);
  if (is_empty(area)) return TRUE;
  const long long dw = dr.right - dr.left, dh = dr.bottom - dr.top;
  const long long sw = b.src ? sr.right - sr.left : dw, sh = b.src ? sr.bottom - sr.top : dh;
  SourceRows source;
  std::vector<uint32_t> block;
  if (b.src && sw == dw && sh == dh && !flip_x && !flip_y && b.convert.how == SourceConvert::same &&
      b.ss.base != b.ds.base) {
    // Unstretched from another surface: the writes read the source in place.
    const int dx = sr.left - dr.left, dy = sr.top - dr.top;
    area = intersect(area, RECT{-dx, -dy, b.ss.width - dx, b.ss.height - dy});
    if (is_empty(area)) return TRUE;
    source = SourceRows{b.ss.row(area.top + dy) + area.left + dx, b.ss.stride, area};
  } else if (b.src) {
    std::vector<int> xs = axis_map(area.left, area.right, dr.left, dw, sr.left, sw, flip_x);
    std::vector<int> ys = axis_map(area.top, area.bottom, dr.top, dh, sr.top, sh, flip_y);
    // Only the columns and rows whose source pixel exists are drawn; the maps
    // are monotonic, so those form one block.
    auto outside = [](int v, int n) { return v < 0 || v >= n; };
    size_t x0 = 0, x1 = xs.size(), y0 = 0, y1 = ys.size();
    while (x0 < x1 && outside(xs[x0], b.ss.width)) ++x0;
    while (x1 > x0 && outside(xs[x1 - 1], b.ss.width)) --x1;
    while (y0 < y1 && outside(ys[y0], b.ss.height)) ++y0;
    while (y1 > y0 && outside(ys[y1 - 1], b.ss.height)) --y1;
    if (x0 == x1 || y0 == y1) return TRUE;
    xs = std::vector<int>(xs.begin() + static_cast<ptrdiff_t>(x0), xs.begin() + static_cast<ptrdiff_t>(x1));
    ys = std::vector<int>(ys.begin() + static_cast<ptrdiff_t>(y0), ys.begin() + static_cast<ptrdiff_t>(y1));
    area = RECT{area.left + static_cast<LONG>(x0), area.top + static_cast<LONG>(y0), area.left + static_cast<LONG>(x1),
                area.top + static_cast<LONG>(y1)};
    block = read_block(b, area, xs, ys);
    source = SourceRows{block.data(), area.right - area.left, area};
  }
  for (const RECT& c : clip_rects_across(b.dst->clip, area)) {
    RECT part = intersect(area, c);
    if (!is_empty(part)) write_part(b, part, source);
  }
  return TRUE;
}

}  // namespace

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                       int wSrc, int hSrc, DWORD rop) {
  return blit(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, (rop >> 16) & 0xFF, nullptr);
}

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  return StretchBlt(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop);
}

BOOL WINAPI MaskBlt(HDC hdcDest, int xDest, int yDest, int width, int height, HDC hdcSrc, int xSrc, int ySrc,
                    HBITMAP hbmMask, int xMask, int yMask, DWORD rop) {
  const uint32_t fore = (rop >> 16) & 0xFF;
  if (!hbmMask) return blit(hdcDest, xDest, yDest, width, height, hdcSrc, xSrc, ySrc, width, height, fore, nullptr);
  Bitmap* bits = find_bitmap(hbmMask);
  // The mask is monochrome and covers the rectangle.
  if (!bits || bits->bits_pixel != 1 || width < 0 || height < 0 || xMask < 0 || yMask < 0 ||
      xMask + static_cast<long long>(width) > bits->width || yMask + static_cast<long long>(height) > bits->height)
    return FALSE;
  const Mask mask{bits->surface(), POINT{xMask, yMask}, (rop >> 24) & 0xFF};
  return blit(hdcDest, xDest, yDest, width, height, hdcSrc, xSrc, ySrc, width, height, fore, &mask);
}
