/*
 * Wraps a Windows radio button, whose check mark is the only store of the option's value. A user's
 * click arrives as a notification in handle_command, while code goes through set_value; both raise
 * on_click.
 */
#include "forms/option_button.h"

#include "control_lookup.h"
#include "event_scope.h"
#include "value_convert.h"

namespace forms {

void OptionButton::create(const Creation& creation) {
  create_window(creation, 0, "BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP);
  // The check is sent straight to the button rather than through set_value, which would raise
  // on_click during creation.
  if (creation.settings.value != 0) SendMessageA(hwnd(), BM_SETCHECK, BST_CHECKED, 0);
}

bool OptionButton::value() const { return hwnd() && SendMessageA(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void OptionButton::set_value(bool value) {
  // Setting the value it already has does nothing, so on_click is not raised again.
  if (!hwnd() || value == this->value()) return;
  if (value) {
    // One option of a container is set at a time.
    for (HWND sibling = GetWindow(GetParent(hwnd()), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
      // BM_SETCHECK does not clear the other buttons of a group, so the siblings under the same
      // parent are cleared by hand. They raise no on_click.
      Control* other = detail::control_of(sibling);
      if (other && other != this && other->type() == ObjectType::option_button) {
        SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
  }
  SendMessageA(hwnd(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  if (value) detail::raise(on_click);
}

void OptionButton::handle_command(int notification) {
  if (notification == BN_CLICKED) detail::raise(on_click);
}

bool OptionButton::read_property(std::string_view name, Value& out) const {
  if (!same_name(name, "Value")) return Control::read_property(name, out);
  out = value();
  return true;
}

bool OptionButton::write_property(std::string_view name, const Value& value) {
  if (!same_name(name, "Value")) return Control::write_property(name, value);
  set_value(detail::value_as_bool(value, name));
  return true;
}

}  // namespace forms
