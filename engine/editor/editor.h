// The one in-place editor: an EDIT window laid over a child of a container.
// It keeps its own child (a property of the editor window) and its container
// (the editor's parent), so a drag that runs while it is open and takes over
// CurObject and CurContainer changes neither.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// The open editor, or 0. An editor whose window has gone (destroyed with its
// container) is forgotten here.
HWND OpenEditor();

// The child an editor covers.
HWND EditedChild(HWND editor);

}  // namespace m_Tolvane
