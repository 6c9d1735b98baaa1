#include "forms/control.h"

#include <algorithm>

#include "event_scope.h"
#include "forms/app.h"
#include "forms/container.h"
#include "forms/form.h"
#include "forms/twips.h"
#include "handle_value.h"
#include "mouse_input.h"
#include "placement_properties.h"
#include "value_convert.h"
#include "window_binding.h"
#include "window_class.h"
#include "window_text.h"

namespace forms {

namespace {

// The size a control takes when its description gives none.
constexpr int default_width = 1215;
// At 15 twips to a pixel, the default size of 1215 by 495 twips comes to 81 by 33 pixels.
constexpr int default_height = 495;

int next_control_id() {
  static int id = 1000;
  return ++id;
}

// The size is added to the converted corner, so equal widths in twips give equal widths in pixels
// wherever the control lies. A width or height of 0 or less takes the default.
RECT pixels_of(const ControlSettings& settings) {
  const int left = twips_to_pixels_x(settings.left);
  const int top = twips_to_pixels_y(settings.top);
  const int width = twips_to_pixels_x(settings.width > 0 ? settings.width : default_width);
  const int height = twips_to_pixels_y(settings.height > 0 ? settings.height : default_height);
  return RECT{left, top, left + width, top + height};
}

}  // namespace

LRESULT CALLBACK control_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  detail::EventScope scope;
  // Only controls are bound to windows with this procedure.
  auto* control = static_cast<Control*>(detail::bound_object(window));
  // Messages sent while the window is being created come before adopt_window() has bound an
  // object, and those after window_gone() find none; both get the default handling.
  if (!control) return DefWindowProcA(window, message, wparam, lparam);
  return control->dispatch(message, wparam, lparam);
}

namespace detail {

LRESULT CALLBACK own_control_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (left_to_default(message)) return DefWindowProcA(window, message, wparam, lparam);
  return control_subclass_proc(window, message, wparam, lparam);
}

}  // namespace detail

Control::~Control() {
  // Set before the window is destroyed: the derived part of the object is already gone, so
  // dispatch() must not pass the last messages to handle_message().
  closing_ = true;
  release();
  // DestroyWindow normally clears hwnd_ by way of WM_NCDESTROY. If the window is still there, it
  // is unbound so that its messages cannot reach the deleted object.
  if (hwnd_) window_gone();
}

LRESULT Control::dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCDESTROY) {
    // The previous procedure goes first because call_previous() needs hwnd_, which window_gone()
    // clears. This case stands before the closing_ test so that it also runs during destruction.
    const LRESULT result = call_previous(message, wparam, lparam);
    window_gone();
    return result;
  }
  if (closing_) return call_previous(message, wparam, lparam);
  // A move into another container comes as SetParent and then a move there;
  // the control's place in its own form is known before and after.
  if (message == WM_WINDOWPOSCHANGING || message == WM_WINDOWPOSCHANGED) {
    note_home();
    const LRESULT result = handle_message(message, wparam, lparam);
    if (message == WM_WINDOWPOSCHANGED && hwnd_) note_home();
    return result;
  }
  return handle_message(message, wparam, lparam);
}

namespace {

// The form a container belongs to: the form itself, or the form of the control that acts as the
// container. nullptr for no container.
const Form* form_of(Container* container) {
  if (!container) return nullptr;
  Object& object = container->container_object();
  if (object.type() == ObjectType::form) return &static_cast<const Form&>(object);
  return &static_cast<const Control&>(object).form();
}

}  // namespace

// Records parent and bounds only while the parent belongs to the control's own form. In another
// form or a foreign window the last place at home stays as it was.
void Control::note_home() {
  if (!hwnd_) return;
  HWND parent = GetParent(hwnd_);
  if (form_of(Container::from_window(parent)) != form_) return;
  home_ = parent;
  home_bounds_ = bounds_pixels();
}

// Goes by the window's present parent, which after a move may belong to a form other than form_.
bool Control::lies_in_form(const Form& form) const {
  return hwnd_ && form_of(Container::from_window(GetParent(hwnd_))) == &form;
}

