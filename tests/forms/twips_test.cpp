/*
 * Checks the conversions between twips and pixels on the headless host, at 96 dpi, where 1440
 * twips to the inch make 15 to the pixel.
 */
#include "forms/twips.h"

#include <gtest/gtest.h>

#include "support/boot.h"

namespace {

class Twips : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::boot_headless(); }
};

TEST_F(Twips, FifteenToAPixelAtNinetySixDpi) {
  EXPECT_EQ(forms::twips_per_pixel_x(), 15);
  EXPECT_EQ(forms::twips_per_pixel_y(), 15);
}

// 22 / 15 is 1.47 and gives 1, 23 / 15 is 1.53 and gives 2; negative values mirror this. As 15 is
// odd, no whole number of twips falls on a half.
TEST_F(Twips, ConvertBothWaysRoundingToNearest) {
  const struct {
    int twips;
    int pixels;
  } to_pixels[] = {{0, 0}, {15, 1}, {7, 0}, {8, 1}, {22, 1}, {23, 2}, {-7, 0}, {-8, -1}, {8925, 595}, {400, 27}};
  for (const auto& c : to_pixels) {
    EXPECT_EQ(forms::twips_to_pixels_x(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(forms::twips_to_pixels_y(c.twips), c.pixels) << c.twips;
  }
  for (int pixels : {0, 1, -1, 37, 595, 1024}) {
    EXPECT_EQ(forms::pixels_to_twips_x(pixels), pixels * 15);
    EXPECT_EQ(forms::pixels_to_twips_y(pixels), pixels * 15);
    EXPECT_EQ(forms::twips_to_pixels_x(forms::pixels_to_twips_x(pixels)), pixels);
  }
}

// INT32_MAX / 15 is 143165576.47 and INT32_MIN / 15 is -143165576.53, so only the second rounds
// away from zero. Adding half a pixel in 32 bits first would overflow.
TEST_F(Twips, ExtremeValuesDoNotOverflow) {
  EXPECT_EQ(forms::twips_to_pixels_x(INT32_MAX), 143165576);
  EXPECT_EQ(forms::twips_to_pixels_x(INT32_MIN), -143165577);
}

}  // namespace
