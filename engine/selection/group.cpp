#include "engine/selection/group.h"

#include <string>

#include "engine/attaching/subclass.h"
#include "engine/engine.h"
#include "engine/history/window_layout.h"
#include "engine/properties.h"
#include "engine/selection/grab_box_look.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/selection.h"
#include "winapi/m_api.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

std::string HollowBoxProp(int box) { return "HollowBox" + std::to_string(box); }

// A handle kept on the child names its box only while that window is still
// one of the grab box class marked for this child: Win32 reuses handles.
HWND HollowBox(HWND child, int box) {
  const HWND h = GetPropHandle<HWND>(child, HollowBoxProp(box).c_str());
  if (!h || !IsWindow(h) || m_API::GetWindowClassName(h) != GrabBoxClassName) return nullptr;
  return GetPropHandle<HWND>(h, HollowBoxOwnerProp) == child ? h : nullptr;
}

void DestroyHollowBoxes(HWND child) {
  for (int box = 1; box <= GrabBoxCount; ++box) {
    const HWND h = HollowBox(child, box);
    RemovePropA(child, HollowBoxProp(box).c_str());
    if (h) DestroyWindow(h);
  }
}

void PlaceHollowBoxes(HWND container, HWND child) {
  GrabBoxSet boxes{};
  for (int box = 1; box <= GrabBoxCount; ++box) {
    HWND h = HollowBox(child, box);
    if (h && GetParent(h) != container) {
      DestroyWindow(h);
      h = nullptr;
    }
    if (!h) {
      h = CreateGrabBox(container, box);
      SetGrabBoxActive(h, false);
      SetPropA(h, HollowBoxOwnerProp, child);
      SetPropA(child, HollowBoxProp(box).c_str(), h);
    }
    boxes[box - 1] = h;
  }
  FrameWithBoxes(container, child, boxes);
}

void HideHollowBoxes(HWND child) {
  for (int box = 1; box <= GrabBoxCount; ++box) ShowWindow(HollowBox(child, box), SW_HIDE);
}

void MarkSecondary(HWND container, HWND child) {
  SetPropA(child, SelectedInProp, container);
  if (GetPropValue(container, Prop::DragEnabled) != 0) PlaceHollowBoxes(container, child);
}

void Unmark(HWND child) {
  RemovePropA(child, SelectedInProp);
  DestroyHollowBoxes(child);
}

}  // namespace

void SetMultiSelect(HWND window, BOOL flag) {
  SetPropFlag(window, MultiSelectProp, flag);
  if (!flag) DropSecondaries(window);
}

std::vector<HWND> GetSelectedChildren(HWND window) { return SelectedChildren(window); }

bool HasMultiSelect(HWND container) { return GetPropValue(container, MultiSelectProp) != 0; }

bool Selectable(HWND child) {
  return Subclassed(child) && GetPropValue(child, Prop::DragEnabled) != 0 && IsWindowVisible(child) &&
         !IsEngineWindow(child);
}

HWND PrimaryChild(HWND container) {
  const HWND child = GetPropHandle<HWND>(container, Prop::SelectedHwnd);
  return child && IsWindow(child) && GetParent(child) == container ? child : nullptr;
}

bool IsSecondary(HWND container, HWND child) {
  return GetPropHandle<HWND>(child, SelectedInProp) == container && GetParent(child) == container &&
         child != PrimaryChild(container);
}

bool IsSelected(HWND container, HWND child) { return child == PrimaryChild(container) || IsSecondary(container, child); }

std::vector<HWND> SelectedChildren(HWND container) {
  std::vector<HWND> children;
  const HWND primary = PrimaryChild(container);
  if (primary) children.push_back(primary);
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsSecondary(container, child)) children.push_back(child);
  }
  return children;
}

void DropSecondaries(HWND container) {
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetPropHandle<HWND>(child, SelectedInProp) == container) Unmark(child);
  }
}

void SelectGroup(HWND container, const std::vector<HWND>& children) {
  DropSecondaries(container);
  if (children.empty()) return ClearSelection(container);
  SetSelectedHwnd(container, children.front());
  if (HasMultiSelect(container)) {
    for (auto child = children.begin() + 1; child != children.end(); ++child) {
      if (*child != children.front() && GetParent(*child) == container) MarkSecondary(container, *child);
    }
  }
  PlaceGrabBoxes(container, children.front());
}

void AddToSelection(HWND container, HWND child) {
  std::vector<HWND> children = SelectedChildren(container);
  std::erase(children, child);
  children.insert(children.begin(), child);
  SelectGroup(container, children);
}

void RemoveFromSelection(HWND container, HWND child) {
  std::vector<HWND> children = SelectedChildren(container);
  std::erase(children, child);
  SelectGroup(container, children);
}

void ShowSecondaryBoxes(HWND container, bool show) {
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsSecondary(container, child)) continue;
    if (show && GetPropValue(container, Prop::DragEnabled) != 0) {
      PlaceHollowBoxes(container, child);
    } else {
      HideHollowBoxes(child);
    }
  }
  m_API::DoEvents();
}

void SelectForShortcutMenu(HWND container, POINT at) {
  if (!HasMultiSelect(container) || GetPropValue(container, Prop::DragEnabled) == 0) return;
  const HWND child = ChildWindowFromPoint(container, at);
  if (child && child != container && Selectable(child) && !IsSelected(container, child)) SelectGroup(container, {child});
}

void ForgetSecondary(HWND child) {
  if (GetPropValue(child, SelectedInProp) != 0) Unmark(child);
}

void FollowSecondary(HWND child) {
  const HWND container = GetParent(child);
  if (IsSecondary(container, child) && IsWindowVisible(HollowBox(child, 1))) PlaceHollowBoxes(container, child);
}

}  // namespace m_Tolvane
