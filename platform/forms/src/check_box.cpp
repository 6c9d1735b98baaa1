/*
 * Wraps the system's automatic check box without keeping a copy of its state: value() asks the
 * window. A user's click and a change through set_value() both raise on_click, and the Value
 * property goes through the same two methods.
 */
#include "forms/check_box.h"

#include "event_scope.h"
#include "value_convert.h"

namespace forms {

void CheckBox::create(const Creation& creation) {
  create_window(creation, 0, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP);
  if (creation.settings.value != 0) SendMessageA(hwnd(), BM_SETCHECK, static_cast<WPARAM>(creation.settings.value), 0);
}

int CheckBox::value() const { return hwnd() ? static_cast<int>(SendMessageA(hwnd(), BM_GETCHECK, 0, 0)) : 0; }

// BM_SETCHECK sends no BN_CLICKED, so the event is raised here, and only on a change: setting 1 on
// a box already at 1 does nothing, and 3 throws PropertyError.
void CheckBox::set_value(int value) {
  if (value < BST_UNCHECKED || value > BST_INDETERMINATE) throw PropertyError(describe() + ": Value must be 0, 1 or 2");
  if (!hwnd() || value == this->value()) return;
  SendMessageA(hwnd(), BM_SETCHECK, static_cast<WPARAM>(value), 0);
  detail::raise(on_click);
}

void CheckBox::handle_command(int notification) {
  if (notification == BN_CLICKED) detail::raise(on_click);
}

bool CheckBox::read_property(std::string_view name, Value& out) const {
  if (!same_name(name, "Value")) return Control::read_property(name, out);
  out = value();
  return true;
}

bool CheckBox::write_property(std::string_view name, const Value& value) {
  if (!same_name(name, "Value")) return Control::write_property(name, value);
  set_value(detail::value_as_int(value, name));
  return true;
}

}  // namespace forms
