#include "controls/scroll_bar.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <span>

#include "gdi/brush_fill.h"
#include "gdi/objects.h"

namespace w32::controls {
namespace {

enum class Pointing { up, down, left, right };

// A solid triangle of rows one pixel apart, centred in r. Only the rows the
// DC can show are filled, so a huge bar paints as fast as a small one.
void paint_triangle(HDC hdc, const RECT& r, Pointing direction, HBRUSH brush) {
  int w = r.right - r.left, h = r.bottom - r.top;
  int rows = (w < h ? w : h) / 4;
  if (rows < 1) rows = 1;
  bool vertical = direction == Pointing::up || direction == Pointing::down;
  int centre = vertical ? r.left + w / 2 : r.top + h / 2;
  int first = vertical ? r.top + (h - rows) / 2 : r.left + (w - rows) / 2;
  RECT clip{};
  if (GetClipBox(hdc, &clip) == NULLREGION) return;
  const long long from = std::max<long long>(first, vertical ? clip.top : clip.left);
  const long long to = std::min<long long>(static_cast<long long>(first) + rows, vertical ? clip.bottom : clip.right);
  bool apex_first = direction == Pointing::up || direction == Pointing::left;
  // The rows go to the fill a batch at a time.
  std::array<RECT, 16> batch;
  size_t n = 0;
  for (long long at = from; at < to; ++at) {
    int line = static_cast<int>(at);
    int k = apex_first ? line - first : rows - 1 - (line - first);
    batch[n++] = vertical ? RECT{centre - k, line, centre + k + 1, line + 1} : RECT{line, centre - k, line + 1, centre + k + 1};
    if (n == batch.size() || at + 1 == to) {
      gdi::fill_rects_with_brush(hdc, std::span<const RECT>(batch.data(), n), brush);
      n = 0;
    }
  }
}

HBRUSH track_brush_handle = nullptr;

// A monochrome 8 by 8 checkerboard whose top-left bit is 1, made once and
// kept as a system brush is: it is no object of the program's, so it counts
// among no live objects.
HBRUSH track_brush() {
  if (track_brush_handle) return track_brush_handle;
  auto pattern = std::make_shared<gdi::Pattern>();
  pattern->width = pattern->height = 8;
  pattern->mono = true;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pattern->pixels.push_back((x + y) % 2 == 0 ? 1u : 0u);
  auto brush = std::make_unique<gdi::Brush>();
  brush->permanent = true;
  brush->style = BS_PATTERN;
  brush->pattern = std::move(pattern);
  return track_brush_handle = gdi::add_brush(std::move(brush));
}

// The classic track: a checkerboard of the highlight (1 bits) and face colours.
void paint_track(HDC hdc, const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  COLORREF old_text = SetTextColor(hdc, GetSysColor(COLOR_BTNFACE));
  COLORREF old_back = SetBkColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
  FillRect(hdc, &r, track_brush());
  SetBkColor(hdc, old_back);
  SetTextColor(hdc, old_text);
}

}  // namespace

void forget_track_brush() { track_brush_handle = nullptr; }

void ScrollBar::paint_arrow(HDC hdc, RECT r, bool first, bool pushed, bool enabled) const {
  if (r.right <= r.left || r.bottom <= r.top) return;
  // BF_MIDDLE fills what the edge leaves with the face colour.
  DrawEdge(hdc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
  if (pushed) OffsetRect(&r, 1, 1);
  Pointing direction = vertical_ ? (first ? Pointing::up : Pointing::down) : (first ? Pointing::left : Pointing::right);
  paint_triangle(hdc, r, direction, GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

void ScrollBar::paint(HDC hdc, bool enabled, POINT origin) const {
  bool active = enabled && scrollable();
  Layout l = layout(shown_pos());
  auto pushed = [&](ScrollPart part) { return pressed_ == part && hot_; };
  auto placed = [&](ScrollPart part) {
    RECT r = part_rect(l, part);
    OffsetRect(&r, origin.x, origin.y);
    return r;
  };
  paint_arrow(hdc, placed(ScrollPart::line_up), true, pushed(ScrollPart::line_up), active);
  paint_arrow(hdc, placed(ScrollPart::line_down), false, pushed(ScrollPart::line_down), active);
  for (ScrollPart page : {ScrollPart::page_up, ScrollPart::page_down}) {
    RECT r = placed(page);
    if (pushed(page)) {
      FillRect(hdc, &r, GetSysColorBrush(COLOR_3DDKSHADOW));
    } else {
      paint_track(hdc, r);
    }
  }
  if (!l.thumb_length || !active) return;
  RECT thumb = placed(ScrollPart::thumb);
  DrawEdge(hdc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

}  // namespace w32::controls

namespace w32::controls {

void ScrollBar::paint_in_frame() const {
  if (!IsWindowVisible(owner_)) return;
  HDC dc = GetWindowDC(owner_);
  if (!dc) return;
  paint_in_frame(dc);
  ReleaseDC(owner_, dc);
}

void ScrollBar::paint_in_frame(HDC window_dc) const {
  RECT frame;
  POINT origin{0, 0};
  if (!IsWindowVisible(owner_) || !GetWindowRect(owner_, &frame) || !ClientToScreen(owner_, &origin)) return;
  origin.x -= frame.left;
  origin.y -= frame.top;
  paint(window_dc, IsWindowEnabled(owner_) != FALSE, origin);
}

}  // namespace w32::controls
