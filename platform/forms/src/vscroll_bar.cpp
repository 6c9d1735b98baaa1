/*
 * Keeps a scroll bar's range and value and copies them to a Windows scroll bar control, which does
 * not move its thumb by itself. Scroll codes, property writes and range changes end in a new
 * value_ that is clamped to the range, and update_bar then shows it. min_ may be greater than
 * max_, so the bounds are put in order wherever they are used.
 */
#include "forms/vscroll_bar.h"

#include <algorithm>

#include "event_scope.h"
#include "value_convert.h"

namespace forms {

void VScrollBar::create(const Creation& creation) {
  const ControlSettings& settings = creation.settings;
  min_ = settings.min;
  max_ = settings.max;
  small_change_ = settings.small_change;
  large_change_ = settings.large_change;
  create_window(creation, 0, "SCROLLBAR", SBS_VERT);
  // Assigned directly, so the starting value raises no on_change. std::clamp needs its lower bound
  // first: with min_ 10 and max_ 0 the bounds are 0 and 10.
  value_ = std::clamp(settings.value, std::min(min_, max_), std::max(min_, max_));
  update_bar();
}

void VScrollBar::update_bar() {
  if (!hwnd()) return;
  // FALSE skips the redraw here, since SetScrollPos redraws right after.
  SetScrollRange(hwnd(), SB_CTL, std::min(min_, max_), std::max(min_, max_), FALSE);
  SetScrollPos(hwnd(), SB_CTL, value_, TRUE);
}

void VScrollBar::set_min(int min) {
  min_ = min;
  // Clamps the current value to the new range, which may raise on_change: with the value 3, a new
  // minimum of 5 and a maximum of 10, it becomes 5.
  set_value(value_);
  // set_value returns early when the value still fits, so the new range is sent to the bar here.
  update_bar();
}

void VScrollBar::set_max(int max) {
  max_ = max;
  set_value(value_);
  update_bar();
}

void VScrollBar::set_value(int value) {
  value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  // An unchanged value raises nothing, so a handler of on_change may set the same value again
  // without looping.
  if (value == value_) return;
  value_ = value;
  update_bar();
  detail::raise(on_change);
}

void VScrollBar::handle_scroll(int code, int position) {
  switch (code) {
    case SB_LINEUP:
      // Steps may overshoot, as set_value clamps them: 3 less a change of 5 in a range from 0
      // gives 0.
      set_value(value_ - small_change_);
      break;
    case SB_LINEDOWN:
      set_value(value_ + small_change_);
      break;
    case SB_PAGEUP:
      set_value(value_ - large_change_);
      break;
    case SB_PAGEDOWN:
      set_value(value_ + large_change_);
      break;
    case SB_TOP:
      // The top is the smaller bound, even when that is max_.
      set_value(std::min(min_, max_));
      break;
    case SB_BOTTOM:
      set_value(std::max(min_, max_));
      break;
    case SB_THUMBPOSITION:
      set_value(position);
      break;
    case SB_THUMBTRACK:
      value_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
      update_bar();
      detail::raise(on_scroll);
      break;
    default:
      break;
  }
}

bool VScrollBar::read_property(std::string_view name, Value& out) const {
  if (same_name(name, "Min"))
    out = min_;
  else if (same_name(name, "Max"))
    out = max_;
  else if (same_name(name, "Value"))
    out = value_;
  else if (same_name(name, "SmallChange"))
    out = small_change_;
  else if (same_name(name, "LargeChange"))
    out = large_change_;
  else
    return Control::read_property(name, out);
  return true;
}

// Setting Min or Max can also change Value and so raise on_change; the two change sizes only
// affect later steps.
bool VScrollBar::write_property(std::string_view name, const Value& value) {
  if (same_name(name, "Min"))
    set_min(detail::value_as_int(value, name));
  else if (same_name(name, "Max"))
    set_max(detail::value_as_int(value, name));
  else if (same_name(name, "Value"))
    set_value(detail::value_as_int(value, name));
  else if (same_name(name, "SmallChange"))
    set_small_change(detail::value_as_int(value, name));
  else if (same_name(name, "LargeChange"))
    set_large_change(detail::value_as_int(value, name));
  else
    return Control::write_property(name, value);
  return true;
}

}  // namespace forms
