/*
 * Checks how text becomes a number and how a number becomes a 16-bit or 32-bit integer. The
 * functions are called directly, with no host booted, and the tables print the failing input. The
 * last test chains the two steps.
 */
#include "forms/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Reading {
  const char* text;
  double value;
};

// Reading stops at the first character that cannot continue the number: "12,5" gives 12 and "0x10"
// gives 0. An exponent without digits is dropped, so "1e" is 1, while "1d2" takes d as an exponent
// mark and gives 100.
TEST(Val, ReadsTheLeadingNumericPart) {
  const Reading cases[] = {
      {"8", 8},     {" -2.5x", -2.5}, {"1e3", 1000}, {"abc", 0},   {"", 0},         {"  +7", 7},   {"\t12 apples", 12},
      {".5", 0.5},  {"3.", 3},        {"-", 0},      {".", 0},     {"1e", 1},       {"2e+2", 200}, {"2.5E-1", 0.25},
      {"1d2", 100}, {"12,5", 12},     {"--3", 0},    {"&H1F", 31}, {"&O17", 8 + 7}, {"&Hzz", 0},   {"0x10", 0},
  };
  for (const Reading& reading : cases) EXPECT_DOUBLE_EQ(forms::val(reading.text), reading.value) << reading.text;
}

// Overflow gives the largest finite double, not infinity; underflow gives zero.
TEST(Val, ClampsMagnitudesBeyondTheDoubleRange) {
  EXPECT_EQ(forms::val("1e999"), std::numeric_limits<double>::max());
  EXPECT_EQ(forms::val("-1e999"), -std::numeric_limits<double>::max());
  EXPECT_EQ(forms::val("1e-999"), 0.0);
}

// 2147483647.4 rounds into range, but -2147483648.6 would round to -2147483649 and is clamped. NaN
// has no nearest integer and gives 0.
TEST(RoundToInt32, RoundsHalvesToEvenAndClamps) {
  const struct {
    double value;
    std::int32_t rounded;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {2.4999, 2},
      {0.5, 0},
      {1.5, 2},
      {-0.5, 0},
      {1e10, INT32_MAX},
      {-1e10, INT32_MIN},
      {2147483647.4, INT32_MAX},
      {-2147483648.6, INT32_MIN},
      {std::nan(""), 0},
      {std::numeric_limits<double>::infinity(), INT32_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::round_to_int32(c.value), c.rounded) << c.value;
}

TEST(RoundToInt16, ClampsToTheSixteenBitRange) {
  EXPECT_EQ(forms::round_to_int16(32767.4), 32767);
  EXPECT_EQ(forms::round_to_int16(40000), 32767);
  EXPECT_EQ(forms::round_to_int16(-40000), -32768);
  EXPECT_EQ(forms::round_to_int16(6.5), 6);
}

TEST(ValThenRound, GivesTheGridPitchTheDemoReads) {
  EXPECT_EQ(forms::round_to_int32(forms::val("2.5")), 2);
  EXPECT_EQ(forms::round_to_int32(forms::val("300")), 300);
  EXPECT_EQ(forms::round_to_int32(forms::val("letters")), 0);
  EXPECT_EQ(forms::round_to_int32(forms::val("99999999999")), INT32_MAX);
}

}  // namespace
