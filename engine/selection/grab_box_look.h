// How a grab box looks: active (a square in the highlight colour framed in the
// highlight text colour) for the selection the keys act on, or inactive (a
// hollow square: a frame in the highlight colour around the window colour)
// for a selection shown beside it. Boxes are active until made otherwise.
#pragma once

#include <windows.h>

#include "engine/properties.h"

namespace m_Tolvane {

// On a grab box: 1 while it looks inactive.
inline constexpr PropName GrabBoxInactiveProp{"GrabBoxInactive"};

bool GrabBoxActive(HWND box);

// Repaints the box when its look changes.
void SetGrabBoxActive(HWND box, bool active);

// The eight boxes of a container at once.
void SetGrabBoxesActive(HWND container, bool active);

// Paints the box in its look into dc, its whole client area.
void PaintGrabBox(HWND box, HDC dc);

// Removes the look's property from a box being destroyed.
void ForgetGrabBoxLook(HWND box);

}  // namespace m_Tolvane
