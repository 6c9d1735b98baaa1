/*
 * Converts a property value by the kind it holds at the moment, and throws a PropertyError naming
 * the property when that kind does not fit. Each conversion picks its branch at compile time for
 * each kind of Value.
 */
#include "value_convert.h"

#include <type_traits>

#include "forms/errors.h"
#include "forms/number.h"

namespace forms::detail {

namespace {

// [[noreturn]] lets the branches that call this end without a return value.
[[noreturn]] void mismatch(std::string_view what, std::string_view wanted) {
  throw PropertyError("type mismatch: " + std::string(what) + " takes " + std::string(wanted));
}

}  // namespace

std::int32_t value_as_int(const Value& value, std::string_view what) {
  return std::visit(
      [&](const auto& v) -> std::int32_t {
        using T = std::decay_t<decltype(v)>;
        // True becomes -1, and a double rounds halves to even and stops at the int32 limits.
        if constexpr (std::is_same_v<T, std::int32_t>)
          return v;
        else if constexpr (std::is_same_v<T, double>)
          return round_to_int32(v);
        else if constexpr (std::is_same_v<T, bool>)
          return v ? -1 : 0;
        else
          mismatch(what, "a number");
      },
      value);
}

bool value_as_bool(const Value& value, std::string_view what) {
  return std::visit(
      [&](const auto& v) -> bool {
        using T = std::decay_t<decltype(v)>;
        // Any nonzero number is true, even 0.5, which value_as_int would round to 0.
        if constexpr (std::is_same_v<T, std::string>)
          mismatch(what, "a boolean");
        else
          return v != 0;
      },
      value);
}

// Of the other kinds only an int32 becomes text; a double or a boolean is a mismatch.
std::string value_as_string(const Value& value, std::string_view what) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  mismatch(what, "a text");
}

}  // namespace forms::detail
