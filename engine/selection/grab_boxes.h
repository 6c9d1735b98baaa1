// The eight 7 by 7 grab boxes every attached container owns: created hidden at
// attaching, placed around the selected child, destroyed at detaching. They
// belong to a private class registered while any container is attached.
#pragma once

#include <windows.h>

#include <array>

#include "engine/properties.h"

namespace m_Tolvane {

// Compared exactly (case-sensitive) to recognise a grab box.
inline constexpr char GrabBoxClassName[] = "ZOBRISK_GrabBox20";

inline constexpr int GrabBoxCount = 8;

// On a box that frames a selected child besides the primary one, looks
// inactive and sizes nothing: the child.
inline constexpr PropName HollowBoxOwnerProp{"HollowBoxOwner"};
inline constexpr int GrabBoxSize = 7;

// The container's child a press at a client point is for: ChildWindowFromPoint's,
// except that a hidden box, left where it was last placed, gives way to a
// shown child beneath it. A hidden box over the bare background stays the hit.
HWND ChildUnderPress(HWND hWndContainer, POINT point);

void RegisterGrabBoxClass();
void UnregisterGrabBoxClass();

// Both always return true (-1).
BOOL CreateGrabBoxes(HWND hWndContainer);
BOOL DestroyGrabBoxes(HWND hWndContainer);

// Hides the boxes, the hollow ones of the other selected children too, and
// lets the screen catch up before returning.
void HideGrabBoxes(HWND hWndContainer);

using GrabBoxSet = std::array<HWND, 8>;

// A hidden box of the grab box class; box is its number, 1 to 8.
HWND CreateGrabBox(HWND hWndContainer, int box);

// Puts the boxes around the child, raised above its siblings, then shows them.
void FrameWithBoxes(HWND hWndContainer, HWND hWndObject, const GrabBoxSet& boxes);

// Frames the child with the boxes, raised above its siblings, and lets the
// screen catch up; leaves them hidden while the container's dragging is off.
void PlaceGrabBoxes(HWND hWndContainer, HWND hWndObject);

}  // namespace m_Tolvane
