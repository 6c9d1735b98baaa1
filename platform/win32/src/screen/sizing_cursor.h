// The diagonal sizing cursors: double arrows along the diagonal, as Win32
// shows them, where the cursor font of X has only corner pieces. The
// desktop's theme gives them; without one they are drawn here.
#pragma once

#include <optional>

#include "screen/xcursor_theme.h"

namespace w32::screen {

// The picture for IDC_SIZENWSE and IDC_SIZENESW; nullopt for every other
// cursor, which the window system's own cursors show as they should.
std::optional<CursorImage> sizing_cursor_image(int id);

// The arrow drawn when no theme has one: black with a white outline, its
// heads in the top-left and bottom-right corners, mirrored for NE-SW.
CursorImage drawn_diagonal_arrow(bool north_east);

}  // namespace w32::screen
