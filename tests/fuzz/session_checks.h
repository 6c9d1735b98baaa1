// What must hold along a session, checked around the commands as they play:
// n undos then n redos give every control back its arrangement; a session of
// recorded steps only undoes back to its start; Escape leaves a dragged or
// resized control where it was and selected; a press goes to the window the
// user sees on top, and a click on a draggable control selects it.
#pragma once

#include <windows.h>

#include <optional>

#include "demo/app/replay_script.h"
#include "layout_snapshot.h"
#include "run_checks.h"

namespace fuzz {

class HostActions;

// The line a session carries where an undo-and-redo check runs.
inline constexpr const char* kCheckLine = "# check";

class SessionChecks {
 public:
  // recorded_only: the session makes no change the history does not record.
  SessionChecks(demo::FrmTest& form, HostActions& host, bool recorded_only, Failures& failures);

  // Once the command before has played, before the next is asked for.
  void after_command();
  // Before a command plays: notes what its outcome is checked against.
  void before_command(const demo::ReplayCommand& command);
  // n undos then n redos give back every control's arrangement.
  void undo_then_redo();
  // While the forms are still there at the end.
  void at_end();
  // Something changed the layout outside the history: the session no longer
  // undoes back to its start.
  void note_unrecorded_change() { recorded_only_ = false; }

 private:
  struct Watched {
    HWND container = nullptr, child = nullptr;
    RECT place{};
    long host_actions = 0;
  };
  bool host_acted_since(const Watched& watched) const;
  Watched watch(HWND container, HWND child) const;
  void check_press(POINT point);
  void check_escape(const Watched& watched);
  void check_click(const Watched& watched);
  void undo_everything();

  demo::FrmTest& form_;
  HostActions& host_;
  bool recorded_only_;
  Failures& failures_;
  LayoutSnapshot start_;
  std::optional<Watched> escape_, click_;
};

}  // namespace fuzz
