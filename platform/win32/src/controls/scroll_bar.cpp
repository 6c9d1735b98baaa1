/*
 * Keeps a scroll bar's range, page and position, computes where its arrows and thumb lie, and
 * turns mouse and timer input into scroll codes. route passes messages to the mouse and timer
 * methods; a press sets pressed_, and the bar counts as tracking until mouse_up clears it. User
 * input never changes pos_ here: the bar only sends codes, and the receiving window has to answer
 * through set_info. While the thumb is dragged, track_pos_ holds the position under the mouse.
 */
#include "controls/scroll_bar.h"

#include <algorithm>
#include <cstdint>

namespace w32::controls {
namespace {

constexpr UINT kFirstRepeatDelay = 400;  // ms before a held arrow starts repeating
constexpr UINT kRepeatInterval = 50;
constexpr int kMinThumb = 8;

}  // namespace

ScrollBar::ScrollBar(HWND owner, HWND control, bool vertical, UINT_PTR timer_id)
    : owner_(owner), control_(control), vertical_(vertical), timer_id_(timer_id) {}

int ScrollBar::max_pos() const {
  // The last position still shows a full page: range 0..9 with page 4 gives 9 - 3 = 6, while page
  // 0 gives 9. The 64-bit arithmetic avoids overflow for ranges near the limits of int.
  int64_t last = static_cast<int64_t>(max_) - (page_ ? static_cast<int64_t>(page_) - 1 : 0);
  return static_cast<int>(std::max<int64_t>(min_, last));
}

int ScrollBar::set_info(const SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    min_ = info.nMin;
    // A reversed range collapses to the single position nMin.
    max_ = std::max(info.nMin, info.nMax);
  }
  int64_t range = static_cast<int64_t>(max_) - min_ + 1;
  // The order matters: the page is limited by the new range, and the position by both. Range 0..9
  // with page 20 stores 10 and leaves 0 as the only position.
  if (info.fMask & SIF_PAGE) page_ = static_cast<UINT>(std::min<int64_t>(info.nPage, range));
  if (info.fMask & SIF_POS) pos_ = info.nPos;
  pos_ = std::clamp(pos_, min_, max_pos());
  return pos_;
}

void ScrollBar::get_info(SCROLLINFO* info) const {
  if (info->fMask & SIF_RANGE) {
    info->nMin = min_;
    info->nMax = max_;
  }
  if (info->fMask & SIF_PAGE) info->nPage = page_;
  if (info->fMask & SIF_POS) info->nPos = pos_;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = shown_pos();
}

ScrollBar::Layout ScrollBar::layout(int shown) const {
  Layout l;
  l.start = vertical_ ? rect_.top : rect_.left;
  l.end = vertical_ ? rect_.bottom : rect_.right;
  int length = std::max(0, l.end - l.start);
  int thickness = vertical_ ? rect_.right - rect_.left : rect_.bottom - rect_.top;
  // In a bar too short for two square arrows each takes half: length 20 and thickness 16 give 10.
  l.arrow = std::max(0, std::min(thickness, length / 2));
  int track = length - 2 * l.arrow;
  if (!scrollable() || track <= 0) return l;
  int64_t range = static_cast<int64_t>(max_) - min_ + 1;
  // The thumb takes the page's share of the track, or is square without a page. Length 132 and
  // thickness 16 leave a track of 100; range 0..9 with page 4 gives a thumb of 40, which at
  // position 3 starts 16 + 60 * 3 / 6 = 46 pixels in.
  int thumb = page_ ? static_cast<int>(track * static_cast<int64_t>(page_) / range) : thickness;
  thumb = std::max(thumb, kMinThumb);
  // No room to move means no thumb; thumb_length stays 0 and part_at then finds only the arrows.
  if (thumb >= track) return l;
  l.thumb_length = thumb;
  int64_t span = static_cast<int64_t>(max_pos()) - min_;
  // span cannot be zero here, as scrollable() has been checked above.
  l.thumb = l.start + l.arrow + static_cast<int>((track - thumb) * (static_cast<int64_t>(shown) - min_) / span);
  return l;
}

int ScrollBar::along(POINT point) const { return vertical_ ? point.y : point.x; }

