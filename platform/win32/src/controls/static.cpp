// The STATIC class: text aligned left, centred or right, and the plain
// rectangles, frames and etched lines. Transparent to the mouse unless it
// has SS_NOTIFY.
#include "controls/class_procs.h"
#include "controls/control_window.h"

namespace w32::controls {
namespace {

// Keeps no state of its own: the style is read from the window for each message, so a changed
// style counts from the next paint or click on.
struct Static : Control {
  explicit Static(HWND window) : Control(window) {}

  DWORD type() const { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & SS_TYPEMASK; }

  void paint_text(HDC hdc, const RECT& client) {
    // This comes before GetTextColor below, because a parent answering WM_CTLCOLORSTATIC sets its
    // text colour in hdc.
    HBRUSH background = parent_colors(hwnd, hdc, WM_CTLCOLORSTATIC);
    FillRect(hdc, &client, background);
    DWORD t = type();
    // The type is one value, not a set of flags, so it is compared whole. SS_RIGHT gives DT_RIGHT
    // with DT_WORDBREAK, while SS_SIMPLE matches neither alignment and ends as DT_LEFT with
    // DT_SINGLELINE.
    UINT format = t == SS_CENTER ? DT_CENTER : t == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    format |= t == SS_SIMPLE || t == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK;
    format |= DT_EXPANDTABS;
    if (has_style(hwnd, SS_NOPREFIX)) format |= DT_NOPREFIX;
    // DT_VCENTER takes effect only together with DT_SINGLELINE, so both are added, even for a type
    // that was given DT_WORDBREAK above.
    if (has_style(hwnd, SS_CENTERIMAGE)) format |= DT_VCENTER | DT_SINGLELINE;
    COLORREF color = IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    RECT text = client;
    draw_text(hdc, font, color, window_text(hwnd), &text, format);
  }

  void paint(HDC hdc) override {
    RECT client{};
    GetClientRect(hwnd, &client);
    switch (type()) {
      case SS_BLACKRECT: FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
      case SS_GRAYRECT: FillRect(hdc, &client, GetSysColorBrush(COLOR_BTNSHADOW)); break;
      case SS_WHITERECT: FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW)); break;
      case SS_BLACKFRAME: FrameRect(hdc, &client, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
      case SS_GRAYFRAME: FrameRect(hdc, &client, GetSysColorBrush(COLOR_BTNSHADOW)); break;
      case SS_WHITEFRAME: FrameRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW)); break;
      case SS_ETCHEDHORZ: DrawEdge(hdc, &client, EDGE_ETCHED, BF_TOP | BF_BOTTOM); break;
      case SS_ETCHEDVERT: DrawEdge(hdc, &client, EDGE_ETCHED, BF_LEFT | BF_RIGHT); break;
      case SS_ETCHEDFRAME: DrawEdge(hdc, &client, EDGE_ETCHED, BF_RECT); break;
      default: paint_text(hdc, client); break;
    }
    // Drawn last, as the fills above cover the whole client area and would paint over the edge.
    if (has_style(hwnd, SS_SUNKEN)) DrawEdge(hdc, &client, BDR_SUNKENOUTER, BF_RECT);
  }

  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_NCHITTEST:
        // HTTRANSPARENT sends the hit test on to the window beneath in the same thread, so a click
        // on a plain label reaches what lies behind it.
        if (!has_style(hwnd, SS_NOTIFY)) return HTTRANSPARENT;
        break;
      case WM_LBUTTONDOWN:
        // The click is used up with or without SS_NOTIFY; the style only decides whether the
        // parent hears of it.
        if (has_style(hwnd, SS_NOTIFY)) notify_parent(hwnd, STN_CLICKED);
        return 0;
      case WM_LBUTTONDBLCLK:
        if (has_style(hwnd, SS_NOTIFY)) notify_parent(hwnd, STN_DBLCLK);
        return 0;
      case WM_GETDLGCODE:
        return DLGC_STATIC;
      case WM_SIZE:
        // Text and frames are placed by the client size.
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
      default:
        break;
    }
    return handle_default(message, wparam, lparam);
  }
};

}  // namespace

LRESULT CALLBACK static_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return control_proc<Static>(hwnd, message, wparam, lparam);
}

}  // namespace w32::controls
