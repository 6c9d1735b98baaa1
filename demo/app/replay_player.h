// Plays a replay as input. Each tick does one step: a mouse or keyboard
// input goes into the system's queue with SendInput, at screen coordinates, and
// the message loop (whichever is running, a modal one included) handles it
// before the next tick, since ticks come only when the queue is idle.
#pragma once

#include <windows.h>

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

  ReplayPlayer(std::vector<ReplayCommand> commands, Screenshot screenshot);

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
  void start(const ReplayCommand& command);
  void continue_drag(const ReplayCommand& command);
  bool check_point(const ReplayCommand& command, int x, int y);
  void next_command();

  std::vector<ReplayCommand> commands_;
  Screenshot screenshot_;
  size_t position_ = 0;
  int drag_step_ = -1;  // -1 while no drag runs; else the moves made so far
  std::optional<DWORD> wait_until_;
  std::optional<ReplayError> error_;
  bool finished_ = false;
};

}  // namespace demo
