#include "engine/attaching/object_ptr.h"

#include "engine/attaching/token_table.h"
#include "engine/properties.h"

namespace m_Tolvane {

namespace {

struct AttachedObject {
  HostObject* object;
  HWND window;
};

// The object counts as live while its window still belongs to it.
bool Live(const AttachedObject& entry) {
  return m_API::HostObjectOfWindow(entry.window) == entry.object;
}

TokenTable<AttachedObject>& AttachedObjects() {
  static TokenTable<AttachedObject> table;
  return table;
}

}  // namespace

LONG_PTR ObjectPtrToken(HostObject* object, HWND hWndContainer) {
  AttachedObjects().RemoveIf([](const AttachedObject& entry) { return !Live(entry); });
  return AttachedObjects().Add({object, hWndContainer});
}

void ForgetObjectPtrToken(LONG_PTR token) { AttachedObjects().Remove(token); }

HostObject* GetContainerObject(HWND hWndContainer) {
  const auto* entry = AttachedObjects().Find(GetPropValue(hWndContainer, Prop::ObjectPtr));
  return entry && Live(*entry) ? entry->object : nullptr;
}

}  // namespace m_Tolvane
