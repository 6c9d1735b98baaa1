// The LISTBOX class: a single-selection list of strings. Created with
// WS_VSCROLL, it shows its vertical scroll bar only while the items overflow
// (always with LBS_DISABLENOSCROLL).
#pragma once

#include <string>
#include <vector>

#include "controls/control_window.h"

namespace w32::controls {

struct ListBox : Control {
  explicit ListBox(HWND window);
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void paint(HDC hdc) override;

  struct Item {
    std::string text;
    LPARAM data = 0;
  };

  int count() const { return static_cast<int>(items.size()); }
  bool valid(int index) const { return index >= 0 && index < count(); }
  bool notifies() const { return has_style(hwnd, LBS_NOTIFY); }

  int full_rows() const;  // items that fit whole
  RECT items_rect() const;
  int item_at(POINT point) const;  // may be out of range
  RECT item_rect(int index) const;

  void measure_font();
  void keep_integral_height();
  void update_scroll_bar();
  void set_top(int index);
  void scroll_into_view(int index);
  // Selects by the user's hand: LBN_SELCHANGE when the selection changes.
  void select_by_user(int index);
  // Past an edge the list moves on one item at a time.
  void drag_to(POINT point) override;
  void set_selection(int index);

  int insert(int index, const char* text);
  int add(const char* text);
  int find(int after, const char* text, bool exact) const;
  LRESULT list_message(UINT message, WPARAM wparam, LPARAM lparam);  // the LB_ messages
  bool key_down(WPARAM vk);

  std::vector<Item> items;
  int selection = -1;
  int caret = 0;  // the item with the focus rectangle
  int top = 0;
  int item_height = 16;
  bool focused = false;
  bool wants_scroll_bar;  // created with WS_VSCROLL
};

}  // namespace w32::controls
