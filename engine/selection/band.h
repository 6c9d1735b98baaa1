// The rubber band of a container with multi-selection: a press on its empty
// background that is dragged further than a click draws a dotted inverted
// rectangle, snapped to nothing and kept inside the client area; the release
// selects every child it touches (added to the selection when Ctrl or Shift
// was held at the press), as one entry of the history. Escape or a lost
// capture takes the band off and puts the selection back. The band takes the
// mouse from the container, so its own Click is not raised, as after a drag.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// A press on the background at screen point at, adding to the selection or
// not; no band follows without a held button.
void PressBackground(HWND container, POINT at, bool held, bool adding);

// For every mouse move: starts the band past the drag distance, then follows.
void TrackBand();

// For every left-button release.
void EndBand();

// Escape, a capture taken away, the container detached or destroyed.
void CancelBand();

// A band is drawn in this container (0: in any).
bool BandRunning(HWND container = nullptr);

}  // namespace m_Tolvane
