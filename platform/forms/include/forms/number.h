// Reading a text as a number, and the checked conversions to integers.
#pragma once

#include <cstdint>
#include <string_view>

namespace forms {

// The leading numeric part of text: blanks and tabs first, then an optional
// sign, digits with an optional fraction, and an optional exponent (e or E,
// optional sign, digits), "1e3" = 1000, " -2.5x" = -2.5. "&H1F" and "&O17"
// read hexadecimal and octal integers. A text without a number gives 0.
// Magnitudes beyond the double range clamp to the largest finite double.
double val(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 gives 2,
// 3.5 gives 4); values beyond the type's range clamp to its limits; NaN gives 0.
std::int32_t round_to_int32(double value);
std::int16_t round_to_int16(double value);

}  // namespace forms