ScrollPart ScrollBar::part_at(const Layout& l, POINT point) const {
  if (!PtInRect(&rect_, point)) return ScrollPart::none;
  int a = along(point);
  if (a < l.start + l.arrow) return ScrollPart::line_up;
  if (a >= l.end - l.arrow) return ScrollPart::line_down;
  if (!l.thumb_length) return ScrollPart::none;
  if (a < l.thumb) return ScrollPart::page_up;
  if (a >= l.thumb + l.thumb_length) return ScrollPart::page_down;
  return ScrollPart::thumb;
}

int ScrollBar::pos_for_thumb(const Layout& l, int thumb_start) const {
  int track = l.end - l.start - 2 * l.arrow;
  int room = track - l.thumb_length;
  if (room <= 0) return min_;
  int offset = std::clamp(thumb_start - (l.start + l.arrow), 0, room);
  int64_t span = static_cast<int64_t>(max_pos()) - min_;
  // The reverse of layout, rounded to the nearest position: with room 60 and span 6, an offset of
  // 34 gives 3 and 35 gives 4.
  return min_ + static_cast<int>((offset * span + room / 2) / room);
}

RECT ScrollBar::part_rect(const Layout& l, ScrollPart part) const {
  int from = l.start, to = l.end;
  int track_start = l.start + l.arrow, track_end = l.end - l.arrow;
  // Without a thumb both its ends fall on the end of the track, so page_up covers the whole track
  // while thumb and page_down are empty.
  int thumb_end = l.thumb_length ? l.thumb + l.thumb_length : track_end;
  int thumb_start = l.thumb_length ? l.thumb : track_end;
  switch (part) {
    case ScrollPart::line_up: to = track_start; break;
    case ScrollPart::page_up: from = track_start; to = thumb_start; break;
    case ScrollPart::thumb: from = thumb_start; to = thumb_end; break;
    case ScrollPart::page_down: from = thumb_end; to = track_end; break;
    case ScrollPart::line_down: from = track_end; break;
    case ScrollPart::none: to = from; break;
  }
  RECT r = rect_;
  if (vertical_) {
    r.top = from;
    r.bottom = to;
  } else {
    r.left = from;
    r.right = to;
  }
  return r;
}

void ScrollBar::send(int code, int pos) const {
  HWND target = control_ ? GetParent(control_) : owner_;
  // MAKEWPARAM keeps only the low 16 bits of pos. For larger ranges a handler of SB_THUMBTRACK can
  // read the full value through SIF_TRACKPOS.
  SendMessageA(target, vertical_ ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(control_));
}

void ScrollBar::scroll_by_key(int code) const {
  send(code, 0);
  send(SB_ENDSCROLL, 0);
}

void ScrollBar::invalidate() const {
  if (in_frame()) {
    paint_in_frame();
  } else {
    InvalidateRect(control_, &rect_, FALSE);
  }
}

RECT ScrollBar::vertical_strip(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
}

