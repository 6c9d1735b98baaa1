// The classic window frame: borders, the sunken client edge, and the caption
// bar with the window text and its close button, in active or inactive colours.
#pragma once

#include "user/window.h"

namespace w32::paint {

enum class CloseButton { up, pushed };

// The DC the non-client area is painted through: the window area without the
// client area, its origin the window's top-left corner. Null for a window
// without a non-client area. Released with close_dc.
HDC open_nonclient_dc(Window& window);
// Paints the frame through a DC of its own.
void paint_nonclient(Window& window, CloseButton close = CloseButton::up);
// Paints the frame on dc, whose origin is the window's top-left corner.
void draw_frame(HDC dc, const Window& window, CloseButton close);
// GDI is about to drop every object, the caption's font among them.
void forget_caption_font();

}  // namespace w32::paint
