/*
 * Wraps the Win32 list box, which itself holds the items and the selection. Without a window there
 * is thus nothing to store into: changes are ignored, and queries answer 0, -1 or an empty text.
 * Notifications from the window and selections made by code both end in the same click event.
 */
#include "forms/list_box.h"

#include "event_scope.h"
#include "value_convert.h"

namespace forms {

void ListBox::create(const Creation& creation) {
  integral_height_ = creation.settings.integral_height;
  DWORD style = LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP;
  // Without this style the list box shrinks its height to whole items.
  if (!integral_height_) style |= LBS_NOINTEGRALHEIGHT;
  create_window(creation, WS_EX_CLIENTEDGE, "LISTBOX", style);
}

// An index from 0 to the count inserts there; others append. With 3 items, 3 inserts at the end,
// while -1 and 4 take the LB_ADDSTRING path.
void ListBox::add_item(std::string_view text, int index) {
  if (!hwnd()) return;
  // The messages need a terminating null, which a string_view does not promise.
  const std::string item(text);
  if (index < 0 || index > list_count()) {
    SendMessageA(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  } else {
    SendMessageA(hwnd(), LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.c_str()));
  }
}

void ListBox::remove_item(int index) {
  if (hwnd() && index >= 0 && index < list_count())
    SendMessageA(hwnd(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void ListBox::clear() {
  if (hwnd()) SendMessageA(hwnd(), LB_RESETCONTENT, 0, 0);
}

int ListBox::list_count() const {
  if (!hwnd()) return 0;
  const LRESULT count = SendMessageA(hwnd(), LB_GETCOUNT, 0, 0);
  // The list box reports errors as negative numbers, which become 0 here.
  return count > 0 ? static_cast<int>(count) : 0;
}

std::string ListBox::list(int index) const {
  if (!hwnd() || index < 0 || index >= list_count()) return {};
  const LRESULT length = SendMessageA(hwnd(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length <= 0) return {};
  // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence one more
  // character. For "abc" the buffer has 4 and is cut back to the 3 copied.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LRESULT copied =
      SendMessageA(hwnd(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

int ListBox::list_index() const {
  if (!hwnd()) return -1;
  const LRESULT selected = SendMessageA(hwnd(), LB_GETCURSEL, 0, 0);
  return selected >= 0 ? static_cast<int>(selected) : -1;
}

// Selecting the item that is already selected raises no click. An index of -1 clears the
// selection.
void ListBox::set_list_index(int index) {
  if (!hwnd() || index == list_index()) return;
  // LB_SETCURSEL sends no LBN_SELCHANGE, so handle_command does not raise a second click for this
  // change.
  SendMessageA(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // Selecting from code clicks, as a selection by the user does.
  detail::raise(on_click);
}

void ListBox::handle_command(int notification) {
  if (notification == LBN_SELCHANGE)
    detail::raise(on_click);
  else if (notification == LBN_DBLCLK)
    detail::raise(on_dbl_click);
}

// With nothing selected the index is -1, for which list gives an empty Text.
bool ListBox::read_property(std::string_view name, Value& out) const {
  if (same_name(name, "ListCount"))
    out = list_count();
  else if (same_name(name, "ListIndex"))
    out = list_index();
  else if (same_name(name, "Text"))
    out = list(list_index());
  else if (same_name(name, "IntegralHeight"))
    out = integral_height_;
  else
    return Control::read_property(name, out);
  return true;
}

bool ListBox::write_property(std::string_view name, const Value& value) {
  if (!same_name(name, "ListIndex")) return Control::write_property(name, value);
  set_list_index(detail::value_as_int(value, name));
  return true;
}

}  // namespace forms
