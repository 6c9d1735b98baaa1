#include "forms/container.h"

#include <algorithm>

#include "control_lookup.h"
#include "event_scope.h"
#include "forms/control.h"
#include "value_convert.h"
#include "window_binding.h"

namespace forms {

Container::Container() = default;

Container::~Container() { release_resources(); }

// Until a colour is set, the system colour is looked up on each call.
COLORREF Container::fore_color() const { return fore_color_.value_or(GetSysColor(COLOR_BTNTEXT)); }

COLORREF Container::back_color() const { return back_color_.value_or(GetSysColor(COLOR_BTNFACE)); }

void Container::set_fore_color(COLORREF color) {
  fore_color_ = color;
  invalidate();
}

// The cached brush still has the old colour, so it is dropped here; background_brush() makes the
// new one when it is next needed.
void Container::set_back_color(COLORREF color) {
  back_color_ = color;
  release_resources();
  invalidate();
}

// The container keeps ownership of the brush and deletes it in release_resources(); callers must
// not delete it or hold on to it across a colour change.
HBRUSH Container::background_brush() {
  if (!brush_) brush_ = CreateSolidBrush(back_color());
  return brush_;
}

HFONT Container::font() const { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

Container* Container::from_window(HWND window) {
  Object* object = detail::bound_object(window);
  return object ? object->as_container() : nullptr;
}

void Container::release_resources() {
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
}

void Container::invalidate() {
  if (HWND window = container_window()) InvalidateRect(window, nullptr, TRUE);
}

// A control that is being pressed keeps the mouse wherever the pointer goes, so it is looked for
// before any hit test. On nullptr, bounds may hold the rectangle of a control that was not hit.
Control* Container::windowless_at(LPARAM lparam, const ClickTracker& tracker, RECT& bounds) const {
  for (Control* control : windowless_) {
    if (control != tracker.pressed) continue;
    bounds = control->bounds_pixels();
    return control;
  }
  // Coordinates are signed 16-bit values: a low word of 0xFFFB is -5, a point left of the client
  // area, not 65531.
  const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  // The control added last is painted last and so lies on top; searching from the back finds it
  // first.
  for (auto it = windowless_.rbegin(); it != windowless_.rend(); ++it) {
    bounds = (*it)->bounds_pixels();
    if ((*it)->visible() && (*it)->enabled() && PtInRect(&bounds, point)) return *it;
  }
  return nullptr;
}

void Container::add_windowless(Control& control) { windowless_.push_back(&control); }

void Container::remove_windowless(Control& control) { std::erase(windowless_, &control); }

// Returns true when the message is dealt with and result holds the answer; on false, result is
// untouched and the caller has to handle the message.
bool Container::handle_container_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, background_brush());
      result = 1;
      return true;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      // Set when the background was not erased on the way (WM_ERASEBKGND answered 0).
      if (paint.fErase) FillRect(dc, &paint.rcPaint, background_brush());
      paint_content(dc);
      for (const Control* control : windowless_) {
        if (control->visible()) control->paint_windowless(dc);
      }
      EndPaint(window, &paint);
      result = 0;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      // The container's own handle asks for its colours (as drawing code that
      // paints its background does); a child control takes the background so
      // it blends in.
      auto* sender = reinterpret_cast<HWND>(lparam);
      if (sender != window && !detail::control_of(sender)) return false;
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, sender == window ? fore_color() : GetSysColor(COLOR_BTNTEXT));
      SetBkColor(dc, back_color());
      // The system does not delete a brush returned here, so the cached one can be handed out
      // again and again.
      result = reinterpret_cast<LRESULT>(background_brush());
      return true;
    }
    case WM_COMMAND:
      if (Control* control = detail::control_of(reinterpret_cast<HWND>(lparam))) {
        control->handle_command(HIWORD(wparam));
        result = 0;
        return true;
      }
      return false;
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (Control* control = detail::control_of(reinterpret_cast<HWND>(lparam))) {
        control->handle_scroll(LOWORD(wparam), static_cast<short>(HIWORD(wparam)));
        result = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool Container::read_colour_property(std::string_view name, Value& out) const {
  if (same_name(name, "ForeColor"))
    out = static_cast<std::int32_t>(fore_color());
  else if (same_name(name, "BackColor"))
    out = static_cast<std::int32_t>(back_color());
  else
    return false;
  return true;
}

bool Container::write_colour_property(std::string_view name, const Value& value) {
  if (same_name(name, "ForeColor"))
    set_fore_color(static_cast<COLORREF>(detail::value_as_int(value, name)));
  else if (same_name(name, "BackColor"))
    set_back_color(static_cast<COLORREF>(detail::value_as_int(value, name)));
  else
    return false;
  return true;
}

}  // namespace forms
