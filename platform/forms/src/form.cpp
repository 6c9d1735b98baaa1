#include "forms/form.h"

#include "app_state.h"
#include "event_scope.h"
#include "forms/app.h"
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

// Corner and size are converted separately, so the pixel size does not change with the position.
// Negative sizes count as 0.
RECT screen_pixels(int left, int top, int width, int height) {
  const int x = twips_to_pixels_x(left);
  const int y = twips_to_pixels_y(top);
  return RECT{x, y, x + twips_to_pixels_x(std::max(width, 0)), y + twips_to_pixels_y(std::max(height, 0))};
}

}  // namespace

LRESULT CALLBACK form_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (detail::left_to_default(message)) return DefWindowProcA(window, message, wparam, lparam);
  detail::EventScope scope;
  // Only forms are bound to windows of this class.
  auto* form = static_cast<Form*>(detail::bound_object(window));
  if (!form) return DefWindowProcA(window, message, wparam, lparam);
  return form->handle_message(message, wparam, lparam);
}

Form::Form(FormSettings settings) : settings_(std::move(settings)), controls_(*this) {
  set_name(settings_.name);
  if (settings_.fore_color) set_fore_color(*settings_.fore_color);
  if (settings_.back_color) set_back_color(*settings_.back_color);
}

Form::~Form() {
  // The host class around this form is gone already: no event may reach its
  // handlers while the windows go.
  closing_ = true;
  for (const auto& control : controls_) control->closing_ = true;
  destroy_window();
  // WM_NCDESTROY normally ran window_gone during the call above and cleared hwnd_; the test keeps
  // the cleanup from running twice.
  if (hwnd_) window_gone();
}

void Form::create_window() {
  detail::ensure_window_class(window_class, form_window_proc, CS_DBLCLKS);
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  if (settings_.min_button) style |= WS_MINIMIZEBOX;
  // This is the wanted client area, yet CreateWindowExA takes outer sizes. The window therefore
  // starts too small by its frame, and set_client_rect corrects that once the frame can be
  // measured.
  RECT client = screen_pixels(settings_.left, settings_.top, settings_.width, settings_.height);
  const bool manual = settings_.start_up_position == StartUpPosition::manual;
  HWND window = CreateWindowExA(0, window_class, settings_.caption.c_str(), style, manual ? client.left : CW_USEDEFAULT,
                                manual ? client.top : 0, client.right - client.left, client.bottom - client.top,
                                nullptr, nullptr, app_instance(), nullptr);
  if (!window) throw Error("could not create the window of form " + name());
  hwnd_ = window;
  detail::bind_object(window, this);
  if (!manual) {
    // Keep the place the window manager chose; only the size is ours.
    const RECT chosen = client_rect_pixels();
    OffsetRect(&client, chosen.left - client.left, chosen.top - client.top);
  }
  set_client_rect(client);
  detail::form_loaded(*this);
}

// GetClientRect gives a rectangle that starts at 0,0; it is shifted to where the client area lies
// on the screen. Without a window the result is all zeros.
RECT Form::client_rect_pixels() const {
  RECT client{};
  if (!hwnd_) return client;
  GetClientRect(hwnd_, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd_, &origin);
  OffsetRect(&client, origin.x, origin.y);
  return client;
}

