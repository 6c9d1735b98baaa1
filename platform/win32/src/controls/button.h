// The BUTTON class: push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include <string>

#include "controls/control_window.h"

namespace w32::controls {

struct Button : Control {
  explicit Button(HWND window) : Control(window) {}
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  DWORD type() const;  // the BS_ type bits of the style
  bool is_push() const;
  bool is_check_box() const;
  bool is_radio() const;

  void set_pushed(bool pushed);
  void set_check(UINT check);
  void click();
  void uncheck_group_siblings();
  void end_mouse_tracking(bool inside);

  void paint(HDC hdc) override;
  void paint_push(HDC hdc, const RECT& client);
  void draw_wrapped_caption(HDC hdc, RECT area);
  LONG wrapped_caption_height(HDC hdc, const std::string& caption, const RECT& area);
  void paint_check_or_radio(HDC hdc, const RECT& client);
  void paint_group_box(HDC hdc, const RECT& client);

  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  bool tracking_mouse = false;  // the left button went down on us and we hold the capture
  bool space_down = false;

  // The height of the wrapped caption last measured, and what it was measured for:
  // the same caption in the same font and width wraps the same way.
  struct CaptionMeasure {
    std::string text;
    HFONT font = nullptr;
    LONG width = -1;
    LONG height = 0;
  };
  CaptionMeasure caption_measure;
};

}  // namespace w32::controls
