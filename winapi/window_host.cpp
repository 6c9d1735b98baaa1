#include "winapi/window_host.h"

#include <unordered_map>

#include "winapi/handle_value.h"

namespace m_API {

namespace {

// Keyed by handle rather than kept in a window property, which any code could
// overwrite with an address of its choosing.
std::unordered_map<HWND, WindowHost*>& Hosts() {
  static std::unordered_map<HWND, WindowHost*> hosts;
  return hosts;
}

std::string HandleText(HWND window) { return std::to_string(HandleValue(window)); }

}  // namespace

WindowHost::WindowHost(HWND window) : window_(window) { Hosts().emplace(window, this); }

WindowHost::~WindowHost() { Hosts().erase(window_); }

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

WindowHost* WindowHostOf(HWND window) {
  const auto found = Hosts().find(window);
  if (found == Hosts().end()) return nullptr;
  return IsWindow(window) ? found->second : nullptr;
}

}  // namespace m_API
