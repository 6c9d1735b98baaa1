// The event object of a container. "ClassPtr" holds a token, not an address:
// it is resolved through a table of live event objects, so a value that any
// code wrote into the property reads as none unless it names a live object.
// The table holds no strong reference; the host keeps the object alive while
// the container stays attached.
#pragma once

#include <windows.h>

#include <memory>

#include "events/cls_events.h"

namespace m_Tolvane {

BOOL HasEventSink(HWND hWndContainer);

// Hold the result only for the one event call it is fetched for.
std::shared_ptr<ClsEvents> GetEventSink(HWND hWndContainer);
// The same without a reference, for one event call made at once: the call
// keeps the object alive while the handler runs. For each drag step.
ClsEvents* EventSinkForCall(HWND hWndContainer);

// The "ClassPtr" value for an event object, 0 for none.
LONG_PTR EventSinkToken(const std::shared_ptr<ClsEvents>& events);
void ForgetEventSinkToken(LONG_PTR token);

}  // namespace m_Tolvane
