/*
 * Splits text into lines and converts between character positions and x offsets by adding up
 * character widths. build must run first: it fills the line table that the queries search, cutting
 * at hard breaks and handing each piece to wrap. The table then has at least one line, even for
 * empty text, and line_of and pos_at rely on that.
 */
#include "controls/edit_layout.h"

#include <algorithm>

namespace w32::controls {

int EditLayout::width(size_t from, size_t to) const {
  int w = 0;
  for (size_t i = from; i < to; ++i) w += (*widths_)[static_cast<unsigned char>((*text_)[i])];
  return w;
}

void EditLayout::build(const std::string& text, const CharWidths& widths, bool multiline, int wrap_width) {
  // Only pointers are kept, so the text and widths must outlive the layout, and a changed text
  // needs a new build before further queries.
  text_ = &text;
  widths_ = &widths;
  lines_.clear();
  if (!multiline) {
    lines_.push_back({0, text.size(), text.size()});
    return;
  }
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      wrap(start, text.size(), text.size(), wrap_width);
      return;
    }
    size_t shown_end = end > start && text[end - 1] == '\r' ? end - 1 : end;
    wrap(start, shown_end, end + 1, wrap_width);
    // Text ending in a break gets an empty last line: "a\r\n" gives lines starting at 0 and 3.
    start = end + 1;
  }
}

// Breaks after the last space that fits; a word wider than the whole line
// breaks where it overflows. Spaces may hang past the width.
void EditLayout::wrap(size_t start, size_t end, size_t next, int wrap_width) {
  const std::string& text = *text_;
  while (wrap_width > 0) {
    int x = 0;
    size_t fit = start;
    while (fit < end && x + (*widths_)[static_cast<unsigned char>(text[fit])] <= wrap_width) {
      x += (*widths_)[static_cast<unsigned char>(text[fit])];
      ++fit;
    }
    if (fit >= end) break;
    size_t brk = fit;
    while (brk < end && text[brk] == ' ') ++brk;
    if (brk == fit) {
      size_t space = fit;
      while (space > start && text[space - 1] != ' ') --space;
      // With characters 10 wide and a width of 50, "one two" fits up to 5, and the search back
      // finds 4, so "two" moves down whole. start + 1 guarantees progress when even one character
      // is too wide.
      brk = space > start ? space : std::max(fit, start + 1);
    }
    if (brk >= end) break;
    lines_.push_back({start, brk, brk});
    start = brk;
  }
  lines_.push_back({start, end, next});
}

size_t EditLayout::line_of(size_t pos) const {
  // Finds the first line starting after pos and steps back one, so a position at a wrap belongs to
  // the later line.
  auto it = std::upper_bound(lines_.begin(), lines_.end(), pos, [](size_t p, const EditLine& l) { return p < l.start; });
  return it == lines_.begin() ? 0 : static_cast<size_t>(it - lines_.begin()) - 1;
}

int EditLayout::x_of(size_t pos) const { return x_in(line_of(pos), pos); }

int EditLayout::x_in(size_t index, size_t pos) const {
  const EditLine& l = lines_[index];
  return width(l.start, std::clamp(pos, l.start, l.end));
}

int EditLayout::width_of(size_t index) const { return width(lines_[index].start, lines_[index].end); }

size_t EditLayout::pos_at(size_t index, int x) const {
  const EditLine& l = lines_[std::min(index, lines_.size() - 1)];
  int left = 0;
  for (size_t i = l.start; i < l.end; ++i) {
    int w = (*widths_)[static_cast<unsigned char>((*text_)[i])];
    // The left half of a character gives the position before it, the right half the one after.
    if (x < left + w / 2) return i;
    left += w;
  }
  // The end of a wrapped line is the start of the next one; stay on this line.
  bool wrapped = l.next == l.end && l.end > l.start && index + 1 < lines_.size();
  return wrapped ? l.end - 1 : l.end;
}

int EditLayout::widest() const {
  int w = 0;
  for (size_t i = 0; i < lines_.size(); ++i) w = std::max(w, width_of(i));
  return w;
}

}  // namespace w32::controls
