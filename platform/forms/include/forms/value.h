// The value of a property read or written by name.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace forms {

using Value = std::variant<std::int32_t, double, std::string, bool>;

}  // namespace forms
