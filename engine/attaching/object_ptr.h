// The host object behind a container. "ObjectPtr" holds a token, not an
// address, resolved through a table of attached host objects; a value that
// names none, or an object whose window has gone, reads as none.
#pragma once

#include <windows.h>

#include "winapi/forms_runtime.h"

namespace m_Tolvane {

using m_API::HostObject;

// The "ObjectPtr" value for the object behind container window hWndContainer.
LONG_PTR ObjectPtrToken(HostObject* object, HWND hWndContainer);
void ForgetObjectPtrToken(LONG_PTR token);

HostObject* GetContainerObject(HWND hWndContainer);

}  // namespace m_Tolvane
