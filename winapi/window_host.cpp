#include "winapi/window_host.h"

#include "forms/window_table.h"
#include "winapi/handle_value.h"

namespace m_API {

namespace {

// Each host marks its window with a number of its own (a window property any
// code can change holds no address), so that a later window given a destroyed
// one's handle is not taken for it.
forms::WindowTable<WindowHost>& Hosts() {
  static forms::WindowTable<WindowHost> hosts("BrisquelWindowHost");
  return hosts;
}

std::string HandleText(HWND window) { return std::to_string(HandleValue(window)); }

}  // namespace

WindowHost::WindowHost(HWND window) : window_(window) { Hosts().bind(window, this); }

WindowHost::~WindowHost() { Hosts().unbind(window_, this); }

forms::ObjectType WindowHost::type() const {
  const bool child = (GetWindowLongA(window_, GWL_STYLE) & WS_CHILD) != 0;
  return child ? forms::ObjectType::picture_box : forms::ObjectType::form;
}

bool WindowHost::read_property(std::string_view name, forms::Value& out) const {
  if (!forms::same_name(name, "hwnd")) return Object::read_property(name, out);
  // A destroyed window reads as no property, which the engine takes as no window.
  if (!IsWindow(window_)) return false;
  out = HandleValue(window_);
  return true;
}

std::string WindowHost::describe() const { return "window " + HandleText(window_); }

std::unique_ptr<WindowHost> MakeWindowHost(HWND window, std::string& error) {
  if (!window || !IsWindow(window)) {
    error = HandleText(window) + " is not a window";
    return nullptr;
  }
  if (WindowHostOf(window)) {
    error = "window " + HandleText(window) + " already has a host object";
    return nullptr;
  }
  if (const forms::Object* object = forms::Object::from_window(window)) {
    error = "window " + HandleText(window) + " belongs to " + object->name() + " of the forms run time";
    return nullptr;
  }
  return std::unique_ptr<WindowHost>(new WindowHost(window));
}

WindowHost* WindowHostOf(HWND window) { return Hosts().find(window); }

}  // namespace m_API
