// The settings of one control in a form description. Each class uses the
// fields that apply to it and ignores the rest. With designated initializers
// the fields must be named in the order they are declared here:
//   {.caption = "Update", .left = 3780, .top = 4050, .width = 945, .height = 345}
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include <brisquel/forms/picture.h>

namespace forms {

enum class BorderStyle { none, fixed_single };
enum class ScrollBars { none, horizontal, vertical, both };

struct ControlSettings {
  std::string caption{};  // caption, or the text of a text box
  // Place and size in twips of the container; a width or height of 0 takes
  // the class's default size.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int index = -1;                                        // index in a control array; -1 when the control is not in one
  std::optional<COLORREF> fore_color{};                  // defaults: black text (buttons: the system's)
  std::optional<COLORREF> back_color{};                  // default: the system's button face colour
  std::optional<COLORREF> fill_color{};                  // picture boxes: kept for drawing methods
  bool auto_size = false;                                // labels: fit the text; picture boxes: fit the picture
  BorderStyle border_style = BorderStyle::fixed_single;  // picture boxes and labels (labels default none)
  bool multi_line = false;                               // text boxes
  ScrollBars scroll_bars = ScrollBars::none;             // text boxes
  bool integral_height = true;                           // list boxes
  Picture picture{};                                     // picture boxes
  bool visible = true;
  bool enabled = true;
  int min = 0;  // scroll bars
  int max = 32767;
  int value = 0;  // scroll bars; check boxes (0, 1, 2); option buttons (non-zero = set)
  int small_change = 1;
  int large_change = 1;
};

}  // namespace forms
