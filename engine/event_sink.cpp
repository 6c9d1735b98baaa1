#include "engine/event_sink.h"

#include "engine/attaching/token_table.h"
#include "engine/properties.h"
#include "winapi/host_bool.h"

namespace m_Tolvane {

namespace {

// The object's address beside its weak reference, so that a call made at once
// can reach it without taking a reference of its own.
struct LiveSink {
  std::weak_ptr<ClsEvents> owner;
  ClsEvents* object = nullptr;
};

TokenTable<LiveSink>& LiveEventSinks() {
  static TokenTable<LiveSink> table;
  return table;
}

const LiveSink* FindEventSink(HWND hWndContainer) {
  const LONG_PTR token = GetPropValue(hWndContainer, Prop::ClassPtr);
  return token == 0 ? nullptr : LiveEventSinks().Find(token);
}

}  // namespace

// The object is locked only for this test, so it may be gone by the next GetEventSink; callers
// check that result too.
BOOL HasEventSink(HWND hWndContainer) { return m_API::HostBool(GetEventSink(hWndContainer) != nullptr); }

std::shared_ptr<ClsEvents> GetEventSink(HWND hWndContainer) {
  const LiveSink* sink = FindEventSink(hWndContainer);
  return sink ? sink->owner.lock() : nullptr;
}

ClsEvents* EventSinkForCall(HWND hWndContainer) {
  const LiveSink* sink = FindEventSink(hWndContainer);
  return sink && !sink->owner.expired() ? sink->object : nullptr;
}

LONG_PTR EventSinkToken(const std::shared_ptr<ClsEvents>& events) {
  if (!events) return 0;
  // Containers destroyed while attached never hand their token back.
  LiveEventSinks().RemoveIf([](const LiveSink& entry) { return entry.owner.expired(); });
  return LiveEventSinks().Add(LiveSink{events, events.get()});
}

void ForgetEventSinkToken(LONG_PTR token) { LiveEventSinks().Remove(token); }

}  // namespace m_Tolvane
