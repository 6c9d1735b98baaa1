// Typing and moving about in an edit control.
#include <algorithm>
#include <cctype>

#include "controls/edit.h"

namespace w32::controls {
namespace {

constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kEnter = 13;
constexpr char kSelectAll = 1;  // Ctrl+A
constexpr char kUndo = 26;      // Ctrl+Z

// GetKeyState sets the high bit of its short result while the key is down, which makes it
// negative.
bool key_held(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

// The end of a wrapped line is also the start of the next, so End stops just
// before it to keep the caret on the line.
size_t Edit::line_end_for_caret(size_t line) const {
  const EditLine& l = layout.line(line);
  // A line with a hard break has next beyond end, so equality means a wrap or the last line, and
  // the count rules out the latter. For a wrapped line from 0 to 6 the result is 5, since
  // line_of(6) is already the following line.
  bool wrapped = l.next == l.end && l.end > l.start && line + 1 < layout.line_count();
  return wrapped ? l.end - 1 : l.end;
}

void Edit::type_text(std::string_view text) {
  if (read_only()) return;
  std::string filtered;
  for (char c : text) {
    if (has_style(hwnd, ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(c))) continue;
    if (has_style(hwnd, ES_UPPERCASE)) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (has_style(hwnd, ES_LOWERCASE)) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    filtered.push_back(c);
  }
  // When the filter has dropped everything, stop here; going on with an empty string would delete
  // the selection.
  if (filtered.empty() && !text.empty()) return;
  if (insert_fitting(filtered, EditBuffer::Step::typing)) changed();
}

void Edit::char_typed(char c) {
  switch (c) {
    case kBackspace:
      if (!read_only() && buffer.erase_back()) changed();
      return;
    case kEnter:
      // A single-line control leaves Enter to its parent.
      if (multiline()) type_text("\r\n");
      return;
    case kTab:
      if (multiline()) type_text("\t");
      return;
    case kSelectAll:
      // The caret goes to the end of the text, but the view is not scrolled to it.
      buffer.select(0, buffer.size());
      invalidate();
      return;
    case kUndo:
      edit_message(EM_UNDO, 0, 0);
      return;
    default:
      // The cast lets characters from 0x80 up through where char is signed. Remaining control
      // codes are dropped, as is 127, which Ctrl+Backspace sends.
      if (static_cast<unsigned char>(c) >= 32 && c != 127) type_text(std::string_view(&c, 1));
      return;
  }
}

void Edit::move_vertically(int lines, bool extend) {
  size_t caret = buffer.caret();
  // The x is taken only at the first of a series of vertical moves, so passing through a short
  // line does not lose the column. key_down resets it to -1 after other caret moves.
  if (goal_x < 0) goal_x = layout.x_of(caret);
  int line = std::clamp(static_cast<int>(layout.line_of(caret)) + lines, 0, static_cast<int>(layout.line_count()) - 1);
  buffer.move_caret(layout.pos_at(static_cast<size_t>(line), goal_x), extend);
}

bool Edit::key_down(WPARAM vk) {
  bool shift = key_held(VK_SHIFT);
  bool ctrl = key_held(VK_CONTROL);
  size_t caret = buffer.caret();
  size_t line = layout.line_of(caret);
  bool vertical = false;
  if (!multiline() && (vk == VK_UP || vk == VK_DOWN)) vk = vk == VK_UP ? VK_LEFT : VK_RIGHT;
  switch (vk) {
    case VK_LEFT:
      // With a selection and no Shift, the arrow only collapses it to the edge on that side,
      // without a further step.
      if (buffer.has_selection() && !shift) {
        buffer.move_caret(buffer.sel_start(), false);
      } else {
        buffer.move_caret(ctrl ? buffer.word_start(caret) : buffer.previous(caret), shift);
      }
      break;
    case VK_RIGHT:
      if (buffer.has_selection() && !shift) {
        buffer.move_caret(buffer.sel_end(), false);
      } else {
        buffer.move_caret(ctrl ? buffer.word_end(caret) : buffer.next(caret), shift);
      }
      break;
    case VK_UP:
    case VK_DOWN:
      move_vertically(vk == VK_UP ? -1 : 1, shift);
      vertical = true;
      break;
    case VK_PRIOR:
    case VK_NEXT:
      if (!multiline()) return false;
      move_vertically(vk == VK_PRIOR ? -visible_lines() : visible_lines(), shift);
      vertical = true;
      break;
    case VK_HOME:
      buffer.move_caret(ctrl || !multiline() ? 0 : layout.line(line).start, shift);
      break;
    case VK_END:
      buffer.move_caret(ctrl || !multiline() ? buffer.size() : line_end_for_caret(line), shift);
      break;
    case VK_DELETE:
      // The key counts as handled even if nothing was erased. It returns early because the code
      // after the switch is for caret moves.
      if (!read_only() && buffer.erase_forward()) changed();
      return true;
    default:
      return false;
  }
  if (!vertical) goal_x = -1;
  scroll_to_caret();
  invalidate();
  return true;
}

}  // namespace w32::controls
