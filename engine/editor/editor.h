// The one in-place editor: an EDIT window laid over a child of a container.
// It keeps its own child (a property of the editor window) and its container
// (the editor's parent), so a drag that runs while it is open and takes over
// CurObject and CurContainer changes neither.
#pragma once

#include <windows.h>

#include <memory>

#include "events/cls_events.h"

namespace m_Tolvane {

// The open editor, or 0. An editor whose window has gone (destroyed with its
// container) is forgotten here.
HWND OpenEditor();

// The child an editor covers.
HWND EditedChild(HWND editor);

// Tells the host an edit it heard begin has closed unapplied; events is the
// object BeforeEdit was raised on, which its container may have lost since.
void RaiseEditCancel(const std::weak_ptr<ClsEvents>& events, HWND container, HWND child);

}  // namespace m_Tolvane
