// Glyph coverage blended into rows of every width a glyph or a long run may
// have: each pixel is the colour weighted by its coverage, each channel
// rounded to nearest, full and no coverage exact; the pixels beside the rows
// and the bits the surface does not keep stay as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gdi/raster.h"

namespace {

uint32_t channel(uint32_t color, uint32_t d, uint32_t a, int shift) {
  const uint32_t c = (color >> shift) & 0xFF, p = (d >> shift) & 0xFF;
  return ((c * a + p * (255 - a) + 128) >> 8) << shift;
}

uint32_t expected(uint32_t d, uint8_t a, uint32_t color, uint32_t keep) {
  uint32_t v = a == 0 ? d : a == 255 ? color : channel(color, d, a, 0) | channel(color, d, a, 8) | channel(color, d, a, 16);
  return (d & ~keep) | (v & keep);
}

TEST(CoverageBlend, EveryWidthMatchesThePixelByPixelBlend) {
  std::mt19937 random(7);
  constexpr int kRows = 3, kGuard = 4;
  for (uint32_t keep : {0x00FFFFFFu, 0xFFFFFFFFu})
    for (int n = 1; n <= 40; ++n) {
      const int stride = n + 2 * kGuard + 3, coverage_stride = n + 5;
      std::vector<uint32_t> pixels(static_cast<size_t>(stride) * kRows);
      std::vector<uint8_t> coverage(static_cast<size_t>(coverage_stride) * kRows);
      for (uint32_t& p : pixels) p = random();
      for (uint8_t& c : coverage) {
        const uint32_t r = random() % 4;
        c = r == 0 ? 0 : r == 1 ? 255 : static_cast<uint8_t>(random());
      }
      const uint32_t color = random();
      const std::vector<uint32_t> before = pixels;
      w32::gdi::blend_rows(pixels.data() + kGuard, stride, coverage.data(), coverage_stride, n, kRows, color, keep);
      for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < stride; ++x) {
          const size_t at = static_cast<size_t>(y) * stride + x;
          const bool inside = x >= kGuard && x < kGuard + n;
          const uint32_t want =
              inside ? expected(before[at], coverage[static_cast<size_t>(y) * coverage_stride + x - kGuard], color, keep)
                     : before[at];
          ASSERT_EQ(pixels[at], want) << "width " << n << ", row " << y << ", column " << x << ", keep " << std::hex
                                      << keep;
        }
    }
}

}  // namespace
