// Left, Top, Width, Height and Visible by name, for forms and controls alike.
#pragma once

#include <string_view>

#include "forms/object.h"
#include "value_convert.h"

namespace forms::detail {

// Returns false and leaves out alone for a name that is not a placement property, so the caller
// can try its other names. Placed needs only the getters used here, no common base class.
template <class Placed>
bool read_placement_property(const Placed& placed, std::string_view name, Value& out) {
  if (same_name(name, "Left"))
    out = placed.left();
  else if (same_name(name, "Top"))
    out = placed.top();
  else if (same_name(name, "Width"))
    out = placed.width();
  else if (same_name(name, "Height"))
    out = placed.height();
  else if (same_name(name, "Visible"))
    out = placed.visible();
  else
    return false;
  return true;
}

// The value is converted before the setter runs, so a text given for Left throws a PropertyError
// that names the property and moves nothing. False means only that the name is not one of these.
template <class Placed>
bool write_placement_property(Placed& placed, std::string_view name, const Value& value) {
  if (same_name(name, "Left"))
    placed.set_left(value_as_int(value, name));
  else if (same_name(name, "Top"))
    placed.set_top(value_as_int(value, name));
  else if (same_name(name, "Width"))
    placed.set_width(value_as_int(value, name));
  else if (same_name(name, "Height"))
    placed.set_height(value_as_int(value, name));
  else if (same_name(name, "Visible"))
    placed.set_visible(value_as_bool(value, name));
  else
    return false;
  return true;
}

}  // namespace forms::detail
