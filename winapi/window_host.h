// The host object of a plain Win32 window, for programs that do not run the
// forms run time: it gives the engine what it needs of a host object (the
// window, the form/picture-box test) from an HWND, so any window with children
// can be attached as a container with the engine's own host procedures:
//
//   std::string error;
//   auto host = m_API::MakeWindowHost(hwnd, error);  // nullptr: error says why
//   m_Tolvane::AttachContainer(host.get(), TRUE, TRUE, TRUE, events);
//
// A top-level window counts as a form and a child window as a picture box.
// The message pump the engine runs on the way dispatches the thread's messages
// as any message loop does. Detach the container before the host object goes;
// once it has gone, the engine no longer finds it behind the window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include <brisquel/forms/object.h>

namespace m_API {

class WindowHost final : public forms::Object {
 public:
  ~WindowHost() override;

  HWND Hwnd() const { return window_; }
  forms::ObjectType type() const override;

 private:
  friend std::unique_ptr<WindowHost> MakeWindowHost(HWND window, std::string& error);
  explicit WindowHost(HWND window);

  bool read_property(std::string_view name, forms::Value& out) const override;
  std::string describe() const override;

  HWND window_;
};

// The host object of window. Returns nullptr, with the reason in error and
// nothing changed, when window is not a window or already has a host object
// (one made here, or an object of the forms run time).
std::unique_ptr<WindowHost> MakeWindowHost(HWND window, std::string& error);

// The host object made here for window, nullptr when there is none, the
// window has been destroyed or its "BrisquelWindowHost" mark is not the host's.
WindowHost* WindowHostOf(HWND window);

}  // namespace m_API
