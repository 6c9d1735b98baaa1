// Selecting several children of a container that the host switched to it: the
// primary child stays in the container's "SelectedHwnd" and keeps the eight
// grab boxes; every other member carries "SelectedIn" naming the container and
// is framed by hollow boxes that do not size it. A member moved to another
// parent stops counting for the container it left.
#pragma once

#include <windows.h>

#include <vector>

#include "engine/properties.h"

namespace m_Tolvane {

inline constexpr PropName MultiSelectProp{"MultiSelect"};
inline constexpr PropName SelectedInProp{"SelectedIn"};

bool HasMultiSelect(HWND container);

// The children the mouse could pick up: subclassed, draggable and shown.
bool Selectable(HWND child);

// The primary child, when it is still a child of the container.
HWND PrimaryChild(HWND container);

// A member besides the primary.
bool IsSecondary(HWND container, HWND child);
bool IsSelected(HWND container, HWND child);

// The primary first, then the other members from the top of the z-order.
std::vector<HWND> SelectedChildren(HWND container);

// Makes the children the selection, the first the primary one, and shows it;
// where multi-selection is off only the first is selected. None: nothing is.
void SelectGroup(HWND container, const std::vector<HWND>& children);

// Adds the child as the primary one, the previous primary staying a member.
void AddToSelection(HWND container, HWND child);

// Takes the child out; the topmost remaining member becomes the primary.
void RemoveFromSelection(HWND container, HWND child);

// Every member but the primary leaves the selection.
void DropSecondaries(HWND container);

// Hides or shows again the hollow boxes of every secondary member.
void ShowSecondaryBoxes(HWND container, bool show);

// A right-button press at client point at of a multi-selecting container:
// a child outside the selection becomes the selection, so that a shortcut
// menu the host opens acts on it; a member keeps the selection as it is.
void SelectForShortcutMenu(HWND container, POINT at);

// The child that leaves (destroyed, say) gives back its hollow boxes.
void ForgetSecondary(HWND child);

// The hollow boxes follow a secondary member that moved or changed size.
void FollowSecondary(HWND child);

}  // namespace m_Tolvane
