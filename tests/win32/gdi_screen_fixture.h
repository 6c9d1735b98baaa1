// Boots headless and hands out the screen DC, with helpers to look at pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "support/boot.h"
#include "win32_host.h"
#include "windows.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::boot_headless();
    screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override { ReleaseDC(nullptr, screen); }

  std::vector<DWORD> snapshot() const {
    int w = 0, h = 0;
    const DWORD* p = Win32HostScreenPixels(&w, &h);
    return std::vector<DWORD>(p, p + static_cast<size_t>(w) * static_cast<size_t>(h));
  }

  void fill(const RECT& r, COLORREF color) const {
    HBRUSH b = CreateSolidBrush(color);
    FillRect(screen, &r, b);
    DeleteObject(b);
  }

  // Every pixel of r for which want(x, y) holds has colour `yes`, the others `no`;
  // reports the first few that do not.
  void expect_pixels(const RECT& r, const std::function<bool(int, int)>& want, COLORREF yes, COLORREF no) const {
    int wrong = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        COLORREF expected = want(x, y) ? yes : no, got = GetPixel(screen, x, y);
        if (got != expected && ++wrong <= 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << got << ", expected " << expected;
      }
    EXPECT_EQ(wrong, 0);
  }

  // The bounding box of the pixels in area that are not `background`; empty
  // (left >= right) when there are none.
  RECT ink(const RECT& area, COLORREF background) const {
    RECT box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (GetPixel(screen, x, y) != background) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box;
  }

  HDC screen = nullptr;
};
