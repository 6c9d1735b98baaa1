// Thousands of random fills, outlines and lines, in every ROP2 mode, with
// solid and pattern brushes, thin, styled and wide pens, clip regions and
// viewport origins, on the screen, a 32-bit bitmap and a monochrome bitmap.
// Each family of drawings must leave exactly the pixels recorded here: the
// raster paths may get faster, never different.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/boot.h"
#include "win32_host.h"
#include "windows.h"

namespace {

// Only this top-left area is scattered and hashed, even on a larger screen. The size also sets the
// ranges of the random coordinates, so changing it changes every drawing and every recorded hash.
constexpr int kWidth = 160, kHeight = 120;

// A small deterministic generator; the standard distributions differ between libraries.
class Random {
 public:
  // A xorshift state of zero would stay zero for ever, since shifts and XORs cannot set a bit; the
  // + 1 keeps a seed of 0 from starting there.
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<uint32_t>(state_ >> 16);
  }
  // n must be above zero, as the remainder divides by it. The remainder favours low results very
  // slightly, which does not matter here: only repeatability does.
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
  // Both ends can come up: between(0, 9) is 0 + below(10).
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  uint64_t state_;
};

// Takes the running hash and returns the next one, so calls can be chained: hashing row after row
// gives the same value as hashing all the bytes in one go.
uint64_t fnv(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

// The order of the enumerators in both enums is fixed: their numeric values seed the generator in
// record() and index the name tables in name_of().
enum class Family { fills, rectangles, ellipses, lines };
enum class Target { screen, color_bitmap, mono_bitmap };

// One drawing surface: a DC and a way to read back its pixels.
struct Canvas {
  Target target;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;

  explicit Canvas(Target t) : target(t) {
    if (t == Target::screen) {
      dc = GetDC(nullptr);
      return;
    }
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(kWidth, kHeight, 1, t == Target::mono_bitmap ? 1 : 32, nullptr);
    // The DC's first bitmap is kept because the destructor has to select it back: a bitmap still
    // selected into a DC cannot be deleted.
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    if (target == Target::screen) {
      // The screen DC was borrowed with GetDC, so it is released, whereas a DC from
      // CreateCompatibleDC is deleted.
      ReleaseDC(nullptr, dc);
      return;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }

  // Random pixels to start from, so every mode shows what it does to them.
  void scatter(Random& rnd) const {
    std::vector<uint32_t> noise(static_cast<size_t>(kWidth) * kHeight);
    // The noise is drawn before the targets part ways, so each target uses up the same number of
    // random values here. The shifted second value fills the upper half with fresh bits.
    for (uint32_t& p : noise) p = rnd.next() ^ (rnd.next() << 16);
    if (target != Target::screen) {
      // Monochrome rows take 16-pixel words, so the same noise serves as their bits.
      SetBitmapBits(bitmap, static_cast<DWORD>(noise.size() * 4), noise.data());
      return;
    }
    // The screen has no bitmap handle to write bits to, so its noise goes through a temporary
    // bitmap and a plain copy.
    HBITMAP source = CreateBitmap(kWidth, kHeight, 1, 32, noise.data());
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ was = SelectObject(mem, source);
    BitBlt(dc, 0, 0, kWidth, kHeight, mem, 0, 0, SRCCOPY);
    SelectObject(mem, was);
    DeleteDC(mem);
    DeleteObject(source);
  }

  uint64_t hash(uint64_t h) const {
    if (target == Target::screen) {
      int w = 0, ht = 0;
      const DWORD* p = Win32HostScreenPixels(&w, &ht);
      // Rows lie w pixels apart in the screen buffer, but only the first kWidth of each are
      // hashed, so the result does not depend on how wide the screen is.
      for (int y = 0; y < kHeight; ++y) h = fnv(h, p + static_cast<size_t>(y) * w, kWidth * sizeof(DWORD));
      return h;
    }
    // Monochrome rows are padded to 16-bit words: (160 + 15) / 16 * 2 = 20 bytes. A 32-bit row
    // takes 160 * 4 = 640.
    const size_t row_bytes = target == Target::mono_bitmap ? (kWidth + 15) / 16 * 2 : kWidth * 4;
    std::vector<unsigned char> bits(row_bytes * kHeight);
    GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
    return fnv(h, bits.data(), bits.size());
  }
};

HBITMAP random_pattern_bitmap(Random& rnd) {
  if (rnd.chance(50)) {
    // Size 8 by 8 is favoured, and the rest runs from 1 to 11 so that patterns also repeat at odd
    // steps. Up to 11 pixels fit one 16-bit word per row, so h words would do and the buffer holds
    // twice that.
    const int w = rnd.chance(60) ? 8 : rnd.between(1, 11), h = rnd.chance(60) ? 8 : rnd.between(1, 11);
    std::vector<uint16_t> rows(static_cast<size_t>(h) * 2);
    for (uint16_t& r : rows) r = static_cast<uint16_t>(rnd.next());
    return CreateBitmap(w, h, 1, 1, rows.data());
  }
  const int w = rnd.between(1, 10), h = rnd.between(1, 10);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (uint32_t& p : pixels) p = rnd.next();
  return CreateBitmap(w, h, 1, 32, pixels.data());
}

// A brush of any kind, made current on dc as well; nullptr stands for none made.
HBRUSH random_brush(Random& rnd, HDC dc) {
  HBRUSH brush = nullptr;
  switch (rnd.below(4)) {
    // A stock brush is not ours to delete. The nullptr tells record() to skip the deletion and
    // draw_fill() to choose a stock brush itself.
    case 0: SelectObject(dc, GetStockObject(NULL_BRUSH)); return nullptr;
    case 1: brush = CreateSolidBrush(rnd.next() & 0xFFFFFF); break;
    // Cases 2 and 3 both land here, so half of the brushes are patterns.
    default: {
      HBITMAP bits = random_pattern_bitmap(rnd);
      brush = CreatePatternBrush(bits);
      // The pattern brush keeps its own copy of the pattern, so the bitmap can go at once.
      DeleteObject(bits);
    }
  }
  SelectObject(dc, brush);
  return brush;
}

HPEN random_pen(Random& rnd, HDC dc) {
  // PS_SOLID is listed twice to come up in two of eight pens.
  static const int kStyles[] = {PS_SOLID, PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
  const int style = kStyles[rnd.below(8)];
  // Width 3 comes up in about 37 of 100 pens: 30 from the first choice and a tenth of the other
  // 70. Width 0 is GDI's one-pixel pen.
  const int width = rnd.chance(30) ? 3 : rnd.between(0, 9);
  HPEN pen = CreatePen(style, width, rnd.next() & 0xFFFFFF);
  SelectObject(dc, pen);
  return pen;
}

// The attributes and clip every drawing starts from.
void random_state(Random& rnd, HDC dc) {
  // The sixteen modes are consecutive numbers from R2_BLACK to R2_WHITE, so a plain range reaches
  // each of them.
  SetROP2(dc, rnd.between(R2_BLACK, R2_WHITE));
  SetTextColor(dc, rnd.next() & 0xFFFFFF);
  SetBkColor(dc, rnd.next() & 0xFFFFFF);
  SetBkMode(dc, rnd.chance(50) ? OPAQUE : TRANSPARENT);
  SetBrushOrgEx(dc, rnd.between(-20, 20), rnd.between(-20, 20), nullptr);
  SetViewportOrgEx(dc, rnd.chance(50) ? 0 : rnd.between(-15, 15), rnd.chance(50) ? 0 : rnd.between(-15, 15), nullptr);
  SelectClipRgn(dc, nullptr);
  if (rnd.chance(50)) {
    // The clip starts empty and grows by one to four rectangles. XOR cuts holes where a part
    // overlaps what is there already, giving regions of many pieces.
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    for (int i = rnd.between(1, 4); i > 0; --i) {
      int x = rnd.between(-10, kWidth), y = rnd.between(-10, kHeight);
      HRGN part = CreateRectRgn(x, y, x + rnd.between(1, 90), y + rnd.between(1, 70));
      CombineRgn(clip, clip, part, rnd.chance(75) ? RGN_OR : RGN_XOR);
      DeleteObject(part);
    }
    // SelectClipRgn works with a copy of the region, so the original can be deleted straight away.
    SelectClipRgn(dc, clip);
    DeleteObject(clip);
  }
}

RECT random_rect(Random& rnd) {
  // Mostly on the canvas, sometimes past its edges, inverted or empty.
  int x = rnd.between(-30, kWidth + 10), y = rnd.between(-30, kHeight + 10);
  int w = rnd.chance(10) ? rnd.between(-5, 2) : rnd.between(1, 140), h = rnd.chance(10) ? rnd.between(-5, 2) : rnd.between(1, 100);
  // Coordinates far beyond 16 bits, with top and bottom swapped: from x 10, y 50 this gives 10,
  // 50, 200010, -99950, which covers the canvas right of x and above y.
  if (rnd.chance(5)) return RECT{x, y, x + 200000, y - 100000};
  return RECT{x, y, x + w, y + h};
}

POINT random_point(Random& rnd) { return POINT{rnd.between(-40, kWidth + 40), rnd.between(-40, kHeight + 40)}; }

void draw_fill(Random& rnd, HDC dc, HBRUSH brush) {
  static const DWORD kPatBlt[] = {PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, 0x000F0001, 0x00AA0029};
  const RECT r = random_rect(rnd);
  HBRUSH use = brush ? brush : static_cast<HBRUSH>(GetStockObject(rnd.chance(50) ? NULL_BRUSH : GRAY_BRUSH));
  switch (rnd.below(6)) {
    case 0:
    case 1: FillRect(dc, &r, use); break;
    case 2: FrameRect(dc, &r, use); break;
    case 3: InvertRect(dc, &r); break;
    // PatBlt takes no brush argument and paints with the one random_brush() selected into the DC,
    // not with `use`. Width and height may be negative here.
    case 4: PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, kPatBlt[rnd.below(7)]); break;
    default: {
      HRGN area = CreateRectRgn(r.left, r.top, r.right, r.bottom);
      HRGN hole = CreateRectRgn(r.left + 3, r.top + 2, r.left + 20, r.top + 9);
      // XOR removes the hole where it lies inside the area and adds it where it sticks out. With
      // an area from x 0 to 10, the hole's columns 3 to 9 are cut and 10 to 19 added, in the rows
      // they share.
      CombineRgn(area, area, hole, RGN_XOR);
      if (rnd.chance(50))
        FillRgn(dc, area, use);
      else
        InvertRgn(dc, area);
      DeleteObject(hole);
      DeleteObject(area);
    }
  }
}

void draw_line(Random& rnd, HDC dc) {
  std::vector<POINT> pts;
  const int n = rnd.between(2, 6);
  for (int i = 0; i < n; ++i) {
    POINT p = random_point(rnd);
    // Axis-aligned steps, as outlines and grids draw, are the common case.
    if (i > 0 && rnd.chance(60)) (rnd.chance(50) ? p.x : p.y) = (rnd.chance(50) ? pts.back().x : pts.back().y);
    pts.push_back(p);
  }
  if (rnd.chance(50)) {
    Polyline(dc, pts.data(), n);
    return;
  }
  // LineTo starts from the DC's current position and moves it to the end point, so the first point
  // has to be set before the chain begins.
  MoveToEx(dc, pts[0].x, pts[0].y, nullptr);
  for (int i = 1; i < n; ++i) LineTo(dc, pts[static_cast<size_t>(i)].x, pts[static_cast<size_t>(i)].y);
}

// Only the fills take the brush as an argument. The other families use the pen and brush selected
// in the DC, so those must be in place before this is called.
void draw(Family family, Random& rnd, HDC dc, HBRUSH brush) {
  switch (family) {
    case Family::fills: draw_fill(rnd, dc, brush); break;
    case Family::rectangles: {
      RECT r = random_rect(rnd);
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
      break;
    }
    case Family::ellipses: {
      RECT r = random_rect(rnd);
      Ellipse(dc, r.left, r.top, r.right, r.bottom);
      break;
    }
    case Family::lines: draw_line(rnd, dc); break;
  }
}

// The hash of the pixels after `scenes` random scenes of `family` on target.
uint64_t record(Family family, Target target, int scenes) {
  // Each pair has its own sequence: fills on the screen get seed 1, lines on the monochrome bitmap
  // 3 * 16 + 2 + 1 = 51.
  Random rnd(static_cast<uint64_t>(family) * 16 + static_cast<uint64_t>(target) + 1);
  Canvas canvas(target);
  uint64_t h = 0xCBF29CE484222325ull;
  for (int scene = 0; scene < scenes; ++scene) {
    canvas.scatter(rnd);
    for (int i = 0; i < 8; ++i) {
      // Saving and restoring around each drawing keeps its mode, clip and origins from leaking
      // into the next. It also takes the new pen and brush out of the DC, which must happen before
      // they are deleted.
      const int saved = SaveDC(canvas.dc);
      random_state(rnd, canvas.dc);
      HPEN pen = random_pen(rnd, canvas.dc);
      HBRUSH brush = random_brush(rnd, canvas.dc);
      draw(family, rnd, canvas.dc, brush);
      RestoreDC(canvas.dc, saved);
      DeleteObject(pen);
      if (brush) DeleteObject(brush);
    }
    // Eight drawings pile up on one noise background before the pixels are hashed, and the hash
    // runs on from scene to scene.
    h = canvas.hash(h);
  }
  return h;
}

struct Recorded {
  Family family;
  Target target;
  uint64_t hash;
};

// The values depend on the exact order and number of random draws. Adding, dropping or moving a
// single rnd call changes them even when the raster code stays the same.
const Recorded kRecorded[] = {
    {Family::fills, Target::screen, 0xA233FE4888A881E7ull},
    {Family::fills, Target::color_bitmap, 0x29876F9D511D073Bull},
    {Family::fills, Target::mono_bitmap, 0xCB803AD47B55C198ull},
    {Family::rectangles, Target::screen, 0x51D895B8007073F6ull},
    {Family::rectangles, Target::color_bitmap, 0x94B1DD43D93B6349ull},
    {Family::rectangles, Target::mono_bitmap, 0x0E9D8C1B858D5C23ull},
    {Family::ellipses, Target::screen, 0xC30021FA9157949Bull},
    {Family::ellipses, Target::color_bitmap, 0x0A58AB8E7A4D7C13ull},
    {Family::ellipses, Target::mono_bitmap, 0xD4F1A60335BE5CA5ull},
    {Family::lines, Target::screen, 0x70F58CC991290F11ull},
    {Family::lines, Target::color_bitmap, 0x757A83D9B67AE7FEull},
    {Family::lines, Target::mono_bitmap, 0x40B829B1ADDDD781ull},
};

// Builds names such as fills_on_screen. GoogleTest accepts only letters, digits and underscores in
// parameter names and needs them to be unique.
std::string name_of(const Recorded& r) {
  static const char* const kFamilies[] = {"fills", "rectangles", "ellipses", "lines"};
  static const char* const kTargets[] = {"screen", "color_bitmap", "mono_bitmap"};
  return std::string(kFamilies[static_cast<int>(r.family)]) + "_on_" + kTargets[static_cast<int>(r.target)];
}

void PrintTo(const Recorded& r, std::ostream* os) { *os << name_of(r); }

class RasterRecord : public ::testing::TestWithParam<Recorded> {
 protected:
  void SetUp() override { testing_support::boot_headless(); }
};

TEST_P(RasterRecord, RandomDrawingsLeaveTheRecordedPixels) {
  const Recorded& r = GetParam();
  const uint64_t got = record(r.family, r.target, 400);
  // Prints the new hash in hexadecimal, the notation of the table above.
  EXPECT_EQ(got, r.hash) << std::hex << "0x" << got;
}

INSTANTIATE_TEST_SUITE_P(Families, RasterRecord, ::testing::ValuesIn(kRecorded),
                         [](const ::testing::TestParamInfo<Recorded>& param) { return name_of(param.param); });

}  // namespace
