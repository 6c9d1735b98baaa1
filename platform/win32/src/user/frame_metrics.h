// The size of a window's frame, caption and scroll bars, and where its caption
// and close button lie. One source for client areas, hit testing and drawing.
#pragma once

#include "windows.h"

namespace w32::frame {

constexpr int kCaptionHeight = 18;       // SM_CYCAPTION
constexpr int kSmallCaptionHeight = 15;  // SM_CYSMCAPTION, for WS_EX_TOOLWINDOW
constexpr int kBorder = 1;               // WS_BORDER, WS_EX_STATICEDGE; SM_CXBORDER
constexpr int kDialogFrame = 3;          // WS_DLGFRAME (so WS_CAPTION), WS_EX_DLGMODALFRAME; SM_CXDLGFRAME
constexpr int kThickFrame = 4;           // WS_THICKFRAME; SM_CXFRAME
constexpr int kClientEdge = 2;           // WS_EX_CLIENTEDGE; SM_CXEDGE
constexpr int kScrollBarWidth = 16;      // WS_VSCROLL width and WS_HSCROLL height; SM_CXVSCROLL
constexpr int kCloseButtonWidth = 16;
constexpr int kCloseButtonHeight = 14;
constexpr int kCloseButtonMargin = 2;    // from the caption's right and top edges
constexpr int kSizingCorner = 16;        // how far a corner sizing zone runs along each edge

// How far the client area sits inside each edge of the window rectangle.
struct Insets {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The outer frame alone: thick, dialog or thin border.
int frame_width(DWORD style, DWORD ex_style);
bool has_caption(DWORD style);
int caption_height(DWORD style, DWORD ex_style);  // 0 without WS_CAPTION
// The close button shows on captioned windows with WS_SYSMENU.
bool has_close_button(DWORD style, DWORD ex_style);

// Frame, caption, client edge and scroll bars together.
Insets nonclient_insets(DWORD style, DWORD ex_style);
RECT client_from_window(const RECT& window, DWORD style, DWORD ex_style);
RECT window_from_client(const RECT& client, DWORD style, DWORD ex_style);

// The parts of the non-client area, in the coordinates of `window`.
// An empty rectangle when the window has no such part.
RECT caption_rect(const RECT& window, DWORD style, DWORD ex_style);
RECT close_button_rect(const RECT& window, DWORD style, DWORD ex_style);
RECT vertical_scroll_rect(const RECT& window, DWORD style, DWORD ex_style);
RECT horizontal_scroll_rect(const RECT& window, DWORD style, DWORD ex_style);

// DefWindowProcA's answer to WM_NCHITTEST for point `pt`, in the same
// coordinates as `window`.
LRESULT hit_test(const RECT& window, DWORD style, DWORD ex_style, POINT pt);

}  // namespace w32::frame
