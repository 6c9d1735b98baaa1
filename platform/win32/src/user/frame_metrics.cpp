/*
 * Derives every non-client measurement from the style bits alone, holding no state. The frame,
 * edge and caption sizes add up in nonclient_insets, which client_from_window subtracts from a
 * window rectangle and window_from_client adds back. The caption, close button and scroll bar
 * rectangles build on those results, and hit_test tries them in a fixed order to name the part
 * under a point.
 */
#include "user/frame_metrics.h"

namespace w32::frame {
namespace {

// Right and bottom are exclusive, so neighbouring rectangles never share a pixel and the empty {}
// returned for an absent part holds no point.
bool inside(const RECT& r, POINT pt) { return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom; }

int edge_width(DWORD ex_style) {
  int width = 0;
  if (ex_style & WS_EX_CLIENTEDGE) width += kClientEdge;
  if (ex_style & WS_EX_STATICEDGE) width += kBorder;
  return width;
}

// The sizing code of a point in a thick frame: edges, and corners that run
// kSizingCorner pixels along each edge.
LRESULT sizing_code(const RECT& w, POINT pt) {
  // In a window at (0, 0) that is 100 pixels high, (2, 10) is on the left edge and within 16
  // pixels of the top, so it gives HTTOPLEFT, while (2, 50) gives HTLEFT.
  bool left = pt.x < w.left + kThickFrame, right = pt.x >= w.right - kThickFrame;
  bool top = pt.y < w.top + kThickFrame, bottom = pt.y >= w.bottom - kThickFrame;
  bool near_left = pt.x < w.left + kSizingCorner, near_right = pt.x >= w.right - kSizingCorner;
  bool near_top = pt.y < w.top + kSizingCorner, near_bottom = pt.y >= w.bottom - kSizingCorner;
  if ((top && near_left) || (left && near_top)) return HTTOPLEFT;
  if ((top && near_right) || (right && near_top)) return HTTOPRIGHT;
  if ((bottom && near_left) || (left && near_bottom)) return HTBOTTOMLEFT;
  if ((bottom && near_right) || (right && near_bottom)) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  // The caller passes only points that lie on the frame, so with the other three edges ruled out
  // this must be the bottom one.
  return HTBOTTOM;
}

}  // namespace

// The first match wins and widths do not add up: a sizable window with a caption has a frame of 4,
// not 4 + 3.
int frame_width(DWORD style, DWORD ex_style) {
  if (style & WS_THICKFRAME) return kThickFrame;
  if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME)) return kDialogFrame;
  if (style & WS_BORDER) return kBorder;
  return 0;
}

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a plain non-zero test would take a thin
// border for a caption.
bool has_caption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

int caption_height(DWORD style, DWORD ex_style) {
  if (!has_caption(style)) return 0;
  return (ex_style & WS_EX_TOOLWINDOW) ? kSmallCaptionHeight : kCaptionHeight;
}

bool has_close_button(DWORD style, DWORD) { return has_caption(style) && (style & WS_SYSMENU); }

Insets nonclient_insets(DWORD style, DWORD ex_style) {
  int frame = frame_width(style, ex_style) + edge_width(ex_style);
  // With WS_CAPTION, WS_THICKFRAME, WS_VSCROLL and WS_EX_CLIENTEDGE, frame is 4 + 2 = 6, so left
  // and bottom are 6, top is 6 + 18 = 24 and right is 6 + 16 = 22.
  Insets insets{frame, frame + caption_height(style, ex_style), frame, frame};
  if (style & WS_VSCROLL) insets.right += kScrollBarWidth;
  if (style & WS_HSCROLL) insets.bottom += kScrollBarWidth;
  return insets;
}

RECT client_from_window(const RECT& window, DWORD style, DWORD ex_style) {
  Insets in = nonclient_insets(style, ex_style);
  RECT client{window.left + in.left, window.top + in.top, window.right - in.right, window.bottom - in.bottom};
  // A window smaller than its insets gets an empty client area at its left or top inset, never an
  // inverted rectangle.
  if (client.right < client.left) client.right = client.left;
  if (client.bottom < client.top) client.bottom = client.top;
  return client;
}

RECT window_from_client(const RECT& client, DWORD style, DWORD ex_style) {
  Insets in = nonclient_insets(style, ex_style);
  return {client.left - in.left, client.top - in.top, client.right + in.right, client.bottom + in.bottom};
}

RECT caption_rect(const RECT& window, DWORD style, DWORD ex_style) {
  int height = caption_height(style, ex_style);
  if (!height) return {};
  // Edge widths are left out here, so the caption starts right inside the outer frame and the
  // client edge lies below it.
  int frame = frame_width(style, ex_style);
  return {window.left + frame, window.top + frame, window.right - frame, window.top + frame + height};
}

RECT close_button_rect(const RECT& window, DWORD style, DWORD ex_style) {
  if (!has_close_button(style, ex_style)) return {};
  RECT caption = caption_rect(window, style, ex_style);
  int right = caption.right - kCloseButtonMargin;
  int top = caption.top + kCloseButtonMargin;
  // For a 200 pixel wide window at (0, 0) with a 3 pixel frame, the caption is (3, 3, 197, 21) and
  // the button (179, 5, 195, 19).
  return {right - kCloseButtonWidth, top, right, top + kCloseButtonHeight};
}

RECT vertical_scroll_rect(const RECT& window, DWORD style, DWORD ex_style) {
  if (!(style & WS_VSCROLL)) return {};
  RECT client = client_from_window(window, style, ex_style);
  // The client rectangle has already given up the bar's width, so the bar starts exactly where the
  // client ends.
  return {client.right, client.top, client.right + kScrollBarWidth, client.bottom};
}

RECT horizontal_scroll_rect(const RECT& window, DWORD style, DWORD ex_style) {
  if (!(style & WS_HSCROLL)) return {};
  RECT client = client_from_window(window, style, ex_style);
  return {client.left, client.bottom, client.right, client.bottom + kScrollBarWidth};
}

LRESULT hit_test(const RECT& window, DWORD style, DWORD ex_style, POINT pt) {
  if (!inside(window, pt)) return HTNOWHERE;
  if (inside(client_from_window(window, style, ex_style), pt)) return HTCLIENT;
  if (inside(vertical_scroll_rect(window, style, ex_style), pt)) return HTVSCROLL;
  if (inside(horizontal_scroll_rect(window, style, ex_style), pt)) return HTHSCROLL;
  // The close button lies within the caption, so it has to be tested first or HTCAPTION would hide
  // it.
  if (inside(close_button_rect(window, style, ex_style), pt)) return HTCLOSE;
  if (inside(caption_rect(window, style, ex_style), pt)) return HTCAPTION;
  int frame = frame_width(style, ex_style);
  RECT inner{window.left + frame, window.top + frame, window.right - frame, window.bottom - frame};
  if ((style & WS_THICKFRAME) && !inside(inner, pt)) return sizing_code(window, pt);
  // The box where two scroll bars meet sizes a sizable window.
  RECT client = client_from_window(window, style, ex_style);
  bool both_bars = (style & (WS_VSCROLL | WS_HSCROLL)) == (WS_VSCROLL | WS_HSCROLL);
  if (both_bars && pt.x >= client.right && pt.y >= client.bottom && inside(inner, pt))
    return (style & WS_THICKFRAME) ? HTSIZE : HTNOWHERE;
  // What remains is a dialog or thin border, or the strip of a client or static edge.
  return HTBORDER;
}

}  // namespace w32::frame
