// A left press taken from the queue is followed while it is dispatched. A
// procedure that runs before the run time's own (a subclass) may pump
// messages in the middle of the press, and the release and whatever else the
// mouse did meanwhile then reach the run time before the press does. They
// wait for it, so the host hears them in the order they happened.
#pragma once

#include <windows.h>

#include <vector>

namespace forms::detail {

struct WaitingMouseMessage {
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
};

// Follows msg from its construction to its destruction when it is a left
// press (or the second press of a double-click).
class PressDispatch {
 public:
  explicit PressDispatch(const MSG& msg);
  ~PressDispatch();
  PressDispatch(const PressDispatch&) = delete;
  PressDispatch& operator=(const PressDispatch&) = delete;

 private:
  bool followed_ = false;
};

// For a mouse message reaching the run time in window: true when an earlier
// press of the window is still on its way there; the message then waits for it.
bool wait_for_earlier_press(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// For a left press reaching the run time in window: what waited for it, in order.
std::vector<WaitingMouseMessage> take_waiting_messages(HWND window);

}  // namespace forms::detail
