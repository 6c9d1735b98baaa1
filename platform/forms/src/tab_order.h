// Tab and Shift+Tab move the focus through a form's controls in the order of
// its description, as a dialog does. A control that takes Tab itself is one
// stop with everything inside it.
#pragma once

#include <windows.h>

namespace forms::detail {

// Moves the focus when msg is a Tab press in a control of the run time;
// returns true when it did, and the message is then not dispatched.
bool move_focus_on_tab(const MSG& msg);

}  // namespace forms::detail