bool Control::return_home() {
  if (!hwnd_) return false;
  const Form* own = form_of(Container::from_window(home_));
  // If the remembered parent no longer leads to a container of this form, the form's own window
  // takes its place.
  HWND home = own == form_ ? home_ : form_->hwnd();
  if (!home) return false;
  SetParent(hwnd_, home);
  // SetParent sends messages, and a handler may have destroyed the window meanwhile.
  if (hwnd_) {
    SetWindowPos(hwnd_, nullptr, home_bounds_.left, home_bounds_.top, home_bounds_.right - home_bounds_.left,
                 home_bounds_.bottom - home_bounds_.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return true;
}

LRESULT Control::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN) {
    const LRESULT result = call_previous(message, wparam, lparam);
    const int shift = (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
                      (GetKeyState(VK_MENU) < 0 ? 4 : 0);
    detail::raise(on_key_down, static_cast<int>(wparam), shift);
    return result;
  }
  if (message == WM_CHAR) {
    int key = static_cast<int>(wparam);
    detail::raise(on_key_press, key);
    if (key == 0 || !hwnd_) return 0;
    return call_previous(message, static_cast<WPARAM>(key), lparam);
  }
  HWND window = hwnd_;
  const LRESULT result = call_previous(message, wparam, lparam);
  // The control's own handling (a button press capturing the mouse) comes first.
  if (detail::is_mouse_message(message) && IsWindow(window) && hwnd_ == window) {
    detail::handle_mouse_message(*this, window, message, wparam, lparam, clicks_by_mouse(), clicks_);
  }
  detail::note_capture_change(message, clicks_);
  return result;
}

LRESULT Control::call_previous(UINT message, WPARAM wparam, LPARAM lparam) {
  // A procedure obtained from SetWindowLongPtrA may be a special handle and not a plain address,
  // so it has to be called through CallWindowProcA.
  if (previous_proc_) return CallWindowProcA(previous_proc_, hwnd_, message, wparam, lparam);
  return DefWindowProcA(hwnd_, message, wparam, lparam);
}

// Builds the child window from the settings and adopts it. Throws ControlError when the container
// has no window or the system refuses to create one. Callers pass only the styles special to their
// class; the child, visible and disabled bits are added here.
HWND Control::create_window(const Creation& creation, DWORD ex_style, const char* class_name, DWORD style) {
  const ControlSettings& settings = creation.settings;
  HWND parent = creation.container.container_window();
  if (!parent) throw ControlError("the container of " + creation.name + " has no window");
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (settings.visible) style |= WS_VISIBLE;
  if (!settings.enabled) style |= WS_DISABLED;
  const RECT place = pixels_of(settings);
  HWND window =
      CreateWindowExA(ex_style, class_name, settings.caption.c_str(), style, place.left, place.top,
                      place.right - place.left, place.bottom - place.top, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(next_control_id())), app_instance(), nullptr);
  if (!window) throw ControlError("could not create the window of " + creation.name);
  adopt_window(window);
  return window;
}

void Control::adopt_window(HWND window) {
  hwnd_ = window;
  detail::bind_object(window, this);
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  if (current != control_subclass_proc && current != detail::own_control_proc) {
    previous_proc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control_subclass_proc)));
  }
  if (Container* container = Container::from_window(GetParent(window))) {
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(container->font()), FALSE);
  }
  note_home();
}

// The container holds a bare pointer to the control from here on; release() takes it out again.
void Control::set_windowless(Container& container) {
  windowless_ = true;
  windowless_container_ = &container;
  container.add_windowless(*this);
}

// Gives up the window or the place in the container but leaves the object alive. A second call, as
// from the destructor after Controls::release_all(), finds nothing left to do.
void Control::release() {
  if (windowless_container_) {
    windowless_container_->remove_windowless(*this);
    windowless_container_ = nullptr;
  }
  if (hwnd_) DestroyWindow(hwnd_);
}

void Control::window_gone() {
  detail::unbind_object(hwnd_);
  hwnd_ = nullptr;
  // A press begun in the old window must not be completed as a click in a later one.
  clicks_ = ClickTracker{};
}

// Follows the window's actual parent, so the answer changes when the window is moved into another
// container.
Container* Control::container() const {
  if (windowless_) return windowless_container_;
  return hwnd_ ? Container::from_window(GetParent(hwnd_)) : nullptr;
}

