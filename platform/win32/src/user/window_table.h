// The live windows by handle, the desktop at the root, and the pins that keep
// a window's memory while a call on the stack still uses it, so a procedure may
// destroy its own window (or its parent) in the middle of a message.
#pragma once

#include <memory>

#include "common/last_error.h"
#include "user/window.h"

namespace w32 {

// window_from_handle, setting ERROR_INVALID_WINDOW_HANDLE when there is none.
inline Window* window_or_error(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  if (!w) set_last_error(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

// Adds a window to the table and gives it its handle.
Window* adopt_window(std::unique_ptr<Window> window);
// Takes the handle away (IsWindow is FALSE from now on); the memory goes when
// the last pin does.
void retire_window(Window& window);
int live_window_count();  // not counting the desktop
void for_each_window(void (*f)(Window&, void*), void* context);

// The parent of HWND_MESSAGE windows: never shown, never hit, no handle.
Window* message_root();
// The list a window sits in: its parent, or the desktop for a top-level window.
Window* container_of(const Window& window);
// Top-level: no parent but the desktop or the message root.
bool is_top_level(const Window& window);
inline bool is_root(const Window& window) { return window.root; }

// Frees a destroyed window once the last pin has gone.
void release_retired(Window& window);

class Pin {
 public:
  explicit Pin(Window* window) : window_(window) {
    if (window_) ++window_->pins;
  }
  ~Pin() {
    if (window_ && --window_->pins == 0 && window_->destroyed) release_retired(*window_);
  }
  Pin(const Pin&) = delete;
  Pin& operator=(const Pin&) = delete;
  Pin(Pin&& other) noexcept : window_(other.window_) { other.window_ = nullptr; }

  Window* get() const { return window_; }
  // Still a live window: not destroyed while we were away.
  bool alive() const { return window_ && !window_->destroyed; }

 private:
  Window* window_;
};

void start_window_table();
void reset_window_table();

}  // namespace w32
