// The undo history of the layout changes the engine applied. Its record lives
// here, beside EngineState; the host's procedures are in engine.h.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "engine/history/window_layout.h"

namespace m_Tolvane {

struct WindowChange {
  HWND window = nullptr;
  // Compared before anything is applied: a handle that names another window
  // by now (Win32 reuses them) is never touched.
  std::string class_name;
  WindowLayout before, after;
};

// What one step of the user changed, applied and taken back as one.
using HistoryEntry = std::vector<WindowChange>;

struct HistoryState {
  std::vector<HistoryEntry> undo, redo;  // newest last
  // Windows remembered by BeginLayoutChange until the outermost
  // EndLayoutChange; nested pairs add to the same entry.
  int open_changes = 0;
  std::vector<WindowChange> open;
  // The selections of the containers the open change remembers.
  std::vector<WindowChange> open_selections;
  // An undo or redo is putting windows back (and pumping messages meanwhile).
  bool applying = false;
  // Engine steps reporting to the host, nested.
  int reporting = 0;
};

// Constant-initialized and read inline: each report to the host counts itself here.
extern constinit HistoryState TheHistoryState;
inline HistoryState& History() { return TheHistoryState; }

// While a drag, a keyboard step or an edit reports to the host, its handlers
// (and whatever they run) may read the layout but not take it back: Undo and
// Redo refuse.
class ReportingToHost {
 public:
  ReportingToHost() { ++History().reporting; }
  ~ReportingToHost() { --History().reporting; }
  ReportingToHost(const ReportingToHost&) = delete;
  ReportingToHost& operator=(const ReportingToHost&) = delete;
};

// The oldest entries go first beyond this many.
inline constexpr size_t HistoryLimit = 256;

// A change of the container's selection alone, as one entry; none when the
// two are the same.
void RecordSelectionChange(HWND container, const std::vector<HWND>& before, const std::vector<HWND>& after);

// While a layout change is open: the container's selection now, and as the
// change ends, go into its entry (when it has one), so that an undo or redo
// selects what was selected rather than only the windows it moves. Only for
// multi-selecting containers.
void RememberSelection(HWND container);

// Drops everything the history holds about a window and every window below
// it, or with one of them as a parent: it is being destroyed or detached.
void ForgetWindowInHistory(HWND window);

}  // namespace m_Tolvane