RECT ScrollBar::horizontal_strip(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return RECT{client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

void ScrollBar::step() {
  switch (pressed_) {
    case ScrollPart::line_up: send(SB_LINEUP, 0); break;
    case ScrollPart::line_down: send(SB_LINEDOWN, 0); break;
    case ScrollPart::page_up:
    case ScrollPart::page_down:
      // A held page area repeats only until the thumb reaches the mouse.
      if (part_at(layout(pos_), last_mouse_) == pressed_) send(pressed_ == ScrollPart::page_up ? SB_PAGEUP : SB_PAGEDOWN, 0);
      break;
    default: break;
  }
}

bool ScrollBar::mouse_down(POINT point) {
  if (!PtInRect(&rect_, point)) return false;
  Layout l = layout(pos_);
  ScrollPart part = scrollable() ? part_at(l, point) : ScrollPart::none;
  // A press on a bar that cannot scroll, or on a track without a thumb, is used up but starts no
  // tracking. Callers therefore check tracking() before they capture the mouse.
  if (part == ScrollPart::none) return true;
  pressed_ = part;
  hot_ = true;
  last_mouse_ = point;
  track_pos_ = pos_;
  invalidate();
  if (part == ScrollPart::thumb) {
    // Remembers where the thumb was taken, so that it does not jump: held 5 pixels in, it stays 5
    // pixels behind the mouse.
    grab_offset_ = along(point) - l.thumb;
    return true;
  }
  // The first step comes at once; the timer repeats it only after the longer first delay.
  step();
  SetTimer(holder(), timer_id_, kFirstRepeatDelay, nullptr);
  return true;
}

void ScrollBar::mouse_move(POINT point) {
  if (!tracking()) return;
  last_mouse_ = point;
  if (pressed_ == ScrollPart::thumb) {
    int pos = pos_for_thumb(layout(track_pos_), along(point) - grab_offset_);
    if (pos == track_pos_) return;
    track_pos_ = pos;
    invalidate();
    send(SB_THUMBTRACK, pos);
    return;
  }
  // A page area stays hot anywhere on the bar, because the moving thumb changes which part lies
  // under the mouse; step decides whether to go on. An arrow is hot only with the mouse on it.
  bool hot = pressed_ == ScrollPart::page_up || pressed_ == ScrollPart::page_down
                 ? PtInRect(&rect_, point) != FALSE
                 : part_at(layout(pos_), point) == pressed_;
  if (hot != hot_) {
    hot_ = hot;
    invalidate();
  }
}

void ScrollBar::mouse_up(POINT point) {
  if (!tracking()) return;
  last_mouse_ = point;
  KillTimer(holder(), timer_id_);
  ScrollPart was = pressed_;
  // Cleared before anything is sent, so that the receiver finds tracking ended, and before route
  // releases the capture, so that the resulting WM_CAPTURECHANGED does not end it twice.
  pressed_ = ScrollPart::none;
  invalidate();
  if (was == ScrollPart::thumb) send(SB_THUMBPOSITION, track_pos_);
  send(SB_ENDSCROLL, 0);
}

bool ScrollBar::timer(UINT_PTR id) {
  if (id != timer_id_) return false;
  if (tracking() && pressed_ != ScrollPart::thumb) {
    // Setting the same timer id again replaces the first delay with the short interval. It keeps
    // running while the mouse is off the part, so stepping resumes when the mouse returns.
    SetTimer(holder(), timer_id_, kRepeatInterval, nullptr);
    if (hot_) step();
  }
  return true;
}

}  // namespace w32::controls

namespace w32::controls {

bool ScrollBar::route(UINT message, WPARAM wparam, LPARAM lparam) {
  POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (!in_frame() || wparam != static_cast<WPARAM>(vertical_ ? HTVSCROLL : HTHSCROLL)) return false;
      // Non-client messages carry screen coordinates, while rect_ is in client coordinates of the
      // holder.
      ScreenToClient(holder(), &point);
      if (!mouse_down(point)) return false;
      if (tracking()) SetCapture(holder());
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!mouse_down(point)) return false;
      if (tracking()) SetCapture(holder());
      return true;
    case WM_MOUSEMOVE:
      if (!tracking()) return false;
      mouse_move(point);
      return true;
    case WM_LBUTTONUP:
      if (!tracking()) return false;
      mouse_up(point);
      if (GetCapture() == holder()) ReleaseCapture();
      return true;
    case WM_CAPTURECHANGED:
      // lparam names the window that gains the capture. Losing it to another one ends tracking
      // like a release, and false lets the holder handle the message as well.
      if (tracking() && reinterpret_cast<HWND>(lparam) != holder()) mouse_up(POINT{-1, -1});
      return false;
    case WM_TIMER:
      return timer(wparam);
    default:
      return false;
  }
}

int scrolled_position(int code, int thumb, int current, int line, int page, int last) {
  int to = current;
  switch (code) {
    case SB_LINEUP: to = current - line; break;
    case SB_LINEDOWN: to = current + line; break;
    case SB_PAGEUP: to = current - page; break;
    case SB_PAGEDOWN: to = current + page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: to = thumb; break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = last; break;
    default: break;
  }
  // Unlisted codes such as SB_ENDSCROLL keep the current position. Moving from 5 by a page of 3
  // with last 6 gives 6, and a negative last counts as 0.
  return std::clamp(to, 0, std::max(0, last));
}

}  // namespace w32::controls
