// Controls of outside classes, created by ProgID at run time
// (Controls::add). A control library derives from ExternalControl, creates
// its window as a child of the container window in its constructor and hands
// it to adopt_window, and registers a factory at start:
//
//   forms::register_progid("Maker.Gadget", [](HWND container) {
//     return std::make_unique<Gadget>(container);
//   });
//
// The run time then names the control, places it in the container and gives
// it Move, Left, Top, Width, Height (twips), Visible, Enabled and "hwnd". The
// control starts hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <brisquel/forms/control.h>

namespace forms {

class ExternalControl : public Control {
 public:
  ObjectType type() const override { return ObjectType::external; }
  const std::string& progid() const { return progid_; }

 protected:
  explicit ExternalControl(std::string progid) : progid_(std::move(progid)) {}
  // The window is made by the derived class's constructor; create() only
  // checks that it is there.
  void create(const Creation& creation) override;
  std::string describe() const override;

 private:
  std::string progid_;
};

// Makes a control of the class; container_window is the window it must be a
// child of.
using ProgIdFactory = std::function<std::unique_ptr<ExternalControl>(HWND container_window)>;

// Registers (or replaces) the factory of a ProgID; ProgIDs are case-insensitive.
void register_progid(std::string progid, ProgIdFactory factory);
void unregister_progid(std::string_view progid);
bool progid_registered(std::string_view progid);

}  // namespace forms
