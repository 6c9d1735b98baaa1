#include "press_dispatch.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace forms::detail {

namespace {

struct PressOnItsWay {
  HWND window = nullptr;
  bool arrived = false;
  std::vector<WaitingMouseMessage> waiting;
};

// Innermost last: presses dispatched from a loop inside another's dispatch.
std::vector<PressOnItsWay>& presses() {
  static std::vector<PressOnItsWay> on_their_way;
  return on_their_way;
}

bool is_left_press(UINT message) { return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK; }

template <class Range>
PressOnItsWay* first_on_its_way(Range&& range, HWND window) {
  const auto found = std::ranges::find_if(range, [window](const PressOnItsWay& press) {
    return press.window == window && !press.arrived;
  });
  return found == std::ranges::end(range) ? nullptr : &*found;
}

}  // namespace

PressDispatch::PressDispatch(const MSG& msg) {
  if (!is_left_press(msg.message)) return;
  presses().push_back(PressOnItsWay{.window = msg.hwnd, .arrived = false, .waiting = {}});
  followed_ = true;
}

PressDispatch::~PressDispatch() {
  if (followed_) presses().pop_back();
}

bool wait_for_earlier_press(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  PressOnItsWay* oldest = first_on_its_way(presses(), window);
  if (!oldest) return false;
  if (is_left_press(message)) {
    // The newest press on its way is this one; it arrives unless an older
    // one is still on its way, and then waits behind it.
    PressOnItsWay* newest = first_on_its_way(presses() | std::views::reverse, window);
    if (newest == oldest) return false;
    newest->arrived = true;
  }
  oldest->waiting.push_back(WaitingMouseMessage{message, wparam, lparam});
  return true;
}

std::vector<WaitingMouseMessage> take_waiting_messages(HWND window) {
  PressOnItsWay* press = first_on_its_way(presses(), window);
  if (!press) return {};
  press->arrived = true;
  return std::exchange(press->waiting, {});
}

}  // namespace forms::detail
