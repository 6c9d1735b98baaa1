// The EM_ messages of the edit control.
#include <algorithm>
#include <cstring>

#include "controls/edit.h"

namespace w32::controls {
namespace {

constexpr size_t kLargestLimit = 0x7FFFFFFE;

}  // namespace

LRESULT Edit::edit_message(UINT message, WPARAM wparam, LPARAM lparam) {
  auto caret_line = [&] { return layout.line_of(buffer.caret()); };
  switch (message) {
    case EM_GETSEL: {
      DWORD start = static_cast<DWORD>(buffer.sel_start()), end = static_cast<DWORD>(buffer.sel_end());
      if (wparam) *reinterpret_cast<LPDWORD>(wparam) = start;
      if (lparam) *reinterpret_cast<LPDWORD>(lparam) = end;
      // The packed result has 16 bits for each end, so larger positions give -1; the two pointers
      // still receive the full values.
      return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELONG(start, end);
    }
    case EM_SETSEL: {
      int start = static_cast<int>(wparam), end = static_cast<int>(lparam);
      // A negative start drops the selection and leaves the caret in place. A negative end means
      // the end of the text, so 0 and -1 select everything.
      if (start < 0) {
        buffer.move_caret(buffer.caret(), false);
      } else {
        buffer.select(static_cast<size_t>(start), end < 0 ? buffer.size() : static_cast<size_t>(end));
      }
      // Makes the next Up or Down take its column from the new caret.
      goal_x = -1;
      scroll_to_caret();
      invalidate();
      return TRUE;
    }
    case EM_REPLACESEL: {
      // A null pointer acts as an empty string and so deletes the selection. Unlike type_text,
      // this path applies neither the read-only check nor the digit and case styles.
      const char* text = lparam ? reinterpret_cast<LPCSTR>(lparam) : "";
      if (insert_fitting(text, EditBuffer::Step::alone)) {
        // Has to follow the insertion, which itself stores an undo step.
        if (!wparam) buffer.forget_undo();
        changed();
      }
      return 0;
    }
    case EM_LIMITTEXT:
      // Zero asks for the largest limit. Text already longer than a new limit is not cut.
      buffer.set_limit(wparam ? static_cast<size_t>(wparam) : kLargestLimit);
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(buffer.limit());
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(layout.line_count());
    case EM_LINEINDEX: {
      // A negative line number means the line with the caret.
      size_t line = static_cast<int>(wparam) < 0 ? caret_line() : static_cast<size_t>(wparam);
      return line < layout.line_count() ? static_cast<LRESULT>(layout.line(line).start) : -1;
    }
    case EM_LINELENGTH: {
      // wparam is a character position, not a line number; the length returned is that of the line
      // containing it and leaves out the line break.
      size_t pos = static_cast<int>(wparam) < 0 ? buffer.caret() : static_cast<size_t>(wparam);
      if (pos > buffer.size()) return 0;
      const EditLine& l = layout.line(layout.line_of(pos));
      return static_cast<LRESULT>(l.end - l.start);
    }
    case EM_LINEFROMCHAR: {
      size_t pos = static_cast<int>(wparam) < 0 ? buffer.sel_start() : std::min<size_t>(wparam, buffer.size());
      return static_cast<LRESULT>(layout.line_of(pos));
    }
    case EM_GETLINE: {
      if (wparam >= layout.line_count() || !lparam) return 0;
      auto* out = reinterpret_cast<char*>(lparam);
      WORD room;
      // The caller puts the buffer's capacity in its first two bytes, so it must be read before
      // the text overwrites them. memcpy avoids assuming alignment. No terminating null is
      // written.
      std::memcpy(&room, out, sizeof room);
      const EditLine& l = layout.line(wparam);
      size_t n = std::min<size_t>(room, l.end - l.start);
      std::memcpy(out, buffer.text().data() + l.start, n);
      return static_cast<LRESULT>(n);
    }
    case EM_GETFIRSTVISIBLELINE:
      // A multi-line control answers with a line number, a single-line one with the character
      // position nearest the left edge.
      return static_cast<LRESULT>(multiline() ? first_line : layout.pos_at(0, x_offset));
    case EM_LINESCROLL:
      if (!multiline()) return FALSE;
      scroll_lines(static_cast<int>(lparam));
      return TRUE;
    case EM_SCROLL: {
      size_t before = first_line;
      vscroll(static_cast<int>(wparam), 0);
      // Reports the lines actually moved, which may be fewer than asked for at either end of the
      // text.
      return MAKELONG(static_cast<int>(first_line) - static_cast<int>(before), TRUE);
    }
    case EM_SCROLLCARET:
      scroll_to_caret();
      invalidate();
      return TRUE;
    case EM_GETMODIFY:
      return modified;
    case EM_SETMODIFY:
      modified = wparam != 0;
      return 0;
    case EM_SETREADONLY: {
      DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
      style = wparam ? style | ES_READONLY : style & ~static_cast<DWORD>(ES_READONLY);
      // read_only() looks at the window style, so the change takes effect from the next keystroke
      // without a separate flag.
      SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(style));
      invalidate();
      return TRUE;
    }
    case EM_CANUNDO:
      return buffer.can_undo();
    case EM_UNDO:
      if (!buffer.undo()) return FALSE;
      changed();
      return TRUE;
    case EM_EMPTYUNDOBUFFER:
      buffer.forget_undo();
      return 0;
    case EM_GETRECT:
      if (lparam) *reinterpret_cast<LPRECT>(lparam) = format_rect();
      return 0;
    case EM_POSFROMCHAR: {
      if (wparam >= buffer.size()) return -1;  // nothing lies beyond the last character
      POINT p = client_pos(static_cast<size_t>(wparam));
      return MAKELONG(p.x, p.y);
    }
    case EM_CHARFROMPOS: {
      // The casts to short keep the sign of coordinates left of or above the client area.
      POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      size_t pos = pos_from_point(p);
      return MAKELONG(pos, layout.line_of(pos));
    }
    default:
      return DefWindowProcA(hwnd, message, wparam, lparam);
  }
}

}  // namespace w32::controls
