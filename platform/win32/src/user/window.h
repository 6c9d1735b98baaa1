// A window as the window manager keeps it. Owned by the window manager
// (windows, classes, messages, input); painting keeps its own state in `paint`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "user/paint_state.h"
#include "windows.h"

namespace w32 {

struct WindowClass;

struct Window {
  HWND handle = nullptr;
  WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  LONG_PTR id = 0;  // GWLP_ID, or the menu of a top-level window
  LONG_PTR user_data = 0;
  HINSTANCE instance = nullptr;
  std::string text;

  Window* parent = nullptr;  // set for child windows
  Window* owner = nullptr;   // set for owned top-level windows
  std::vector<Window*> children;  // z-order: front() is the topmost

  RECT rect{};          // window rectangle, in the parent's client pixels (screen pixels for top-level windows)
  RECT client{};        // client rectangle, in the same coordinates as rect

  bool destroying = false;  // WM_DESTROY has been sent
  PaintState paint;
};

// The live window a handle names, or nullptr for 0, stale and invalid handles.
Window* window_from_handle(HWND hwnd);

}  // namespace w32
