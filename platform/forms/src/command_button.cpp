/*
 * Wraps a push button whose caption may wrap over several lines and turns its BN_CLICKED into
 * on_click.
 */
#include "forms/command_button.h"

#include "event_scope.h"

namespace forms {

void CommandButton::create(const Creation& creation) {
  create_window(creation, 0, "BUTTON", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP);
}

void CommandButton::handle_command(int notification) {
  if (notification == BN_CLICKED) detail::raise(on_click);
}

}  // namespace forms
