#include "engine/event_sink.h"

#include "engine/attaching/token_table.h"
#include "engine/properties.h"
#include "winapi/host_bool.h"

namespace m_Tolvane {

namespace {

TokenTable<std::weak_ptr<ClsEvents>>& LiveEventSinks() {
  static TokenTable<std::weak_ptr<ClsEvents>> table;
  return table;
}

}  // namespace

BOOL HasEventSink(HWND hWndContainer) { return m_API::HostBool(GetEventSink(hWndContainer) != nullptr); }

std::shared_ptr<ClsEvents> GetEventSink(HWND hWndContainer) {
  const LONG_PTR token = GetPropValue(hWndContainer, Prop::ClassPtr);
  if (token == 0) return nullptr;
  const auto* events = LiveEventSinks().Find(token);
  return events ? events->lock() : nullptr;
}

LONG_PTR EventSinkToken(const std::shared_ptr<ClsEvents>& events) {
  if (!events) return 0;
  // Containers destroyed while attached never hand their token back.
  LiveEventSinks().RemoveIf([](const std::weak_ptr<ClsEvents>& entry) { return entry.expired(); });
  return LiveEventSinks().Add(events);
}

void ForgetEventSinkToken(LONG_PTR token) { LiveEventSinks().Remove(token); }

}  // namespace m_Tolvane
