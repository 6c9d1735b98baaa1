// A scroll bar at a rectangle of some window: its range and position, its
// layout (arrows, page areas, thumb), painting and mouse tracking. The
// SCROLLBAR class holds one filling its client area; every window can have
// two of its own in its frame (window_scroll_bars.h).
#pragma once

#include "windows.h"

namespace w32::controls {

enum class ScrollPart { none, line_up, page_up, thumb, page_down, line_down };

class ScrollBar {
 public:
  // A scroll bar control (`control` set) reports to its parent, naming itself
  // in lParam; a window's own bar (`control` 0) reports to `owner` with lParam 0.
  ScrollBar(HWND owner, HWND control, bool vertical, UINT_PTR timer_id);

  // The rectangle in client coordinates of the window holding the bar (for a
  // window's own bar that lies outside its client area).
  void set_rect(const RECT& rect) { rect_ = rect; }
  // A window's own bars: the strips right of and below its client area.
  static RECT vertical_strip(HWND window);
  static RECT horizontal_strip(HWND window);
  const RECT& rect() const { return rect_; }
  bool vertical() const { return vertical_; }

  int set_info(const SCROLLINFO& info);  // returns the new position
  void get_info(SCROLLINFO* info) const;
  int pos() const { return pos_; }
  int min() const { return min_; }
  int max() const { return max_; }
  int max_pos() const;
  bool scrollable() const { return max_pos() > min_; }
  bool tracking() const { return pressed_ != ScrollPart::none; }

  // `origin`: where the holder's client origin lies in hdc.
  void paint(HDC hdc, bool enabled, POINT origin = POINT{0, 0}) const;
  // A window's own bar draws straight into the window's frame, through a
  // window DC of its own or through window_dc (whose origin is the window's top left).
  void paint_in_frame() const;
  void paint_in_frame(HDC window_dc) const;
  // A scroll code from the keyboard, followed by SB_ENDSCROLL.
  void scroll_by_key(int code) const;

  // The mouse and timer messages of the holding window that belong to the
  // bar: presses on it (WM_NCLBUTTONDOWN on HTVSCROLL for a window's own
  // bar), and everything while it tracks. Takes and releases the capture.
  // Returns true when the message is used up.
  bool route(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  // Mouse input in client pixels of the window holding the bar. mouse_down
  // returns false outside the bar; timer repeats a held arrow or page area.
  bool mouse_down(POINT point);
  void mouse_move(POINT point);
  void mouse_up(POINT point);
  bool timer(UINT_PTR id);

  struct Layout {
    int start = 0, end = 0;  // the bar along its axis
    int arrow = 0;           // length of each arrow button
    int thumb = 0, thumb_length = 0;  // thumb_length 0: no thumb
  };
  Layout layout(int shown_pos) const;
  int along(POINT point) const;
  ScrollPart part_at(const Layout& l, POINT point) const;
  int pos_for_thumb(const Layout& l, int thumb_start) const;
  RECT part_rect(const Layout& l, ScrollPart part) const;
  int shown_pos() const { return pressed_ == ScrollPart::thumb ? track_pos_ : pos_; }
  HWND holder() const { return control_ ? control_ : owner_; }
  void send(int code, int pos) const;
  void step();
  void invalidate() const;
  void paint_arrow(HDC hdc, RECT r, bool first, bool pushed, bool enabled) const;
  bool in_frame() const { return control_ == nullptr; }

  HWND owner_;
  HWND control_;
  bool vertical_;
  UINT_PTR timer_id_;
  RECT rect_{};
  int min_ = 0, max_ = 0;
  UINT page_ = 0;
  int pos_ = 0;
  int track_pos_ = 0;

  ScrollPart pressed_ = ScrollPart::none;
  bool hot_ = false;       // the mouse is over the pressed part
  int grab_offset_ = 0;    // where the thumb was taken, from its start
  POINT last_mouse_{};
};

// Where a window scrolls to for a WM_VSCROLL or WM_HSCROLL code, moving by
// `line` or `page` units, within 0..last.
int scrolled_position(int code, int thumb, int current, int line, int page, int last);

// GDI is about to drop every object, the track's brush among them.
void forget_track_brush();

}  // namespace w32::controls