// The bounds relative to the parent's client area. A window whose left edge is at 300 on the
// screen, in a parent whose client area starts at 250, has left 50. Without a window the rectangle
// is empty.
RECT Control::bounds_pixels() const {
  if (windowless_) return windowless_bounds();
  RECT bounds{};
  if (!hwnd_) return bounds;
  GetWindowRect(hwnd_, &bounds);
  HWND parent = GetParent(hwnd_);
  POINT corners[2] = {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}};
  ScreenToClient(parent, &corners[0]);
  ScreenToClient(parent, &corners[1]);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void Control::set_bounds_pixels(const RECT& bounds) {
  if (windowless_) {
    set_windowless_bounds(bounds);
  } else if (hwnd_) {
    SetWindowPos(hwnd_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int Control::left() const { return pixels_to_twips_x(bounds_pixels().left); }
int Control::top() const { return pixels_to_twips_y(bounds_pixels().top); }
int Control::width() const {
  const RECT bounds = bounds_pixels();
  return pixels_to_twips_x(bounds.right - bounds.left);
}
int Control::height() const {
  const RECT bounds = bounds_pixels();
  return pixels_to_twips_y(bounds.bottom - bounds.top);
}

void Control::set_left(int twips) { place(twips, std::nullopt, std::nullopt, std::nullopt); }
void Control::set_top(int twips) { place(std::nullopt, twips, std::nullopt, std::nullopt); }
void Control::set_width(int twips) { place(std::nullopt, std::nullopt, twips, std::nullopt); }
void Control::set_height(int twips) { place(std::nullopt, std::nullopt, std::nullopt, twips); }

void Control::move(int left, std::optional<int> top, std::optional<int> width, std::optional<int> height) {
  place(left, top, width, height);
}

void Control::place(std::optional<int> left, std::optional<int> top, std::optional<int> width,
                    std::optional<int> height) {
  // Values not given stay in pixels and never pass through twips, so they pick up no rounding.
  // With 15 twips to a pixel, set_left(300) on a control 81 pixels wide gives x = 20 and a right
  // edge of 101.
  const RECT current = bounds_pixels();
  // A negative size is taken as none.
  const int x = left ? twips_to_pixels_x(*left) : current.left;
  const int y = top ? twips_to_pixels_y(*top) : current.top;
  const int cx = width ? twips_to_pixels_x(std::max(*width, 0)) : current.right - current.left;
  const int cy = height ? twips_to_pixels_y(std::max(*height, 0)) : current.bottom - current.top;
  set_bounds_pixels(RECT{x, y, x + cx, y + cy});
}

bool Control::visible() const {
  if (windowless_) return windowless_visible();
  // The control's own style bit is read, not IsWindowVisible, so a control in a hidden parent
  // still counts as visible.
  return hwnd_ && (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Control::set_visible(bool visible) {
  if (windowless_)
    set_windowless_visible(visible);
  else if (hwnd_)
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::enabled() const {
  if (windowless_) return windowless_enabled_;
  return hwnd_ && IsWindowEnabled(hwnd_);
}

void Control::set_enabled(bool enabled) {
  if (windowless_)
    windowless_enabled_ = enabled;
  else if (hwnd_)
    EnableWindow(hwnd_, enabled);
}

std::string Control::text() const { return detail::window_text(hwnd_); }

void Control::set_text(std::string_view text) {
  if (hwnd_) SetWindowTextA(hwnd_, std::string(text).c_str());
}

void Control::set_focus() {
  if (hwnd_) SetFocus(hwnd_);
}

void Control::refresh() {
  if (hwnd_) {
    // RDW_UPDATENOW paints before the call returns instead of waiting for the message loop.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  } else if (Container* owner = container(); owner && owner->container_window()) {
    // A windowless control is repainted by having its container redraw the rectangle it covers.
    const RECT bounds = bounds_pixels();
    RedrawWindow(owner->container_window(), &bounds, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

// Placement names are tried first, then the ones here, then those of Object. A name can be known
// and still have no value: hwnd without a window and Index outside a control array throw
// PropertyError.
bool Control::read_property(std::string_view name, Value& out) const {
  if (detail::read_placement_property(*this, name, out)) return true;
  if (same_name(name, "hwnd")) {
    // To a windowless control hwnd is an unknown property, not a missing value.
    if (windowless_) return false;
    if (!hwnd_) throw PropertyError(describe() + " has no window");
    out = detail::handle_value(hwnd_);
  } else if (same_name(name, "Enabled")) {
    out = enabled();
  } else if (same_name(name, "Index")) {
    if (index_ < 0) throw PropertyError(describe() + " is not in a control array");
    out = index_;
  } else if (text_property() && same_name(name, text_property())) {
    out = text();
  } else {
    return Object::read_property(name, out);
  }
  return true;
}

// hwnd and Index are not accepted here; writing them is left to Object::write_property().
bool Control::write_property(std::string_view name, const Value& value) {
  if (detail::write_placement_property(*this, name, value)) return true;
  if (same_name(name, "Enabled"))
    set_enabled(detail::value_as_bool(value, name));
  else if (text_property() && same_name(name, text_property()))
    set_text(detail::value_as_string(value, name));
  else
    return Object::write_property(name, value);
  return true;
}

// Adds the index for a member of a control array, as in "(2)" after the text from
// Object::describe().
std::string Control::describe() const {
  std::string text = Object::describe();
  if (index_ >= 0) {
    text += '(';
    text += std::to_string(index_);
    text += ')';
  }
  return text;
}

}  // namespace forms
