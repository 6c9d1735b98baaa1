// The cursor position and the state of keys and mouse buttons: as the input
// has it now (GetAsyncKeyState) and as the messages taken out so far have it
// (GetKeyState).
#pragma once

#include "user/queue.h"

namespace w32::input {

POINT cursor();
// Moves the cursor, kept on the screen; returns where it ended.
POINT move_cursor(POINT to);

bool is_down_now(int vk);
// Down as of the messages taken out so far.
bool is_down_in_messages(int vk);
// The MK_ flags of the buttons and keys down now.
WPARAM mouse_key_flags();
void set_down_now(int vk, bool down);
void apply_to_message_state(const queue::RawInput& input);

// The character of a VK_PACKET key press taken out of the queue, for
// TranslateMessage; 0 when there is none for the message.
WORD take_packet_character(const MSG& msg);

UINT double_click_time();
void reset();

}  // namespace w32::input
