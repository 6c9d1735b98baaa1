// Every window on the screen, one a line, for bug reports and scripted checks.
#pragma once

#include <windows.h>

#include <string>

namespace demo {

// Top-level windows in z-order, each followed by the windows below it,
// indented by depth:
//   hwnd=65538 class="BrisquelForm" text="Form1" rect=(0,0)-(603,632) parent=0
// Handles are decimal, as the event log writes them; rectangles are window
// rectangles in screen pixels, right and bottom exclusive.
std::string window_tree_text();

// One line of the above for one window, without indentation.
std::string window_line(HWND window);

}  // namespace demo
