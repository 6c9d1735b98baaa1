// The EDIT class: single-line and multi-line text editing with the mouse and
// the keyboard.
#pragma once

#include <string>

#include "controls/control_window.h"
#include "controls/edit_buffer.h"
#include "controls/edit_layout.h"

namespace w32::controls {

struct Edit : Control {
  explicit Edit(HWND window);
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void paint(HDC hdc) override;

  bool multiline() const { return has_style(hwnd, ES_MULTILINE); }
  bool read_only() const { return has_style(hwnd, ES_READONLY); }
  bool wraps() const { return multiline() && !has_style(hwnd, ES_AUTOHSCROLL); }
  bool has_vertical_bar() const { return wants_vertical_bar && multiline(); }
  bool has_horizontal_bar() const { return wants_horizontal_bar && !wraps(); }

  // Geometry: the rectangle text is laid out in, and positions on screen.
  RECT format_rect() const;
  int visible_lines() const;
  int line_left(size_t line) const;  // client x of the line's start, alignment and scrolling applied
  POINT client_pos(size_t pos) const;
  size_t pos_from_point(POINT point) const;
  // Past an edge the view moves on a line at a time.
  void drag_to(POINT point) override;

  // Keeping everything consistent after a change.
  void measure_font();
  void relayout();
  void scroll_to_caret();
  void update_scroll_bar();
  void changed();  // after the user's edit: redraw, EN_UPDATE, EN_CHANGE

  // Editing as the user does it.
  void type_text(std::string_view text);
  // Replaces the selection with as much of text as the limit and, without
  // auto-scrolling, the control's size take; EN_MAXTEXT tells of the rest.
  // Returns whether the text changed.
  bool insert_fitting(std::string_view text, EditBuffer::Step step);
  bool fits(const std::string& text) const;
  bool key_down(WPARAM vk);
  void char_typed(char c);
  void move_vertically(int lines, bool extend);
  void scroll_lines(int delta);
  void vscroll(int code, int thumb);
  void hscroll(int code, int thumb);
  int text_width() const;  // the format rectangle's
  int last_top() const;  // the highest first line

  LRESULT get_text(WPARAM size, LPSTR out) const;
  LRESULT edit_message(UINT message, WPARAM wparam, LPARAM lparam);  // the EM_ messages
  size_t line_end_for_caret(size_t line) const;

  EditBuffer buffer;
  std::string shown;  // what is laid out and drawn: the text, or asterisks for ES_PASSWORD
  EditLayout layout;
  CharWidths widths;
  int line_height = 16;
  size_t first_line = 0;
  int x_offset = 0;
  int goal_x = -1;  // the x that Up and Down keep to
  bool focused = false;
  bool modified = false;
  bool wants_vertical_bar;  // created with WS_VSCROLL
  bool wants_horizontal_bar;  // created with WS_HSCROLL
};

}  // namespace w32::controls
