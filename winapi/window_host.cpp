#include "winapi/window_host.h"

#include <unordered_map>

#include "winapi/handle_value.h"

namespace m_API {

namespace {

// Each host marks its window with a number of its own, so that a later
// window given a destroyed one's handle value is not taken for it. The hosts
// themselves are found by handle here, not through an address in a window
// property that any code could overwrite.
constexpr char MarkProperty[] = "BrisquelWindowHost";

struct HostEntry {
  WindowHost* host;
  LONG_PTR mark;
};

std::unordered_map<HWND, HostEntry>& Hosts() {
  static std::unordered_map<HWND, HostEntry> hosts;
  return hosts;
}

LONG_PTR MarkOf(HWND window) { return reinterpret_cast<LONG_PTR>(GetPropA(window, MarkProperty)); }

std::string HandleText(HWND window) { return std::to_string(HandleValue(window)); }

}  // namespace

WindowHost::WindowHost(HWND window) : window_(window) {
  static LONG_PTR last_mark = 0;
  const LONG_PTR mark = ++last_mark;
  SetPropA(window, MarkProperty, reinterpret_cast<HANDLE>(mark));
  Hosts().insert_or_assign(window, HostEntry{this, mark});
}

WindowHost::~WindowHost() {
  const auto found = Hosts().find(window_);
  if (found == Hosts().end() || found->second.host != this) return;
  if (MarkOf(window_) == found->second.mark) RemovePropA(window_, MarkProperty);
  Hosts().erase(found);
}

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
  if (found == Hosts().end() || MarkOf(window) != found->second.mark) return nullptr;
  return found->second.host;
}

}  // namespace m_API
