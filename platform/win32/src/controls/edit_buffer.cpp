/*
 * Keeps the edited text as one string with two offsets into it, the anchor and the caret. Edits go
 * through replace_selection and erase, which call remember before touching the text, because that
 * is where the undo copy is taken, and then collapse the selection to a single caret. Positions
 * given to select and move_caret pass through snap, so they stay in range and off the middle of a
 * line break.
 */
#include "controls/edit_buffer.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace w32::controls {
namespace {

// isalnum is undefined for negative values, which a char of 0x80 and above can be, hence the cast.
// Such bytes count as word characters.
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }

}  // namespace

size_t EditBuffer::snap(size_t pos) const {
  pos = std::min(pos, text_.size());
  if (pos > 0 && pos < text_.size() && text_[pos - 1] == '\r' && text_[pos] == '\n') --pos;
  return pos;
}

void EditBuffer::set_text(std::string_view text) {
  text_.assign(text);
  anchor_ = caret_ = 0;
  forget_undo();
}

void EditBuffer::select(size_t anchor, size_t caret) {
  anchor_ = snap(anchor);
  caret_ = snap(caret);
  run_ = Run::none;
}

void EditBuffer::move_caret(size_t pos, bool extend) {
  caret_ = snap(pos);
  if (!extend) anchor_ = caret_;
  run_ = Run::none;
}

void EditBuffer::remember(Run run) {
  // A run goes on only while the caret is where the last edit left it and nothing is selected.
  // Typing "abc" letter by letter therefore copies the text once, before the a, and one undo
  // removes all three letters.
  const bool goes_on = run != Run::none && run == run_ && has_undo_ && !has_selection() && caret_ == run_caret_;
  run_ = run;
  if (goes_on) return;
  undo_text_ = text_;
  undo_anchor_ = anchor_;
  undo_caret_ = caret_;
  has_undo_ = true;
}

namespace {

// insert cut short to room, never between the two characters of a line break.
std::string_view within(std::string_view insert, size_t room) {
  if (insert.size() <= room) return insert;
  insert = insert.substr(0, room);
  if (!insert.empty() && insert.back() == '\r') insert.remove_suffix(1);
  return insert;
}

}  // namespace

std::string EditBuffer::with_selection_replaced(std::string_view insert) const {
  // set_text may leave more text than the limit allows, so the comparison below keeps the unsigned
  // subtraction from wrapping round; the room is then 0.
  const size_t kept = text_.size() - (sel_end() - sel_start());
  std::string result = text_;
  result.replace(sel_start(), sel_end() - sel_start(), within(insert, limit_ > kept ? limit_ - kept : 0));
  return result;
}

bool EditBuffer::replace_selection(std::string_view insert, bool* cut, Step step) {
  size_t start = sel_start(), end = sel_end();
  size_t kept = text_.size() - (end - start);
  const std::string_view fitting = within(insert, limit_ > kept ? limit_ - kept : 0);
  if (cut) *cut = fitting.size() < insert.size();
  // Returning before remember keeps the earlier undo step when nothing would change. An empty
  // insert over a selection still goes on, as a deletion.
  if (start == end && fitting.empty()) return false;
  remember(step == Step::typing ? Run::typing : Run::none);
  text_.replace(start, end - start, fitting);
  anchor_ = caret_ = run_caret_ = start + fitting.size();
  return true;
}

// Removes the selection, or else the text from the caret to other_end.
bool EditBuffer::erase(size_t other_end) {
  if (!has_selection()) {
    if (other_end == caret_) return false;
    // Must come before anchor_ moves: remember would otherwise see a selection, break the run and
    // save it for undo.
    remember(Run::erasing);
    anchor_ = other_end;
  } else {
    remember(Run::none);
  }
  const size_t start = sel_start();
  text_.erase(start, sel_end() - start);
  anchor_ = caret_ = run_caret_ = start;
  return true;
}

bool EditBuffer::erase_back() { return erase(previous(caret_)); }

bool EditBuffer::erase_forward() { return erase(next(caret_)); }

size_t EditBuffer::previous(size_t pos) const {
  if (pos == 0) return 0;
  return snap(pos - 1);
}

size_t EditBuffer::next(size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  if (text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

// Steps back over separators first, then over the word: in "foo, bar", position 5 gives 0.
size_t EditBuffer::word_start(size_t pos) const {
  pos = std::min(pos, text_.size());
  while (pos > 0 && !is_word_char(text_[pos - 1])) --pos;
  while (pos > 0 && is_word_char(text_[pos - 1])) --pos;
  return snap(pos);
}

size_t EditBuffer::word_end(size_t pos) const {
  while (pos < text_.size() && is_word_char(text_[pos])) ++pos;
  while (pos < text_.size() && text_[pos] == ' ') ++pos;
  return snap(pos);
}

void EditBuffer::select_word(size_t pos) {
  size_t start = std::min(pos, text_.size()), end = start;
  while (start > 0 && is_word_char(text_[start - 1])) --start;
  while (end < text_.size() && is_word_char(text_[end])) ++end;
  select(start, end);
}

bool EditBuffer::undo() {
  if (!has_undo_) return false;
  // Ends the run so that typing after an undo saves the restored text as a new step.
  run_ = Run::none;
  std::swap(text_, undo_text_);
  std::swap(anchor_, undo_anchor_);
  std::swap(caret_, undo_caret_);
  anchor_ = snap(anchor_);
  caret_ = snap(caret_);
  return true;
}

}  // namespace w32::controls
