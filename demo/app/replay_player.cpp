/*
 * Expands replay commands into batches of input and sends at most one batch per tick. A tick first
 * sees to a running wait; otherwise, once steps_ is empty, start_command takes the next command
 * and input_steps fills the queue again. An error goes through fail, which drops what is queued
 * and sets finished_, after which ticks do nothing.
 */
#include "demo/app/replay_player.h"

#include "demo/app/input_injection.h"

namespace demo {

std::deque<std::vector<INPUT>> input_steps(const ReplayCommand& command, const ReplayModifiers& held) {
  std::deque<std::vector<INPUT>> steps;
  auto step = [&steps]() -> std::vector<INPUT>& { return steps.emplace_back(); };
  // Each press and release names its place too, so that a pointer the
  // window system moved meanwhile cannot take a click elsewhere.
  auto button_at = [&](int x, int y, bool down) {
    std::vector<INPUT>& inputs = step();
    append_mouse_move(inputs, x, y);
    append_modifiers(inputs, held, false);
    append_mouse_button(inputs, down);
  };
  auto right_button_at = [&](int x, int y, bool down) {
    std::vector<INPUT>& inputs = step();
    append_mouse_move(inputs, x, y);
    append_modifiers(inputs, held, false);
    append_right_button(inputs, down);
  };
  auto presses = [&](int count) {
    for (int i = 0; i < count; ++i) {
      button_at(command.x, command.y, true);
      button_at(command.x, command.y, false);
    }
  };
  switch (command.action) {
    case ReplayAction::move:
      append_mouse_move(step(), command.x, command.y);
      break;
    case ReplayAction::down:
    case ReplayAction::up: {
      // No move is added, so the button acts wherever the pointer is by then.
      std::vector<INPUT>& inputs = step();
      append_modifiers(inputs, held, false);
      append_mouse_button(inputs, command.action == ReplayAction::down);
      break;
    }
    case ReplayAction::click:
    case ReplayAction::dblclick:
      append_mouse_move(step(), command.x, command.y);
      // A double click makes five steps: the move, then press, release, press, release, all at the
      // same point.
      presses(command.action == ReplayAction::click ? 1 : 2);
      break;
    case ReplayAction::rclick:
      append_mouse_move(step(), command.x, command.y);
      right_button_at(command.x, command.y, true);
      right_button_at(command.x, command.y, false);
      break;
    case ReplayAction::keydown:
    case ReplayAction::keyup:
      // Takes command.held instead of held: on a keyup, start_command has already cleared these
      // keys in held_, so held no longer names them.
      append_modifiers(step(), command.held, command.action == ReplayAction::keyup);
      break;
    case ReplayAction::drag:
      append_mouse_move(step(), command.x, command.y);
      button_at(command.x, command.y, true);
      // Multiplying before dividing makes the last move land exactly on the end point. From x 10
      // to 20 in 4 steps the moves go to 12, 15, 17 and 20.
      for (int i = 1; i <= command.steps; ++i)
        append_mouse_move(step(), command.x + (command.x2 - command.x) * i / command.steps,
                          command.y + (command.y2 - command.y) * i / command.steps);
      button_at(command.x2, command.y2, false);
      break;
    case ReplayAction::key:
      append_key(step(), command);
      break;
    case ReplayAction::type:
      for (char c : command.text) append_text(step(), std::string_view(&c, 1));
      break;
    case ReplayAction::wait:
    case ReplayAction::screenshot:
      break;
  }
  return steps;
}

ReplayPlayer::ReplayPlayer(std::vector<ReplayCommand> commands, Screenshot screenshot, MoreCommands more)
    : commands_(std::move(commands)), screenshot_(std::move(screenshot)), more_(std::move(more)) {
  finished_ = commands_.empty() && !more_;
}

void ReplayPlayer::fail(int line, std::string reason) {
  // Works on a finished player too, which is how the program reports a bad line after the commands
  // before it have played.
  error_ = ReplayError{line, std::move(reason)};
  steps_.clear();
  wait_until_.reset();
  finished_ = true;
}

void ReplayPlayer::tick() {
  if (finished_) return;
  if (wait_until_) {
    // The signed difference survives the wrap of the tick count: with the end at 0x10 and the
    // clock at 0xFFFFFFF0 it is -32, so the wait goes on.
    if (static_cast<LONG>(GetTickCount() - *wait_until_) < 0) return;
    // steps_ is empty after a wait, so this tick only ends it and the next command starts on the
    // next tick.
    wait_until_.reset();
  } else if (steps_.empty() && !start_command()) {
    return;
  }
  if (!steps_.empty()) {
    std::vector<INPUT> inputs = std::move(steps_.front());
    steps_.pop_front();
    drop_moves_to_the_cursor(inputs);
    if (!send_inputs(inputs)) {
      fail(current_line_, "the input was not taken (SendInput failed)");
      return;
    }
  }
  // Ends the replay in the tick that did the last step. While more_ is set the list may still
  // grow, so then start_command decides.
  if (steps_.empty() && !wait_until_ && next_command_ >= commands_.size() && !more_) finished_ = true;
}

bool ReplayPlayer::check_point(const ReplayCommand& command, int x, int y) {
  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  // Checked when the command is played, since the parser knows only a fixed limit and not the size
  // of this screen.
  if (x < width && y < height) return true;
  fail(command.line, "point (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                         std::to_string(width) + "x" + std::to_string(height) + " screen");
  return false;
}

bool ReplayPlayer::start_command() {
  // An exhausted list without more_ has already set finished_, and tick returns on that, so more_
  // can be called here.
  if (next_command_ >= commands_.size()) {
    // Asked only now, so that the next command may depend on what the last one did.
    std::optional<ReplayCommand> next = more_();
    if (!next) {
      more_ = nullptr;
      finished_ = true;
      return false;
    }
    commands_.push_back(std::move(*next));
  }
  const ReplayCommand& command = commands_[next_command_++];
  current_line_ = command.line;
  switch (command.action) {
    case ReplayAction::wait:
      wait_until_ = GetTickCount() + command.milliseconds;
      return false;
    case ReplayAction::screenshot:
      if (!screenshot_ || !screenshot_(command.text)) fail(command.line, "cannot save the screen as '" + command.text + "'");
      // True even after a failure: steps_ is empty either way, so tick sends nothing.
      return true;
    case ReplayAction::move:
    case ReplayAction::click:
    case ReplayAction::rclick:
    case ReplayAction::dblclick:
    case ReplayAction::drag:
      if (!check_point(command, command.x, command.y)) return false;
      if (command.action == ReplayAction::drag && !check_point(command, command.x2, command.y2)) return false;
      break;
    default:
      break;
  }
  if (command.action == ReplayAction::keydown || command.action == ReplayAction::keyup) {
    const bool down = command.action == ReplayAction::keydown;
    // Only the modifiers the command names change. After keydown Ctrl and keydown Shift, a keyup
    // Ctrl leaves Shift held.
    held_.ctrl = command.held.ctrl ? down : held_.ctrl;
    held_.shift = command.held.shift ? down : held_.shift;
    held_.alt = command.held.alt ? down : held_.alt;
  }
  steps_ = input_steps(command, held_);
  return true;
}

}  // namespace demo
