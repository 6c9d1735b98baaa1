/*
 * Holds the text as one byte string with an anchor and a caret. Typing, pasting and deleting all
 * end in replace_selection, which applies the limit and saves the state for undo; erasing a single
 * character first stretches the selection over it.
 */
#include "controls/edit_buffer.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace w32::controls {
namespace {

// Bytes from 0x80 up count as letters, so accented characters do not split a word. The cast
// matters because isalnum must not get a negative value.
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }

}  // namespace

size_t EditBuffer::snap(size_t pos) const {
  pos = std::min(pos, text_.size());
  // In "a\r\nb", position 2 lies inside the break and moves back to 1.
  if (pos > 0 && pos < text_.size() && text_[pos - 1] == '\r' && text_[pos] == '\n') --pos;
  return pos;
}

void EditBuffer::set_text(std::string_view text) {
  text_.assign(text);
  anchor_ = caret_ = 0;
  has_undo_ = false;
}

void EditBuffer::select(size_t anchor, size_t caret) {
  anchor_ = snap(anchor);
  caret_ = snap(caret);
}

void EditBuffer::move_caret(size_t pos, bool extend) {
  caret_ = snap(pos);
  if (!extend) anchor_ = caret_;
}

void EditBuffer::remember() {
  undo_text_ = text_;
  undo_anchor_ = anchor_;
  undo_caret_ = caret_;
  has_undo_ = true;
}

bool EditBuffer::replace_selection(std::string_view insert, bool* cut) {
  size_t start = sel_start(), end = sel_end();
  size_t kept = text_.size() - (end - start);
  // Text from set_text may already exceed the limit, so the subtraction is guarded. With a limit
  // of 10 and 8 bytes kept, 2 bytes of the insertion fit.
  size_t room = limit_ > kept ? limit_ - kept : 0;
  bool shortened = insert.size() > room;
  if (shortened) {
    insert = insert.substr(0, room);
    // The cut may fall inside a "\r\n"; the lone "\r" is dropped too.
    if (!insert.empty() && insert.back() == '\r') insert.remove_suffix(1);
  }
  if (cut) *cut = shortened;
  // A selection is still removed when the limit leaves nothing to insert.
  if (start == end && insert.empty()) return false;
  remember();
  text_.replace(start, end - start, insert);
  anchor_ = caret_ = start + insert.size();
  return true;
}

bool EditBuffer::erase_back() {
  if (!has_selection()) {
    if (caret_ == 0) return false;
    anchor_ = previous(caret_);
  }
  return replace_selection({});
}

bool EditBuffer::erase_forward() {
  if (!has_selection()) {
    if (caret_ >= text_.size()) return false;
    anchor_ = next(caret_);
  }
  return replace_selection({});
}

size_t EditBuffer::previous(size_t pos) const {
  if (pos == 0) return 0;
  return snap(pos - 1);
}

size_t EditBuffer::next(size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  if (text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

// Skips separators and then the word before them: in "foo bar", 7 goes to 4, and 4 goes to 0.
size_t EditBuffer::word_start(size_t pos) const {
  pos = std::min(pos, text_.size());
  while (pos > 0 && !is_word_char(text_[pos - 1])) --pos;
  while (pos > 0 && is_word_char(text_[pos - 1])) --pos;
  return snap(pos);
}

// Stops after the spaces that follow the word, so in "foo bar" 0 goes to 4, the start of the next
// word.
size_t EditBuffer::word_end(size_t pos) const {
  while (pos < text_.size() && is_word_char(text_[pos])) ++pos;
  while (pos < text_.size() && text_[pos] == ' ') ++pos;
  return snap(pos);
}

void EditBuffer::select_word(size_t pos) {
  // With no word character on either side, both ends stay at pos and the selection is empty.
  size_t start = std::min(pos, text_.size()), end = start;
  while (start > 0 && is_word_char(text_[start - 1])) --start;
  while (end < text_.size() && is_word_char(text_[end])) ++end;
  select(start, end);
}

bool EditBuffer::undo() {
  if (!has_undo_) return false;
  std::swap(text_, undo_text_);
  std::swap(anchor_, undo_anchor_);
  std::swap(caret_, undo_caret_);
  anchor_ = snap(anchor_);
  caret_ = snap(caret_);
  return true;
}

}  // namespace w32::controls
