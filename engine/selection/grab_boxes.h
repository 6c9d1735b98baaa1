// The eight 7 by 7 grab boxes every attached container owns: created hidden at
// attaching, placed around the selected child, destroyed at detaching. They
// belong to a private class registered while any container is attached.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// Compared exactly (case-sensitive) to recognise a grab box.
inline constexpr char GrabBoxClassName[] = "ZOBRISK_GrabBox20";

inline constexpr int GrabBoxCount = 8;
inline constexpr int GrabBoxSize = 7;

void RegisterGrabBoxClass();
void UnregisterGrabBoxClass();

// Both always return true (-1).
BOOL CreateGrabBoxes(HWND hWndContainer);
BOOL DestroyGrabBoxes(HWND hWndContainer);

// Hides the boxes and lets the screen catch up before returning.
void HideGrabBoxes(HWND hWndContainer);

// Frames the child with the boxes, raised above its siblings, and lets the
// screen catch up; leaves them hidden while the container's dragging is off.
void PlaceGrabBoxes(HWND hWndContainer, HWND hWndObject);

}  // namespace m_Tolvane
