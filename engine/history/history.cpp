#include "engine/history/history.h"

#include <algorithm>
#include <iterator>

#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/editor/editor.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/history/destruction_watch.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/band.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"
#include "engine/selection/selection.h"
#include "winapi/host_bool.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

// The window is root or lies below it.
bool InSubtree(HWND root, HWND window) { return window && (window == root || IsChild(root, window)); }

bool Mentions(const WindowChange& change, HWND root) {
  return InSubtree(root, change.window) || InSubtree(root, change.before.parent) ||
         InSubtree(root, change.after.parent);
}

// A window that goes is no longer selected by a selection entry: its handle
// may come back for another window. True when the entry named one.
bool ForgetSelected(WindowChange& change, HWND root) {
  bool named = false;
  for (auto* layout : {&change.before, &change.after}) {
    if (layout->selection) named |= std::erase_if(*layout->selection, [&](HWND w) { return InSubtree(root, w); }) > 0;
  }
  return named;
}

bool HoldsAnything(const HistoryState& history) {
  return !history.undo.empty() || !history.redo.empty() || !history.open.empty() ||
         !history.open_selections.empty();
}

// The layouts an undo (or redo) goes from and to.
struct Direction {
  WindowLayout WindowChange::*from;
  WindowLayout WindowChange::*to;
  void (ClsEvents::*raise)(HWND, HWND);
};
constexpr Direction Undoing{&WindowChange::after, &WindowChange::before, &ClsEvents::EventUndo};
constexpr Direction Redoing{&WindowChange::before, &WindowChange::after, &ClsEvents::EventRedo};

// An applied edit; the other changes leave the text alone, whatever the user
// types into the window meanwhile.
bool ChangesText(const WindowChange& change) { return change.before.text != change.after.text; }

// The window is the one recorded and still where the change left it, in the
// same parent, at the same place, with the edit's text (something else moved
// it since: putting it back would undo that instead); the parent it goes back
// to still exists. Its rank may differ, as siblings come and go.
bool StillApplies(const WindowChange& change, const Direction& direction) {
  const WindowLayout& from = change.*direction.from;
  const WindowLayout& to = change.*direction.to;
  if (!IsWindow(change.window) || m_API::GetWindowClassName(change.window) != change.class_name) return false;
  const WindowLayout now = ReadWindowLayout(change.window);
  if (now.parent != from.parent) return false;
  // A change of selection needs only its container, wherever that has gone.
  if (from.selection) return true;
  if (!EqualRect(&now.place, &from.place)) return false;
  if (ChangesText(change) && now.text != from.text) return false;
  return !to.parent || IsWindow(to.parent);
}

// Drops what no longer applies from the top of stack; true when an entry is left.
bool PruneTop(std::vector<HistoryEntry>& stack, const Direction& direction) {
  while (!stack.empty()) {
    HistoryEntry& entry = stack.back();
    std::erase_if(entry, [&](const WindowChange& change) { return !StillApplies(change, direction); });
    if (!entry.empty()) return true;
    stack.pop_back();
  }
  return false;
}

// A drag, a band, a keyboard step or an open editor owns the layout for now.
bool LayoutBusy() {
  const HistoryState& history = History();
  return State().Dragging || BandRunning() || Keyboard().Stepping || OpenEditor() || history.open_changes > 0 ||
         history.applying || history.reporting > 0;
}


void Raise(HWND container, HWND child, const Direction& direction) {
  if (!HasEventSink(container)) return;
  if (const auto events = GetEventSink(container)) ((*events).*direction.raise)(container, child);
}

bool IsSelectionChange(const WindowChange& change) { return change.before.selection.has_value(); }

using Selections = std::vector<std::pair<HWND, std::vector<HWND>>>;

// The selections the entry recorded, of the windows still in their containers.
Selections RecordedSelections(const HistoryEntry& entry, const Direction& direction) {
  Selections selections;
  for (const WindowChange& change : entry) {
    if (!IsSelectionChange(change)) continue;
    std::vector<HWND> children;
    std::ranges::copy_if(*(change.*direction.to).selection, std::back_inserter(children),
                         [&](HWND child) { return IsWindow(child) && GetParent(child) == change.window; });
    selections.emplace_back(change.window, std::move(children));
  }
  return selections;
}

// Each window goes back to its layout; it is selected in the container it
// ends in (the first of the entry there the primary one, unless the entry
// recorded that container's selection), and the container it left lets go of
// it.
void Apply(const HistoryEntry& entry, const Direction& direction) {
  std::vector<HWND> moved;
  std::vector<WindowLayout> targets;
  for (const WindowChange& change : entry) {
    if (IsSelectionChange(change)) continue;
    const HWND left = (change.*direction.from).parent;
    const HWND now = (change.*direction.to).parent;
    if (left != now && left && GetPropHandle<HWND>(left, Prop::SelectedHwnd) == change.window) ClearSelection(left);
    moved.push_back(change.window);
    targets.push_back(change.*direction.to);
    if (!ChangesText(change)) targets.back().text = ReadWindowLayout(change.window).text;
  }
  std::vector<LaidOutWindow> windows;
  for (size_t i = 0; i < moved.size(); ++i) windows.push_back({moved[i], targets[i]});
  ApplyWindowLayouts(windows);
  Selections groups = RecordedSelections(entry, direction);
  const auto recorded = static_cast<std::ptrdiff_t>(groups.size());
  for (const WindowChange& change : entry) {
    const HWND now = (change.*direction.to).parent;
    if (IsSelectionChange(change) || !now || !IsWindow(change.window)) continue;
    auto group = std::ranges::find(groups, now, &Selections::value_type::first);
    if (group - groups.begin() < recorded) continue;
    if (group == groups.end()) group = groups.insert(groups.end(), {now, {}});
    group->second.push_back(change.window);
  }
  for (const auto& [container, children] : groups) {
    if (IsAttachedContainer(container)) SelectGroup(container, children);
  }
  for (const WindowChange& change : entry) {
    if (IsSelectionChange(change)) continue;
    const HWND left = (change.*direction.from).parent;
    const HWND now = (change.*direction.to).parent;
    if (now) Raise(now, change.window, direction);
    if (left && left != now) Raise(left, change.window, direction);
  }
}

