// The engine's door for the host: attaching forms and picture boxes as
// containers, switching dragging, subclassing children and setting the grid.
// Booleans returned are -1 for true and 0 for false; any non-zero argument
// counts as true.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "events/cls_events.h"
#include "winapi/forms_runtime.h"

namespace m_Tolvane {

using m_API::HostObject;

// The object's "hwnd", 0 when it cannot be read.
HWND GetObjectHwnd(const HostObject* object);

// Makes a form or picture box a container. Omitted options leave their
// properties unwritten, which is not the same as false. Returns false, having
// changed nothing, for no object, an object without a window, an object of
// another type, or a container already attached.
BOOL AttachContainer(HostObject* Container, BOOL EnableChildren,
                     std::optional<BOOL> AcceptDragDrop = std::nullopt,
                     std::optional<BOOL> AllowEdit = std::nullopt,
                     std::shared_ptr<ClsEvents> Events = nullptr);
void DetachContainer(const HostObject* object);
void DetachContainerHwnd(HWND h);
void DetachAllContainers();

void SetDragEnabled(HWND window, BOOL flag);

// None for a grab box; otherwise whether the "DragEnabled" flag was stored.
std::optional<BOOL> SubclassChild(HWND window, BOOL flag);
BOOL UnsubclassChild(HWND window);
void UnsubclassChildren(HWND h);
// mode 1 subclasses draggable, 2 subclasses not draggable, 3 restores.
BOOL CALLBACK EnumChildProc(HWND window, LPARAM mode);

// The pitch is clamped to 3..256 (3..8 on systems without large pattern
// brushes) and the caller's size is set to the pitch used.
void SetGridSize(const HostObject* object, LONG& size);
void SetShowGrid(const HostObject* object, BOOL flag);
void SetSnapToGrid(const HostObject* object, BOOL flag);

}  // namespace m_Tolvane
