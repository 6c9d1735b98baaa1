/*
 * Wraps the Windows edit control. The multi-line and scroll bar settings are turned into window
 * styles once, when create makes the window, and are kept so they can be read back by name; a
 * change notification from the edit control raises on_change.
 */
#include "forms/text_box.h"

#include "event_scope.h"

namespace forms {

namespace {

DWORD edit_style(bool multi_line, ScrollBars scroll_bars) {
  DWORD style = WS_TABSTOP | ES_LEFT;
  const bool vertical = scroll_bars == ScrollBars::vertical || scroll_bars == ScrollBars::both;
  const bool horizontal = scroll_bars == ScrollBars::horizontal || scroll_bars == ScrollBars::both;
  // A single-line box ignores the scroll bar setting and scrolls sideways as the user types.
  if (!multi_line) return style | ES_AUTOHSCROLL;
  // Lines wrap unless there is a horizontal scroll bar.
  style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  if (vertical) style |= WS_VSCROLL;
  // ES_AUTOHSCROLL is what turns wrapping off in a multi-line edit control, so it comes along with
  // the horizontal bar.
  if (horizontal) style |= WS_HSCROLL | ES_AUTOHSCROLL;
  return style;
}

}  // namespace

void TextBox::create(const Creation& creation) {
  multi_line_ = creation.settings.multi_line;
  scroll_bars_ = creation.settings.scroll_bars;
  create_window(creation, WS_EX_CLIENTEDGE, "EDIT", edit_style(multi_line_, scroll_bars_));
}

void TextBox::handle_command(int notification) {
  if (notification == EN_CHANGE) detail::raise(on_change);
}

bool TextBox::read_property(std::string_view name, Value& out) const {
  if (same_name(name, "MultiLine"))
    out = multi_line_;
  else if (same_name(name, "ScrollBars"))
    out = static_cast<std::int32_t>(scroll_bars_);
  else
    return Control::read_property(name, out);
  return true;
}

}  // namespace forms
