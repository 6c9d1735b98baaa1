/*
 * Shows text without a window of its own: the label keeps a pixel rectangle within its container
 * and draws there when handed a device context. Changes to text, place or visibility mark that
 * rectangle of the container's window for repainting. With AutoSize on, the rectangle also follows
 * the text, measured in the container's font.
 */
#include "forms/label.h"

#include "forms/container.h"
#include "forms/twips.h"
#include "value_convert.h"

namespace forms {

namespace {

// An AutoSize label keeps its lines as they are; otherwise words wrap.
UINT text_format(bool auto_size) { return DT_LEFT | DT_NOPREFIX | (auto_size ? 0u : static_cast<UINT>(DT_WORDBREAK)); }

}  // namespace

void Label::create(const Creation& creation) {
  const ControlSettings& settings = creation.settings;
  caption_ = settings.caption;
  fore_color_ = settings.fore_color;
  auto_size_ = settings.auto_size;
  visible_ = settings.visible;
  const int left = twips_to_pixels_x(settings.left);
  const int top = twips_to_pixels_y(settings.top);
  bounds_ = RECT{left, top, left + twips_to_pixels_x(settings.width), top + twips_to_pixels_y(settings.height)};
  set_windowless(creation.container);
  set_enabled(settings.enabled);
  // Fitting needs the container, which is why set_windowless comes before it; without one fit_text
  // returns at once.
  fit_text();
  invalidate();
}

void Label::set_text(std::string_view text) {
  caption_ = text;
  fit_text();
  invalidate();
}

void Label::set_auto_size(bool auto_size) {
  auto_size_ = auto_size;
  fit_text();
  invalidate();
}

// Keeps the top left corner and moves the other two edges. A label at 10,10 to 110,30 whose text
// measures 60 by 13 ends up at 10,10 to 70,23.
void Label::fit_text() {
  Container* owner = container();
  if (!auto_size_ || !owner) return;
  HDC dc = GetDC(owner->container_window());
  HGDIOBJ previous = SelectObject(dc, owner->font());
  RECT needed{0, 0, 0, 0};
  // DT_CALCRECT measures without drawing. Words do not wrap in this format, so the rectangle may
  // start out empty.
  DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &needed, text_format(true) | DT_CALCRECT);
  SelectObject(dc, previous);
  ReleaseDC(owner->container_window(), dc);
  // Marks the old rectangle before it changes, or text outside a smaller new one would stay on the
  // screen. The callers mark the new one.
  invalidate();
  bounds_.right = bounds_.left + (needed.right - needed.left);
  bounds_.bottom = bounds_.top + (needed.bottom - needed.top);
}

void Label::invalidate() const {
  Container* owner = container();
  // The background must be erased, because the text is drawn transparently and would pile up on
  // the old one.
  if (owner && owner->container_window()) InvalidateRect(owner->container_window(), &bounds_, TRUE);
}

// Both the old and the new place need repainting. With AutoSize on, just the left and top of the
// given bounds last, as fit_text replaces the size.
void Label::set_windowless_bounds(const RECT& bounds) {
  invalidate();
  bounds_ = bounds;
  fit_text();
  invalidate();
}

void Label::set_windowless_visible(bool visible) {
  visible_ = visible;
  invalidate();
}

void Label::paint_windowless(HDC dc) const {
  Container* owner = container();
  if (!owner) return;
  HGDIOBJ previous_font = SelectObject(dc, owner->font());
  const int previous_mode = SetBkMode(dc, TRANSPARENT);
  // A disabled label is grey even if it has a colour of its own; an enabled one without a colour
  // takes the system's button text colour.
  const COLORREF colour = enabled() ? fore_color_.value_or(GetSysColor(COLOR_BTNTEXT)) : GetSysColor(COLOR_GRAYTEXT);
  const COLORREF previous_colour = SetTextColor(dc, colour);
  // DrawTextA wants a rectangle it may write to, and this method must leave bounds_ alone.
  RECT bounds = bounds_;
  DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &bounds, text_format(auto_size_));
  SetTextColor(dc, previous_colour);
  SetBkMode(dc, previous_mode);
  SelectObject(dc, previous_font);
}

// A label whose ForeColor was never set reports the current system colour, the same one it is
// painted with when enabled.
bool Label::read_property(std::string_view name, Value& out) const {
  if (same_name(name, "AutoSize"))
    out = auto_size_;
  else if (same_name(name, "ForeColor"))
    out = static_cast<std::int32_t>(fore_color_.value_or(GetSysColor(COLOR_BTNTEXT)));
  else
    return Control::read_property(name, out);
  return true;
}

bool Label::write_property(std::string_view name, const Value& value) {
  if (same_name(name, "AutoSize")) {
    set_auto_size(detail::value_as_bool(value, name));
  } else if (same_name(name, "ForeColor")) {
    fore_color_ = static_cast<COLORREF>(detail::value_as_int(value, name));
    invalidate();
  } else {
    return Control::write_property(name, value);
  }
  return true;
}

}  // namespace forms
