// The shortcut menu of a container's selection: the align, size, spacing and
// z-order commands, each offered where the selection is large enough.
#pragma once

#include <windows.h>

namespace demo {

// Shows the menu at a screen point and carries out what the user picks.
void ShowSelectionMenu(HWND container, POINT at);

// The same where the mouse is: for a right-button release on the container.
void ShowSelectionMenuAtCursor(HWND container);

}  // namespace demo