// Needs a window. Example: with the frame at 100,100 to 508,434 and its client area at 104,130 to
// 504,430, the borders are 4, 30, 4 and 4. A wanted client area of 204,230 to 604,530 then gives a
// window from 200,200 to 608,534.
void Form::set_client_rect(const RECT& client) {
  RECT frame;
  GetWindowRect(hwnd_, &frame);
  const RECT current = client_rect_pixels();
  // The frame around the client area keeps its thickness.
  const int left = client.left - (current.left - frame.left);
  const int top = client.top - (current.top - frame.top);
  const int right = client.right + (frame.right - current.right);
  const int bottom = client.bottom + (frame.bottom - current.bottom);
  SetWindowPos(hwnd_, nullptr, left, top, right - left, bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::load() {
  if (loaded() || closing_) return;
  create_window();
  {
    // Controls buried while the others are being created live until this block ends, and so are
    // gone before on_load unless an outer scope is open.
    detail::EventScope scope;
    create_controls();
  }
  detail::raise(on_load);
}

void Form::show() {
  load();
  // The on_load handler may have unloaded the form again.
  if (!loaded()) return;
  ShowWindow(hwnd_, SW_SHOW);
  SetActiveWindow(hwnd_);
}

void Form::hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

// Returns false when a handler cancelled by setting cancel to something other than 0; later steps
// are then skipped. A call made from one of these handlers returns true at once and leaves the
// decision to the outer call.
bool Form::unload(int mode) {
  if (!loaded() || unloading_ || closing_) return true;
  unloading_ = true;
  int cancel = 0;
  detail::raise(on_query_unload, cancel, mode);
  // The first handler can cancel, or leave the form without its window; in both cases the second
  // is not asked.
  if (cancel == 0 && loaded()) detail::raise(on_unload, cancel);
  if (cancel == 0) destroy_window();
  unloading_ = false;
  return cancel == 0;
}

void Form::destroy_window() {
  if (!hwnd_) return;
  give_back_controls();
  // Handlers run by give_back_controls may have destroyed the window already.
  if (hwnd_) DestroyWindow(hwnd_);
}

// Sends controls that other forms own, but that lie in this one, back to their own form. It must
// run before DestroyWindow, which would destroy their windows along with this one.
void Form::give_back_controls() {
  // A copy, because the handlers below may load or unload forms and so change the list during the
  // loop.
  const std::vector<Form*> forms = loaded_forms();
  for (Form* other : forms) {
    if (other == this || !other->loaded()) continue;
    for (const auto& control : other->controls_) {
      if (!control->lies_in_form(*this) || !control->return_home()) continue;
      Control& returned = *control;
      if (!other->closing_) detail::raise(other->on_control_returned, returned);
      // The handler destroyed this window, so nothing is left to give back.
      if (!hwnd_) return;
    }
  }
}

// Unbinding needs the handle, so it comes before the reset; the controls are released after it,
// when the form already counts as having no window.
void Form::window_gone() {
  detail::unbind_object(hwnd_);
  hwnd_ = nullptr;
  clicks_ = ClickTracker{};
  controls_.release_all();
  release_resources();
  detail::form_unloaded(*this);
}

LRESULT Form::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCDESTROY) {
    const LRESULT result = DefWindowProcA(hwnd_, message, wparam, lparam);
    window_gone();
    return result;
  }
  if (closing_) return DefWindowProcA(hwnd_, message, wparam, lparam);
  if (message == WM_CLOSE) {
    unload(unload_control_menu);
    return 0;
  }
  LRESULT result = 0;
  if (handle_container_message(hwnd_, message, wparam, lparam, result)) return result;
  HWND window = hwnd_;
  result = DefWindowProcA(window, message, wparam, lparam);
  if (detail::is_mouse_message(message) && hwnd_ == window) {
    detail::handle_mouse_message(*this, window, message, wparam, lparam, true, clicks_);
  }
  detail::note_capture_change(message, clicks_);
  return result;
}

std::string Form::caption() const { return hwnd_ ? detail::window_text(hwnd_) : settings_.caption; }

void Form::set_caption(std::string_view caption) {
  // Stored for a loaded form as well, so that loading it again starts with this caption.
  settings_.caption = caption;
  if (hwnd_) SetWindowTextA(hwnd_, settings_.caption.c_str());
}

int Form::left() const { return hwnd_ ? pixels_to_twips_x(client_rect_pixels().left) : settings_.left; }
int Form::top() const { return hwnd_ ? pixels_to_twips_y(client_rect_pixels().top) : settings_.top; }
int Form::width() const {
  if (!hwnd_) return settings_.width;
  const RECT client = client_rect_pixels();
  return pixels_to_twips_x(client.right - client.left);
}
int Form::height() const {
  if (!hwnd_) return settings_.height;
  const RECT client = client_rect_pixels();
  return pixels_to_twips_y(client.bottom - client.top);
}

// Omitted values keep their present state, read from the window if there is one. The form becomes
// manually placed, so a later load uses this position instead of one chosen by the system.
void Form::move(int left, std::optional<int> top, std::optional<int> width, std::optional<int> height) {
  settings_.left = left;
  settings_.top = top.value_or(this->top());
  settings_.width = width.value_or(this->width());
  settings_.height = height.value_or(this->height());
  settings_.start_up_position = StartUpPosition::manual;
  if (hwnd_) set_client_rect(screen_pixels(settings_.left, settings_.top, settings_.width, settings_.height));
}

void Form::set_left(int twips) { move(twips); }
void Form::set_top(int twips) { move(left(), twips); }
void Form::set_width(int twips) { move(left(), top(), twips); }
void Form::set_height(int twips) { move(left(), top(), width(), twips); }

bool Form::visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

void Form::set_visible(bool visible) {
  if (visible)
    show();
  else
    hide();
}

// The sources are asked in turn until one knows the name; false means that none did. The window
// handle exists just while the form is loaded, so asking for it earlier throws, whereas the
// caption can be read at any time.
bool Form::read_property(std::string_view name, Value& out) const {
  if (same_name(name, "hwnd")) {
    if (!hwnd_) throw PropertyError(describe() + " is not loaded");
    out = detail::handle_value(hwnd_);
  } else if (same_name(name, "Caption")) {
    out = caption();
  } else {
    return detail::read_placement_property(*this, name, out) || read_colour_property(name, out) ||
           Object::read_property(name, out);
  }
  return true;
}

bool Form::write_property(std::string_view name, const Value& value) {
  if (!same_name(name, "Caption")) {
    return detail::write_placement_property(*this, name, value) || write_colour_property(name, value) ||
           Object::write_property(name, value);
  }
  set_caption(detail::value_as_string(value, name));
  return true;
}

}  // namespace forms
