// Plays a replay as input. Each command becomes steps a person would make
// one after the other (a press, a release, one move of a drag, one key); a
// tick does one step, putting its input into the system's queue with
// SendInput at screen coordinates. The message loop that runs (a modal one
// included) handles that input before the next tick, since ticks come only
// when the queue is idle.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "demo/app/replay_script.h"

namespace demo {

class ReplayPlayer {
 public:
  // Saves the screen as a PNG; false when that failed or is not available.
  using Screenshot = std::function<bool(const std::string& path)>;

  // Asked for the next command once the list is played; none ends the replay.
  using MoreCommands = std::function<std::optional<ReplayCommand>()>;

  ReplayPlayer(std::vector<ReplayCommand> commands, Screenshot screenshot, MoreCommands more = nullptr);

  // Does the next step unless a wait is still running.
  void tick();
  bool finished() const { return finished_; }
  // The tick count a running `wait` ends at.
  std::optional<DWORD> waiting_until() const { return wait_until_; }
  // The command that could not be played, if one stopped the replay.
  const std::optional<ReplayError>& error() const { return error_; }
  // Stops the replay with this error, as a bad line does.
  void fail(int line, std::string reason);

 private:
  // Turns the next command into steps; false when it failed or was a wait.
  bool start_command();
  bool check_point(const ReplayCommand& command, int x, int y);

  std::vector<ReplayCommand> commands_;
  Screenshot screenshot_;
  MoreCommands more_;
  size_t next_command_ = 0;
  int current_line_ = 0;
  std::deque<std::vector<INPUT>> steps_;  // of the command that runs
  std::optional<DWORD> wait_until_;
  std::optional<ReplayError> error_;
  bool finished_ = false;
  ReplayModifiers held_;  // by keydown, until keyup
};

// The steps of an input command, each a batch for one SendInput. The
// modifiers held by `keydown` go down again with each button, as a held key
// repeats: a Win32 that takes the keyboard state from elsewhere between two
// batches still sees them held at the press.
std::deque<std::vector<INPUT>> input_steps(const ReplayCommand& command, const ReplayModifiers& held = {});

}  // namespace demo
