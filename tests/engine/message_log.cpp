/*
 * Replaces a window's procedure with one shared static procedure that logs and forwards. Watch
 * saves the current procedure in a file-wide list and makes its log the active one, so the newest
 * caller receives messages from all watched windows. Record logs first, answers 0 for swallowed
 * messages and otherwise calls the saved procedure.
 */
#include "message_log.h"

#include <algorithm>

namespace engine_test {

namespace {

MessageLog* active_log = nullptr;

struct Watched {
  HWND window;
  WNDPROC original;
};
std::vector<Watched> watched;

}  // namespace

MessageLog::~MessageLog() {
  // Another log may have taken over since; clearing the pointer then would silence it.
  if (active_log == this) active_log = nullptr;
}

void MessageLog::Watch(HWND window) {
  active_log = this;
  const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  watched.push_back({window, original});
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageLog::Record));
}

bool MessageLog::Saw(HWND window, UINT message) const { return Count(window, message) > 0; }

int MessageLog::Count(HWND window, UINT message) const {
  return static_cast<int>(std::count_if(messages_.begin(), messages_.end(), [&](const Entry& e) {
    return e.window == window && e.message == message;
  }));
}

LRESULT CALLBACK MessageLog::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (active_log) {
    active_log->messages_.push_back({window, message});
    const auto& swallowed = active_log->swallowed_;
    if (std::find(swallowed.begin(), swallowed.end(), message) != swallowed.end()) return 0;
  }
  for (const Watched& w : watched) {
    if (w.window == window) return CallWindowProcA(w.original, window, message, wParam, lParam);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace engine_test
