// A solid fill of any width, starting anywhere in a cache line, sets its own
// pixels and no neighbour's: fills store rows in groups that overlap at the
// ends, so the widths around each group size are where a fault would show.
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

class FillWidthTest : public ScreenTest {};

TEST_F(FillWidthTest, EveryWidthAndStartSetsExactlyItsPixels) {
  constexpr COLORREF kBackground = RGB(1, 2, 3), kFill = RGB(200, 100, 50);
  int width = 0, height = 0;
  Win32HostScreenPixels(&width, &height);
  const RECT area{0, 0, 120, 3};
  for (LONG w = 1; w <= 70; ++w)
    for (LONG left = 1; left <= 16; ++left) {
      fill(area, kBackground);
      const RECT r{left, 1, left + w, 2};
      fill(r, kFill);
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
      EXPECT_EQ(wrong, 0) << "a fill " << w << " wide from x " << left;
      EXPECT_NE(inside, outside);
    }
}

}  // namespace
