// Conversions of late-bound property values to the kinds a property takes.
// Numbers and booleans convert into each other; texts convert only to texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/value.h"

namespace forms::detail {

// what names the property for the error message.
std::int32_t value_as_int(const Value& value, std::string_view what);
bool value_as_bool(const Value& value, std::string_view what);
std::string value_as_string(const Value& value, std::string_view what);

}  // namespace forms::detail
