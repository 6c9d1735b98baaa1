// Where the text of an edit control falls: its lines (hard breaks, and word
// wrapping at a width) and the x offset of each character, from the font's
// character widths.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "controls/char_widths.h"

namespace w32::controls {

struct EditLine {
  size_t start = 0;
  size_t end = 0;   // end of the characters shown, before any line break
  size_t next = 0;  // start of the following line
};

class EditLayout {
 public:
  // wrap_width 0 breaks lines only at "\r\n" and "\n" (and not at all when !multiline).
  void build(const std::string& text, const CharWidths& widths, bool multiline, int wrap_width);

  size_t line_count() const { return lines_.size(); }
  const EditLine& line(size_t index) const { return lines_[index]; }
  size_t line_of(size_t pos) const;
  int x_of(size_t pos) const;              // from the left of its line
  int x_in(size_t line, size_t pos) const;  // from the left of this line, for pos within it
  int width_of(size_t line) const;
  size_t pos_at(size_t line, int x) const;  // the nearest boundary to x
  int widest() const;

 private:
  int width(size_t from, size_t to) const;
  void wrap(size_t start, size_t end, size_t next, int wrap_width);

  const std::string* text_ = nullptr;
  const CharWidths* widths_ = nullptr;
  std::vector<EditLine> lines_;
};

}  // namespace w32::controls
