// Mouse and keyboard input as a person makes it, through SendInput at screen
// coordinates.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "demo/app/replay_script.h"

namespace demo {

// SendInput's absolute coordinates: 0..65535 across the primary screen.
LONG normalised_x(int x);
LONG normalised_y(int y);

void append_mouse_move(std::vector<INPUT>& inputs, int x, int y);
void append_mouse_button(std::vector<INPUT>& inputs, bool down);
void append_right_button(std::vector<INPUT>& inputs, bool down);
// Presses or releases the modifiers held names, without a key between.
void append_modifiers(std::vector<INPUT>& inputs, const ReplayModifiers& held, bool up);
// A press and release of the key, with Shift around it where the character needs it.
void append_key(std::vector<INPUT>& inputs, ReplayKey key, char character);
// The key of a `key` command inside the modifiers it holds. With a modifier,
// a letter is its key whatever its case: `ctrl+Z` is Ctrl and Z, with Shift
// only where it is held.
void append_key(std::vector<INPUT>& inputs, const ReplayCommand& command);
void append_text(std::vector<INPUT>& inputs, std::string_view text);

// Leaves out the absolute moves that would take the mouse where it already
// is: a hand that presses without moving moves nothing, while a Win32 may
// turn such a move into a WM_MOUSEMOVE.
void drop_moves_to_the_cursor(std::vector<INPUT>& inputs);

// Sends the inputs in one call; false when not all of them went in.
bool send_inputs(std::vector<INPUT>& inputs);

}  // namespace demo
