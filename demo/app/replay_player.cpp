#include "demo/app/replay_player.h"

#include "demo/app/input_injection.h"

namespace demo {

ReplayPlayer::ReplayPlayer(std::vector<ReplayCommand> commands, Screenshot screenshot)
    : commands_(std::move(commands)), screenshot_(std::move(screenshot)) {
  finished_ = commands_.empty();
}

void ReplayPlayer::fail(int line, std::string reason) {
  error_ = ReplayError{line, std::move(reason)};
  wait_until_.reset();
  finished_ = true;
}

void ReplayPlayer::next_command() {
  drag_step_ = -1;
  if (++position_ >= commands_.size()) finished_ = true;
}

void ReplayPlayer::tick() {
  if (finished_) return;
  if (wait_until_) {
    if (static_cast<LONG>(GetTickCount() - *wait_until_) < 0) return;
    wait_until_.reset();
    next_command();
    return;
  }
  const ReplayCommand& command = commands_[position_];
  if (drag_step_ >= 0)
    continue_drag(command);
  else
    start(command);
}

bool ReplayPlayer::check_point(const ReplayCommand& command, int x, int y) {
  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  if (x < width && y < height) return true;
  fail(command.line, "point (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                         std::to_string(width) + "x" + std::to_string(height) + " screen");
  return false;
}

void ReplayPlayer::start(const ReplayCommand& command) {
  std::vector<INPUT> inputs;
  switch (command.action) {
    case ReplayAction::move:
    case ReplayAction::click:
    case ReplayAction::dblclick:
      if (!check_point(command, command.x, command.y)) return;
      append_mouse_move(inputs, command.x, command.y);
      for (int presses = command.action == ReplayAction::dblclick ? 2 : command.action == ReplayAction::click;
           presses > 0; --presses) {
        append_mouse_button(inputs, true);
        append_mouse_button(inputs, false);
      }
      break;
    case ReplayAction::down:
    case ReplayAction::up:
      append_mouse_button(inputs, command.action == ReplayAction::down);
      break;
    case ReplayAction::drag:
      if (!check_point(command, command.x, command.y) || !check_point(command, command.x2, command.y2)) return;
      append_mouse_move(inputs, command.x, command.y);
      append_mouse_button(inputs, true);
      send_inputs(inputs);
      drag_step_ = 0;
      return;
    case ReplayAction::key:
      append_key(inputs, command.key, command.character);
      break;
    case ReplayAction::type:
      append_text(inputs, command.text);
      break;
    case ReplayAction::wait:
      wait_until_ = GetTickCount() + command.milliseconds;
      return;
    case ReplayAction::screenshot:
      if (!screenshot_ || !screenshot_(command.text)) {
        fail(command.line, "cannot save the screen as '" + command.text + "'");
        return;
      }
      break;
  }
  if (!send_inputs(inputs)) {
    fail(command.line, "the input was not taken (SendInput failed)");
    return;
  }
  next_command();
}

// One move a tick, so that every position along the way reaches the windows;
// the release follows the last move.
void ReplayPlayer::continue_drag(const ReplayCommand& command) {
  std::vector<INPUT> inputs;
  if (drag_step_ < command.steps) {
    ++drag_step_;
    int x = command.x + (command.x2 - command.x) * drag_step_ / command.steps;
    int y = command.y + (command.y2 - command.y) * drag_step_ / command.steps;
    append_mouse_move(inputs, x, y);
    send_inputs(inputs);
    return;
  }
  append_mouse_button(inputs, false);
  send_inputs(inputs);
  next_command();
}

}  // namespace demo
