// How much text an edit control takes: within its limit, and without
// auto-scrolling no more than its size shows (a single line as wide as the
// format rectangle, or as many lines as fit in it).
#include "controls/edit.h"

namespace w32::controls {

bool Edit::fits(const std::string& text) const {
  if (multiline()) {
    if (has_style(hwnd, ES_AUTOVSCROLL)) return true;
    EditLayout trial;
    trial.build(text, widths, true, wraps() ? text_width() : 0);
    // Spaces that hang past the right edge would begin another line.
    size_t lines = trial.line_count();
    if (wraps())
      for (size_t i = 0; i < trial.line_count(); ++i) lines += trial.width_of(i) > text_width() ? 1 : 0;
    return lines <= static_cast<size_t>(visible_lines());
  }
  if (has_style(hwnd, ES_AUTOHSCROLL)) return true;
  const bool hidden = has_style(hwnd, ES_PASSWORD);
  int width = 0;
  for (char c : text) width += widths[hidden ? static_cast<unsigned char>('*') : static_cast<unsigned char>(c)];
  return width <= text_width();
}

bool Edit::insert_fitting(std::string_view text, EditBuffer::Step step) {
  // The longest start of text that fits; a line break is never split.
  auto fitting = [&](size_t n) { return fits(buffer.with_selection_replaced(text.substr(0, n))); };
  size_t taken = text.size();
  if (!fitting(taken)) {
    size_t low = 0, high = text.size();  // fitting(high) is false; low is what is known to be taken
    while (high - low > 1) {
      const size_t middle = low + (high - low) / 2;
      (fitting(middle) ? low : high) = middle;
    }
    taken = low;
    if (taken > 0 && text[taken - 1] == '\r' && taken < text.size() && text[taken] == '\n') --taken;
  }
  bool limited = false;
  const bool changed = buffer.replace_selection(text.substr(0, taken), &limited, step);
  if (limited || taken < text.size()) notify_parent(hwnd, EN_MAXTEXT);
  return changed;
}

}  // namespace w32::controls
