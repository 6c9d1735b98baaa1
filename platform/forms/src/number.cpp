/*
 * Reads a number from the start of a text and rounds doubles to integers. val skips blanks, hands
 * "&H" and "&O" texts to read_radix, and otherwise lets decimal_part cut out the longest decimal
 * prefix for read_decimal to convert. Text after the number is ignored, and a text without one
 * gives 0. The rounding functions stop at the limits of their integer type instead of wrapping.
 */
#include "forms/number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace forms {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int digit_in_base(char c, int base) {
  int d = -1;
  if (is_digit(c))
    d = c - '0';
  else if (c >= 'a' && c <= 'f')
    d = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    d = c - 'A' + 10;
  // The base is checked last, so one function serves both: '9' in base 8 gives d = 9 and is
  // refused, as a character that left d at -1 stays -1.
  return d < base ? d : -1;
}

// "&H1F", "&O17": the digits after the prefix, as an unsigned number.
double read_radix(std::string_view digits, int base) {
  double value = 0;
  for (char c : digits) {
    const int d = digit_in_base(c, base);
    if (d < 0) break;
    // "1F" in base 16 goes 1, then 1 * 16 + 15 = 31. The first character that is no digit of the
    // base ends the number.
    value = value * base + d;
  }
  return value;
}

size_t skip_digits(std::string_view text, size_t i) {
  while (i < text.size() && is_digit(text[i])) ++i;
  return i;
}

// The longest prefix of text from i that is digits, an optional fraction and
// an optional exponent, as from_chars reads it; i is left after it.
std::string decimal_part(std::string_view text, size_t& i) {
  const size_t start = i;
  i = skip_digits(text, i);
  size_t digits = i - start;
  if (i < text.size() && text[i] == '.') {
    const size_t fraction = i + 1;
    i = skip_digits(text, fraction);
    digits += i - fraction;
  }
  // "5." and ".5" both have a digit and pass; a lone "." has none, so i goes back to where it was.
  if (digits == 0) {
    i = start;
    return {};
  }
  std::string number(text.substr(start, i - start));
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t exponent = i + 1;
    std::string sign;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) sign = text[exponent++];
    const size_t end = skip_digits(text, exponent);
    // An exponent counts only with digits behind it: "2em" gives "2", with i left at the 'e'. A
    // 'd' exponent is rewritten, so "1D+5" becomes "1e+5", which from_chars understands.
    if (end > exponent) {
      number += 'e' + sign + std::string(text.substr(exponent, end - exponent));
      i = end;
    }
  }
  return number;
}

double read_decimal(const std::string& number) {
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves value alone; tell overflow from underflow by the exponent's sign.
    const bool tiny = number.find("e-") != std::string::npos;
    // "1e-999" gives 0 and "1e999" the largest double, so no infinity comes out.
    return tiny ? 0.0 : std::numeric_limits<double>::max();
  }
  return value;
}

template <class Int>
Int round_to(double value) {
  // NaN would pass both limit checks below, and casting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double high = static_cast<double>(std::numeric_limits<Int>::max());
  // nearbyint rounds halves to even in the default rounding mode.
  const double rounded = std::nearbyint(value);
  // Values at or beyond a limit return here, so the cast sees only what fits: for int16, 40000
  // gives 32767, while 2.5 gives 2 and 3.5 gives 4.
  if (rounded <= low) return std::numeric_limits<Int>::min();
  if (rounded >= high) return std::numeric_limits<Int>::max();
  return static_cast<Int>(rounded);
}

}  // namespace

double val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i + 1 < text.size() && text[i] == '&') {
    const char radix = text[i + 1];
    if (radix == 'h' || radix == 'H') return read_radix(text.substr(i + 2), 16);
    if (radix == 'o' || radix == 'O') return read_radix(text.substr(i + 2), 8);
    return 0;
  }
  bool negative = false;
  // The sign is taken off here because from_chars accepts no leading '+'. No blank or prefix may
  // follow it: "- 5" and "-&H1F" both give 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string number = decimal_part(text, i);
  if (number.empty()) return 0;
  const double magnitude = read_decimal(number);
  return negative ? -magnitude : magnitude;
}

std::int32_t round_to_int32(double value) { return round_to<std::int32_t>(value); }

std::int16_t round_to_int16(double value) { return round_to<std::int16_t>(value); }

}  // namespace forms
