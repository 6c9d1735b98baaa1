// A text box ("EDIT"): single line with ES_AUTOHSCROLL, or MultiLine with
// ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN and optional scroll bars; a
// sunken client edge. Events: KeyPress (the key code can be changed, 0
// swallows the key), Change, Click (left press and release inside it),
// MouseDown, MouseUp, MouseMove.
#pragma once

#include <brisquel/forms/control.h>

namespace forms {

class TextBox : public Control {
 public:
  ObjectType type() const override { return ObjectType::text_box; }
  bool multi_line() const { return multi_line_; }
  ScrollBars scroll_bars() const { return scroll_bars_; }

  std::function<void()> on_change;

 protected:
  void create(const Creation& creation) override;
  const char* text_property() const override { return "Text"; }
  void handle_command(int notification) override;
  bool clicks_by_mouse() const override { return true; }
  bool read_property(std::string_view name, Value& out) const override;

 private:
  bool multi_line_ = false;
  ScrollBars scroll_bars_ = ScrollBars::none;
};

}  // namespace forms
