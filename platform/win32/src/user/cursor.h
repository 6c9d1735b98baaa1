// The system cursors as the screen backend shows them.
#pragma once

#include "windows.h"

namespace w32 {

// The IDC_ number of a system cursor from LoadCursorA(NULL, IDC_...): 32512
// arrow, 32513 I-beam, 32514 wait, 32515 cross, 32642..32645 sizing, 32646
// size-all, 32648 no, 32649 hand... 0 for NULL and for any other handle.
int system_cursor_id(HCURSOR cursor);

// The cursor SetCursor last set (what the screen should show), or NULL.
HCURSOR current_cursor();

}  // namespace w32
