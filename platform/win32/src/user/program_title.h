// The title the screen's window shows: the program's own.
#pragma once

#include <string>

namespace w32 {

// The text of the program's main window: the first visible top-level window
// that no other window owns and that has a text. Empty when there is none.
std::string program_title();

}  // namespace w32
