// How the window manager tells painting what changed, and asks it for WM_PAINT
// and the default painting and frame messages. Implemented by the painting code.
#pragma once

#include <memory>

#include "user/window.h"

namespace w32::paint {

// Brackets every change of a window's place, size, visibility, z-order or
// parent, and its destruction: begin_change records what was visible, and
// end_change invalidates what the change exposed or covered.
struct Exposure {
  HWND handle = nullptr;
  UINT flags = 0;    // SWP_NOCOPYBITS and SWP_NOREDRAW of the change
  Region footprint;  // screen pixels where the window showed
  bool shown = false;
  RECT window{};     // screen pixels
  RECT client{};
  const Window* parent = nullptr;
};
std::unique_ptr<Exposure> begin_change(Window& window);
void end_change(std::unique_ptr<Exposure> exposure);

// The window that the queue should send WM_PAINT to next, or nullptr.
Window* next_window_to_paint();

// The window is about to leave its place in its container's z-order, to move
// in it, change container or go; and it has its new place.
void leaving_place(Window& window);
void took_place(Window& window);

// DefWindowProcA's handling of WM_PAINT, WM_ERASEBKGND, WM_NCPAINT,
// WM_NCLBUTTONDOWN on the caption and the close button, WM_NCACTIVATE and the
// like. Returns false for messages it does not handle.
bool default_message(Window& window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

// DefWindowProcA changed the window's text: a caption shows it at once.
void text_changed(Window& window);

// The window is about to be freed: drop what painting holds for it.
void forget(Window& window);

// Win32HostReset: drop every update region, open DC and lock.
void reset();

}  // namespace w32::paint