BOOL Step(std::vector<HistoryEntry>& from, std::vector<HistoryEntry>& to, const Direction& direction) {
  if (LayoutBusy() || !PruneTop(from, direction)) return m_API::HostFalse;
  HistoryEntry entry = std::move(from.back());
  from.pop_back();
  // The way back is to the ranks the windows have now, so that redoing an
  // undo (or undoing a redo) gives back the very arrangement.
  for (WindowChange& change : entry) (change.*direction.from).above = ReadWindowLayout(change.window).above;
  to.push_back(entry);
  History().applying = true;
  Apply(entry, direction);
  History().applying = false;
  return m_API::HostTrue;
}

// A change of the container that keeps its selection, before and after alike
// for now; its layout is never put back.
WindowChange SelectionNow(HWND container) {
  WindowChange change{container, m_API::GetWindowClassName(container), ReadWindowLayout(container), {}};
  change.before.selection = SelectedChildren(container);
  change.after = change.before;
  return change;
}

void Push(HistoryEntry entry) {
  HistoryState& history = History();
  history.undo.push_back(std::move(entry));
  if (history.undo.size() > HistoryLimit) history.undo.erase(history.undo.begin());
  history.redo.clear();
  WatchDestruction(true);
}

}  // namespace

constinit HistoryState TheHistoryState;

void ForgetWindowInHistory(HWND window) {
  HistoryState& history = History();
  for (auto* stack : {&history.undo, &history.redo}) {
    for (HistoryEntry& entry : *stack) {
      std::erase_if(entry, [&](const WindowChange& change) { return Mentions(change, window); });
      // A selection change left with nothing to change by the window's going.
      std::erase_if(entry, [&](WindowChange& change) {
        return ForgetSelected(change, window) && IsSelectionChange(change) &&
               change.before.selection == change.after.selection;
      });
    }
    std::erase_if(*stack, [](const HistoryEntry& entry) { return entry.empty(); });
  }
  std::erase_if(history.open, [&](const WindowChange& change) { return Mentions(change, window); });
  std::erase_if(history.open_selections, [&](const WindowChange& change) { return Mentions(change, window); });
  for (WindowChange& change : history.open_selections) ForgetSelected(change, window);
  WatchDestruction(HoldsAnything(history));
}

void RecordSelectionChange(HWND container, const std::vector<HWND>& before, const std::vector<HWND>& after) {
  if (before == after) return;
  WindowChange change = SelectionNow(container);
  change.before.selection = before;
  change.after.selection = after;
  Push(HistoryEntry{std::move(change)});
}

void RememberSelection(HWND container) {
  HistoryState& history = History();
  // One selected child at a time is what the entry's windows give anyway.
  if (history.open_changes == 0 || !IsWindow(container) || !HasMultiSelect(container) ||
      std::ranges::any_of(history.open_selections, [&](const auto& c) { return c.window == container; })) {
    return;
  }
  history.open_selections.push_back(SelectionNow(container));
}

void BeginLayoutChange(const HWND* windows, int count) {
  HistoryState& history = History();
  ++history.open_changes;
  for (int i = 0; windows && i < count; ++i) {
    const HWND window = windows[i];
    if (!IsWindow(window) || std::ranges::any_of(history.open, [&](const auto& c) { return c.window == window; })) {
      continue;
    }
    history.open.push_back(WindowChange{window, m_API::GetWindowClassName(window), ReadWindowLayout(window), {}});
  }
  WatchDestruction(HoldsAnything(history));
}

void EndLayoutChange() {
  HistoryState& history = History();
  if (history.open_changes == 0 || --history.open_changes > 0) return;
  HistoryEntry entry;
  for (WindowChange& change : history.open) {
    if (!IsWindow(change.window)) continue;
    change.after = ReadWindowLayout(change.window);
    if (!SameLayout(change.before, change.after)) entry.push_back(std::move(change));
  }
  history.open.clear();
  for (WindowChange& change : history.open_selections) {
    if (entry.empty() || !IsWindow(change.window)) continue;
    change.after.selection = SelectedChildren(change.window);
    entry.push_back(std::move(change));
  }
  history.open_selections.clear();
  if (!entry.empty()) Push(std::move(entry));
  WatchDestruction(HoldsAnything(history));
}

BOOL Undo() { return Step(History().undo, History().redo, Undoing); }

BOOL Redo() { return Step(History().redo, History().undo, Redoing); }

BOOL CanUndo() { return m_API::HostBool(!LayoutBusy() && PruneTop(History().undo, Undoing)); }

BOOL CanRedo() { return m_API::HostBool(!LayoutBusy() && PruneTop(History().redo, Redoing)); }

void ClearHistory() {
  History().undo.clear();
  History().redo.clear();
  WatchDestruction(HoldsAnything(History()));
}

}  // namespace m_Tolvane
