// A fill of any width, starting anywhere in a cache line, changes its own
// pixels and no neighbour's: fills store, and inverting fills combine, rows in
// groups that overlap at the ends, so the widths around each group size are
// where a fault would show.
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

constexpr COLORREF kBackground = RGB(1, 2, 3);

struct WidthCase {
  const char* name;
  void (*draw)(HDC dc, const RECT& r);
  COLORREF inside;  // what the drawing leaves on kBackground
};

const WidthCase kCases[] = {
    {"a solid fill",
     [](HDC dc, const RECT& r) {
       HBRUSH b = CreateSolidBrush(RGB(200, 100, 50));
       FillRect(dc, &r, b);
       DeleteObject(b);
     },
     RGB(200, 100, 50)},
    {"an inversion", [](HDC dc, const RECT& r) { InvertRect(dc, &r); }, RGB(254, 253, 252)},
};

class FillWidthTest : public ScreenTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(FillWidthTest, EveryWidthAndStartChangesExactlyItsPixels) {
  int width = 0, height = 0;
  Win32HostScreenPixels(&width, &height);
  const RECT area{0, 0, 120, 3};
  for (LONG w = 1; w <= 70; ++w)
    for (LONG left = 1; left <= 16; ++left) {
      fill(area, kBackground);
      const RECT r{left, 1, left + w, 2};
      GetParam().draw(screen, r);
      const std::vector<DWORD> pixels = snapshot();
      const DWORD inside = pixels[static_cast<size_t>(width) + static_cast<size_t>(left)];
      const DWORD outside = pixels[0];
      int wrong = 0;
      for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x) {
          const bool in = y == r.top && x >= r.left && x < r.right;
          if (pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] !=
              (in ? inside : outside))
            ++wrong;
        }
      EXPECT_EQ(wrong, 0) << GetParam().name << " " << w << " wide from x " << left;
      EXPECT_EQ(GetPixel(screen, left, 1), GetParam().inside) << GetParam().name << " " << w << " wide from x " << left;
      EXPECT_EQ(GetPixel(screen, 0, 0), kBackground);
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, FillWidthTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WidthCase>& drawn) {
                           return drawn.index == 0 ? std::string("Solid") : std::string("Inverted");
                         });

}  // namespace
