#include "user/nonclient_paint.h"

#include <memory>

#include "gdi/objects.h"
#include "user/frame_metrics.h"
#include "user/paint_geometry.h"
#include "user/window_dc.h"

namespace w32::paint {
namespace {

constexpr int kCaptionTextIndent = 3;

HFONT caption_font_handle = nullptr;

// The bold face of the GUI font, made once and kept, as a system font is: it
// is no object of the program's, so it counts among no live objects.
HFONT caption_font() {
  if (caption_font_handle) return caption_font_handle;
  auto font = std::make_unique<gdi::Font>();
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font->log, &font->log);
  font->log.lfWeight = FW_BOLD;
  font->permanent = true;
  return caption_font_handle = gdi::add_font(std::move(font));
}

RECT window_box(const Window& window) { return box_of(window.rect); }

RECT client_in_window(const Window& window) {
  return offset_rect(window.client, negated(POINT{window.rect.left, window.rect.top}));
}

void fill(HDC dc, const RECT& rect, int color) { FillRect(dc, &rect, GetSysColorBrush(color)); }

// Rings of one colour, one pixel each, from the outside in; rect shrinks past them.
void rings(HDC dc, RECT& rect, int count, int color) {
  for (int i = 0; i < count; ++i) {
    FrameRect(dc, &rect, GetSysColorBrush(color));
    InflateRect(&rect, -1, -1);
  }
}

void draw_border(HDC dc, const Window& window, RECT& rect) {
  const int width = frame::frame_width(window.style, window.ex_style);
  if (width >= 3) {
    DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
    rings(dc, rect, width - 2, COLOR_3DFACE);
  } else if (width > 0) {
    if (window.style & WS_BORDER)
      rings(dc, rect, width, COLOR_WINDOWFRAME);
    else
      DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  }
}

// The window's text in bold, in the caption's text colour.
void draw_caption_text(HDC dc, const Window& window, RECT rect, bool active) {
  HGDIOBJ old_font = SelectObject(dc, caption_font());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  rect.left += kCaptionTextIndent;
  DrawTextA(dc, window.text.c_str(), static_cast<int>(window.text.size()), &rect,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, old_font);
}

// An X of two-pixel strokes, centred; pushed buttons show it one pixel down and right.
void draw_close_glyph(HDC dc, const RECT& button, CloseButton close) {
  constexpr int kWidth = 8, kHeight = 7;
  const int shift = close == CloseButton::pushed ? 1 : 0;
  const int x = button.left + (button.right - button.left - kWidth) / 2 + shift;
  const int y = button.top + (button.bottom - button.top - kHeight) / 2 + shift;
  for (int i = 0; i < kHeight; ++i) {
    fill(dc, RECT{x + i, y + i, x + i + 2, y + i + 1}, COLOR_BTNTEXT);
    fill(dc, RECT{x + kWidth - 2 - i, y + i, x + kWidth - i, y + i + 1}, COLOR_BTNTEXT);
  }
}

// BF_MIDDLE fills what the edge leaves with the face colour.
void draw_close_button(HDC dc, RECT button, CloseButton close) {
  RECT edge = button;
  DrawEdge(dc, &edge, close == CloseButton::pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
  draw_close_glyph(dc, button, close);
}

// The bar's last row is the frame's face colour, as the classic look has it.
void draw_caption(HDC dc, const Window& window, CloseButton close) {
  const RECT box = window_box(window);
  RECT caption = frame::caption_rect(box, window.style, window.ex_style);
  if (caption.right <= caption.left || caption.bottom <= caption.top) return;
  const bool active = window.paint.caption_active;
  RECT bar = caption;
  bar.bottom -= 1;
  fill(dc, bar, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  fill(dc, RECT{caption.left, bar.bottom, caption.right, caption.bottom}, COLOR_3DFACE);
  RECT text = bar;
  if (frame::has_close_button(window.style, window.ex_style)) {
    const RECT button = frame::close_button_rect(box, window.style, window.ex_style);
    draw_close_button(dc, button, close);
    text.right = button.left - frame::kCloseButtonMargin;
  }
  draw_caption_text(dc, window, text, active);
}

// The sunken edge runs round the client area and the window's scroll bars.
void draw_client_edge(HDC dc, const Window& window) {
  if (!(window.ex_style & WS_EX_CLIENTEDGE)) return;
  RECT edge = client_in_window(window);
  if (window.style & WS_VSCROLL) edge.right += frame::kScrollBarWidth;
  if (window.style & WS_HSCROLL) edge.bottom += frame::kScrollBarWidth;
  InflateRect(&edge, frame::kClientEdge, frame::kClientEdge);
  DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
}

}  // namespace

void draw_frame(HDC dc, const Window& window, CloseButton close) {
  RECT rect = window_box(window);
  draw_border(dc, window, rect);
  if (frame::has_caption(window.style)) draw_caption(dc, window, close);
  draw_client_edge(dc, window);
}

void forget_caption_font() { caption_font_handle = nullptr; }

HDC open_nonclient_dc(Window& window) {
  const RECT client = client_in_window(window), box = window_box(window);
  if (client.left == 0 && client.top == 0 && client.right == box.right && client.bottom == box.bottom) return nullptr;
  DcRequest request = styled_request(window, Area::window);
  request.frame_only = true;
  return open_window_dc(window, std::move(request));
}

void paint_nonclient(Window& window, CloseButton close) {
  HDC dc = open_nonclient_dc(window);
  if (!dc) return;
  draw_frame(dc, window, close);
  close_dc(dc);
}

}  // namespace w32::paint
