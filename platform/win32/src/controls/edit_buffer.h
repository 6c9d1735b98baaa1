// The text of an edit control with its selection, limit and one step of undo:
// the last operation, where letters typed one after another, or Backspaces
// and Deletes pressed one after another, make one operation.
// A line break "\r\n" counts as two characters but is never split: the caret
// and the selection ends stay off its middle.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace w32::controls {

class EditBuffer {
 public:
  static constexpr size_t kDefaultLimit = 30000;

  const std::string& text() const { return text_; }
  size_t size() const { return text_.size(); }
  size_t anchor() const { return anchor_; }
  size_t caret() const { return caret_; }
  size_t sel_start() const { return anchor_ < caret_ ? anchor_ : caret_; }
  size_t sel_end() const { return anchor_ < caret_ ? caret_ : anchor_; }
  bool has_selection() const { return anchor_ != caret_; }

  // Replaces all text, ignoring the limit as WM_SETTEXT does; the caret goes to the start.
  void set_text(std::string_view text);
  void select(size_t anchor, size_t caret);
  void move_caret(size_t pos, bool extend);

  size_t limit() const { return limit_; }
  void set_limit(size_t limit) { limit_ = limit; }

  // Replaces the selection with `insert`, cut short to keep within the limit;
  // the caret ends after what was inserted. Returns false when nothing
  // changed; `cut` reports that the limit shortened the insertion. Typing
  // goes on the operation that typing before it began.
  enum class Step { alone, typing };
  bool replace_selection(std::string_view insert, bool* cut = nullptr, Step step = Step::alone);
  // The text the selection would give way to `insert` (within the limit).
  std::string with_selection_replaced(std::string_view insert) const;
  // Backspace and Delete: the selection, else one character (a whole line break).
  bool erase_back();
  bool erase_forward();

  size_t previous(size_t pos) const;  // the character boundary before pos
  size_t next(size_t pos) const;
  size_t word_start(size_t pos) const;
  size_t word_end(size_t pos) const;
  // Selects the word under pos, as a double-click does.
  void select_word(size_t pos);

  bool can_undo() const { return has_undo_; }
  bool undo();  // swaps with the text before the last operation, so a second undo redoes
  void forget_undo() { has_undo_ = false; run_ = Run::none; }

 private:
  enum class Run { none, typing, erasing };
  size_t snap(size_t pos) const;
  // Keeps the text for undo unless the change goes on the running operation.
  void remember(Run run);
  bool erase(size_t other_end);

  std::string text_;
  size_t anchor_ = 0, caret_ = 0;
  size_t limit_ = kDefaultLimit;
  std::string undo_text_;
  size_t undo_anchor_ = 0, undo_caret_ = 0;
  bool has_undo_ = false;
  Run run_ = Run::none;
  size_t run_caret_ = 0;  // where the running operation left the caret
};

}  // namespace w32::controls
