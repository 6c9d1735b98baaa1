#include "engine/attaching/container_list.h"
#include "engine/attaching/object_ptr.h"
#include "engine/attaching/subclass.h"
#include "engine/attaching/window_procs.h"
#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/editor/editor.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/grid/grid.h"
#include "engine/guides/guides.h"
#include "engine/grid/grid_keeper.h"
#include "engine/history/history.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/band.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"
#include "winapi/func_ptr.h"
#include "winapi/m_api.h"

namespace m_Tolvane {

namespace {

enum EnumMode : LPARAM { SubclassDraggable = 1, SubclassNotDraggable = 2, Restore = 3 };

void SetOptionalFlag(HWND h, const char* name, std::optional<BOOL> flag) {
  if (flag) SetPropFlag(h, name, *flag);
}

// An attached container inside the one being walked owns itself and every
// window below it; the outer container's walks leave them alone.
bool BelongsToInnerContainer(HWND window, HWND container) {
  for (HWND w = window; w && w != container; w = GetParent(w)) {
    if (ListHasContainer(w)) return true;
  }
  return false;
}

struct ChildWalk {
  HWND container;
  EnumMode mode;
};

BOOL CALLBACK EnumOwnChildProc(HWND window, LPARAM walk) {
  const auto& [container, mode] = *reinterpret_cast<const ChildWalk*>(walk);
  if (BelongsToInnerContainer(window, container)) return m_API::HostTrue;
  return EnumChildProc(window, mode);
}

void EnumOwnChildWindows(HWND container, EnumMode mode) {
  ChildWalk walk{container, mode};
  EnumChildWindows(container, EnumOwnChildProc, reinterpret_cast<LPARAM>(&walk));
}

// A window that an outer container subclassed as its child.
bool SubclassedAsChild(HWND window) {
  return Subclassed(window) && GetWindowLongPtrA(window, GWLP_WNDPROC) == m_API::FuncPtrToLong(ChildWndProc);
}

}  // namespace

HWND GetObjectHwnd(const HostObject* object) { return m_API::ReadObjectHwnd(object); }

BOOL AttachContainer(HostObject* Container, BOOL EnableChildren, std::optional<BOOL> AcceptDragDrop,
                     std::optional<BOOL> AllowEdit, std::shared_ptr<ClsEvents> Events) {
  const HWND h = GetObjectHwnd(Container);
  if (!h) return m_API::HostFalse;
  if (!m_API::IsForm(Container) && !m_API::IsPictureBox(Container)) return m_API::HostFalse;
  // A child of an attached container becomes a container of its own.
  if (SubclassedAsChild(h)) RestoreWndProc(h);
  if (Subclassed(h)) return m_API::HostFalse;
  DropGridKeeper(h);

  Subclass(h, ContainerWndProc);
  ListAddContainer(h);
  SetPropValue(h, Prop::ClassPtr, EventSinkToken(Events));
  SetPropValue(h, Prop::ObjectPtr, ObjectPtrToken(Container, h));
  SetOptionalFlag(h, Prop::AcceptDragDrop, AcceptDragDrop);
  SetOptionalFlag(h, Prop::AllowEdit, AllowEdit);
  SetDragEnabled(h, m_API::HostTrue);
  RegisterGrabBoxClass();
  CreateGrabBoxes(h);
  if (EnableChildren) EnumOwnChildWindows(h, SubclassDraggable);
  return m_API::HostTrue;
}

void DetachContainer(const HostObject* object) {
  if (const HWND h = GetObjectHwnd(object)) DetachContainerHwnd(h);
}

void DetachContainerHwnd(HWND h) {
  if (!RestoreWndProc(h)) return;
  // Told last, once the container is detached, as is a drag that ends here.
  const std::weak_ptr<ClsEvents> events = GetEventSink(h);
  const HWND editor = OpenEditor();
  const bool editing = editor && GetParent(editor) == h;
  const HWND edited = editing ? EditedChild(editor) : nullptr;

  RemovePropA(h, Prop::AcceptDragDrop);
  ForgetEventSinkToken(GetPropValue(h, Prop::ClassPtr));
  RemovePropA(h, Prop::ClassPtr);
  ForgetObjectPtrToken(GetPropValue(h, Prop::ObjectPtr));
  RemovePropA(h, Prop::ObjectPtr);
  RemovePropA(h, Prop::GridSize);
  RemovePropA(h, Prop::SnapToGrid);
  RemovePropA(h, Prop::ShowGrid);
  ReleaseGrid(h);
  RemovePropA(h, KeyboardLayoutProp);
  if (BandRunning(h)) CancelBand();
  DropSecondaries(h);
  RemovePropA(h, MultiSelectProp);
  ForgetGuides(h);

  ListRemoveContainer(h);
  ForgetWindowInHistory(h);
  UnsubclassChildren(h);
  DestroyGrabBoxes(h);
  if (State().ContainerList.empty()) UnregisterGrabBoxClass();
  if (editing) DiscardEdit();
  // Code outside the engine's own events (a timer, say) may detach the
  // container of a running drag, whose release then never reaches it.
  EndOrphanedDrag();
  if (editing) RaiseEditCancel(events, h, edited);
}

void DetachAllContainers() {
  for (std::vector<HWND> listed = ListedContainers(); !listed.empty(); listed = ListedContainers()) {
    const HWND h = listed.front();
    DetachContainerHwnd(h);
    // A container destroyed while attached has lost "PrevWndProc", so
    // detaching leaves its entry; drop it so the walk ends.
    if (State().ContainerList.starts_with(ContainerEntry(h))) {
      ListRemoveContainer(h);
      if (State().ContainerList.empty()) UnregisterGrabBoxClass();
    }
  }
  ReleaseKeptGrids();
}

void SetDragEnabled(HWND window, BOOL flag) {
  SetPropFlag(window, Prop::DragEnabled, flag);
  if (!flag) HideGrabBoxes(window);
}

std::optional<BOOL> SubclassChild(HWND window, BOOL flag) {
  if (m_API::GetWindowClassName(window) == GrabBoxClassName) return std::nullopt;
  if (!Subclassed(window)) Subclass(window, ChildWndProc);
  return m_API::HostBool(SetPropFlag(window, Prop::DragEnabled, flag) != 0);
}

BOOL UnsubclassChild(HWND window) {
  // An attached container is given its procedure back only by detaching.
  if (ListHasContainer(window) || !RestoreWndProc(window)) return m_API::HostFalse;
  KeepGrid(window);
  return m_API::HostTrue;
}

void UnsubclassChildren(HWND h) { EnumOwnChildWindows(h, Restore); }

BOOL CALLBACK EnumChildProc(HWND window, LPARAM mode) {
  switch (mode) {
    case SubclassDraggable:
      SubclassChild(window, m_API::HostTrue);
      return m_API::HostTrue;
    case SubclassNotDraggable:
      SubclassChild(window, m_API::HostFalse);
      return m_API::HostTrue;
    case Restore:
      UnsubclassChild(window);
      return m_API::HostTrue;
    default:
      return m_API::HostFalse;
  }
}

}  // namespace m_Tolvane
