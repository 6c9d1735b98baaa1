/*
 * Turns a seed into replay lines, handed out one at a time by next. When the queue is empty, plan
 * looks at the windows as they are at that moment, draws a gesture and queues all its lines; these
 * then play in order, even if the first ones move or close the window they were aimed at. The
 * event budget is looked at only between gestures, so a started one is finished, and a last step
 * deals with an open editor. Each line goes to record_ before it is returned.
 */
#include "input_generator.h"

#include <demo/app/replay_player.h>
#include <demo/forms/frm_test.h>
#include <engine/engine_state.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "screen_targets.h"
#include "session_checks.h"

namespace fuzz {

namespace {

// Editing and dialog keys, and the keyboard layout's: arrows and Shift+arrows
// move and size, Tab selects, Enter and F2 edit, Ctrl+Z and Ctrl+Y undo and redo.
const char* const kKeys[] = {
    "Enter", "Escape",     "Tab",         "shift+Tab",    "Backspace",  "Delete",    "Left",
    "Right", "Up",         "Down",        "Home",         "End",        "a",         "7",
    ".",     "shift+Left", "shift+Right", "shift+Up",     "shift+Down", "ctrl+Left", "ctrl+shift+Down",
    "F2",    "ctrl+z",     "ctrl+y",      "ctrl+shift+z", "ctrl+Enter", "alt+x"};

const char* const kButtons[] = {"CmdEnable", "CmdDisable", "CmdShowGrid", "CmdHideGrid", "CmdUpdate",
                                "CMdMove",   "Command3",   "Command5",    "Command4"};
// Moving Dir1 from code, adding controls and attaching Container 2 again
// change the layout where the history does not look.
const char* const kUnrecordedButtons[] = {"CMdMove", "Command3", "Command5"};

std::string at(const char* command, POINT point) {
  return std::string(command) + " " + std::to_string(point.x) + " " + std::to_string(point.y);
}

HWND open_editor() {
  // The stored handle alone is not enough: it counts only while its window exists.
  HWND editor = m_Tolvane::State().EditorHwnd;
  return editor && IsWindow(editor) ? editor : nullptr;
}

}  // namespace

InputGenerator::InputGenerator(std::uint64_t seed, long events, bool recorded_only,
                               std::function<void(const std::string&)> record)
    : random_(seed), events_left_(events), recorded_only_(recorded_only), record_(std::move(record)) {}

std::optional<std::string> InputGenerator::next() {
  // A loop, since a plan may queue nothing, for instance when the button it chose is hidden.
  while (planned_.empty()) {
    if (events_left_ <= 0) {
      // Leave the button up and no editor open, then stop.
      if (button_down_) {
        add("up");
      } else if (!closing_planned_) {
        // Set before planning so that the closing is tried once, even if the editor stays open.
        closing_planned_ = true;
        plan_closing();
        if (planned_.empty()) return std::nullopt;
      } else {
        return std::nullopt;
      }
    } else {
      plan();
    }
  }
  std::string line = planned_.front();
  planned_.pop_front();
  record_(line);
  // A check line is no input: it costs nothing from the budget and is not parsed.
  if (line == kCheckLine) return line;
  demo::ReplayScript script = demo::parse_replay(line);
  // run_once plays only the first command of a line, so a line must hold exactly one.
  if (script.error || script.commands.size() != 1) {
    std::fprintf(stderr, "fuzz: the generator made a bad line: %s\n", line.c_str());
    std::abort();
  }
  // A command can cost several steps at once, so the budget may go below zero: 1 left and a line
  // of 3 steps gives -2.
  const long steps = static_cast<long>(demo::input_steps(script.commands[0]).size());
  events_left_ -= steps;
  events_made_ += steps;
  if (line == "down") button_down_ = true;
  if (line == "up") button_down_ = false;
  return line;
}

void InputGenerator::plan() {
  if (random_.chance(30)) {
    add(kCheckLine);
    return;
  }
  const Targets targets = find_targets();
  if (targets.message_box && random_.chance(400)) {
    plan_into_message_box(targets.message_box);
    return;
  }
  // Rolls 0 to 69 give the mouse and 70 to 81 the keys, up to 91 while an editor is open. The rest
  // up to 95 goes to a demo button, 96 and 97 to the sample form if it is loaded, and what is left
  // waits.
  const int roll = random_.between(0, 99);
  if (roll < 70) {
    plan_mouse();
  } else if (roll < 82 || (open_editor() && roll < 92)) {
    plan_keys();
  } else if (roll < 96) {
    plan_demo_button();
  } else if (roll < 98 && form_ && form_->frm_test2().loaded()) {
    // The close button of the sample form, or a drag of its caption.
    RECT frame = screen_rect(form_->frm_test2().hwnd());
    if (random_.chance(700)) {
      // Closing the sample form is a change the history does not record, so a recorded-only
      // session queues nothing here and next plans again.
      if (!recorded_only_) add_at("click", POINT{frame.right - 12, frame.top + 10});
    } else {
      const POINT caption = clamp(POINT{(frame.left + frame.right) / 2, frame.top + 10});
      const POINT to = clamp(POINT{caption.x + random_.between(-80, 80), caption.y + random_.between(-20, 60)});
      add(at("drag", caption) + " " + std::to_string(to.x) + " " + std::to_string(to.y) + " 4");
    }
  } else {
    add("wait " + std::to_string(random_.between(0, 700)));
  }
}

void InputGenerator::plan_into_message_box(HWND box) {
  const int roll = random_.between(0, 3);
  if (roll == 0) add("key Enter");
  if (roll == 1) add("key Escape");
  // The point may be anywhere on the box, so the click can miss its buttons.
  if (roll >= 2) add_at("click", in(screen_rect(box)));
}

void InputGenerator::plan_mouse() {
  const int roll = random_.between(0, 99);
  // Drawn for every gesture, also for those that do not use it; drawing it later would change the
  // input that each seed gives.
  const POINT from = aim();
  if (roll < 25) {
    add_at("click", from);
  } else if (roll < 35) {
    add_at("move", from);
    add("down");
    add("wait " + std::to_string(random_.between(20, 900)));
    if (random_.chance(200)) add("key Escape");
    add("up");
  } else if (roll < 47) {
    add_at("dblclick", from);
  } else if (roll < 80) {
    const POINT to = random_.chance(200) ? at_edge() : aim();
    add(at("drag", from) + " " + std::to_string(to.x) + " " + std::to_string(to.y) + " " +
        std::to_string(random_.between(1, 16)));
  } else if (roll < 90) {
    // A press held while the mouse wanders, off the forms and to the edges too.
    add_at("move", from);
    add("down");
    for (int i = random_.between(1, 6); i > 0; --i) {
      add_at("move", random_.chance(300) ? at_edge() : anywhere());
      if (random_.chance(150)) add("key Escape");
    }
    if (random_.chance(300)) add("wait " + std::to_string(random_.between(0, 600)));
    add("up");
  } else if (roll < 95) {
    add_at("move", anywhere());
  } else {
    add("wait 600");
  }
}

void InputGenerator::plan_keys() {
  if (random_.chance(300)) {
    std::string text = random_.text(12);
    // The line's end would swallow trailing blanks of an empty text.
    if (!text.empty()) add("type " + text);
    return;
  }
  add(std::string("key ") + kKeys[random_.between(0, static_cast<int>(std::size(kKeys)) - 1)]);
}

void InputGenerator::plan_demo_button() {
  if (random_.chance(150)) {
    // A grid pitch typed into the box, then Enter.
    if (HWND box = named("TxtGrid")) {
      add_at("dblclick", in(screen_rect(box)));
      add("key End");
      for (int i = 0; i < 4; ++i) add("key Backspace");
      const int kind = random_.between(0, 2);
      // One of three kinds: a number from -5 to 400, one too large for 32 bits, or a text whose
      // final x keeps it from being a plain number, as in "123x".
      add("type " + (kind == 0   ? std::to_string(random_.between(-5, 400))
                     : kind == 1 ? std::string("99999999999")
                                 : random_.text(5) + "x"));
      add("key Enter");
      return;
    }
  }
  const char* name = kButtons[random_.between(0, static_cast<int>(std::size(kButtons)) - 1)];
  if (recorded_only_ && std::ranges::find(kUnrecordedButtons, std::string_view(name)) != std::end(kUnrecordedButtons))
    return;
  if (HWND button = named(name)) {
    add_at("click", in(screen_rect(button)));
    add("wait 600");
  }
}

// Applies an open editor by a press in its container, away from its children.
void InputGenerator::plan_closing() {
  HWND editor = open_editor();
  if (!editor) return;
  POINT corner{2, 2};
  // The lines carry screen coordinates, so the point 2 pixels into the container's client area is
  // converted.
  ClientToScreen(GetParent(editor), &corner);
  add("wait 600");
  add_at("click", clamp(corner));
  add("wait 600");
}

POINT InputGenerator::aim() {
  Targets targets = find_targets();
  if (recorded_only_) {
    // named gives null for a missing or hidden button, and erasing null takes no real control out.
    for (const char* name : kUnrecordedButtons) std::erase(targets.controls, named(name));
  }
  const int roll = random_.between(0, 99);
  // A choice with no windows falls through to the next: without grab boxes, rolls 0 to 84 all aim
  // at the controls, and with no windows at all the point is anywhere on the screen.
  if (roll < 30 && !targets.grab_boxes.empty()) return in(screen_rect(random_.pick(targets.grab_boxes)));
  if (roll < 85 && !targets.controls.empty()) {
    const RECT rect = screen_rect(random_.pick(targets.controls));
    if (random_.chance(700)) return clamp(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    return in(rect);
  }
  if (roll < 95 && !targets.top_level.empty()) return in(screen_rect(random_.pick(targets.top_level)));
  return anywhere();
}

POINT InputGenerator::anywhere() {
  return POINT{random_.between(0, GetSystemMetrics(SM_CXSCREEN) - 1),
               random_.between(0, GetSystemMetrics(SM_CYSCREEN) - 1)};
}

POINT InputGenerator::at_edge() {
  POINT point = anywhere();
  switch (random_.between(0, 3)) {
    case 0:
      point.x = 0;
      break;
    case 1:
      point.y = 0;
      break;
    case 2:
      point.x = GetSystemMetrics(SM_CXSCREEN) - 1;
      break;
    default:
      point.y = GetSystemMetrics(SM_CYSCREEN) - 1;
      break;
  }
  return point;
}

// A point of rect (edges included, and a pixel or two beyond them).
POINT InputGenerator::in(const RECT& rect) {
  // right and bottom lie just outside a RECT, hence the -1: 10 to 50 gives 8 to 51. For an empty
  // one, 10 to 10, max keeps the range in order, 8 to 12.
  return clamp(POINT{random_.between(rect.left - 2, std::max(rect.left, rect.right - 1) + 2),
                     random_.between(rect.top - 2, std::max(rect.top, rect.bottom - 1) + 2)});
}

POINT InputGenerator::clamp(POINT point) const {
  point.x = std::clamp<LONG>(point.x, 0, GetSystemMetrics(SM_CXSCREEN) - 1);
  point.y = std::clamp<LONG>(point.y, 0, GetSystemMetrics(SM_CYSCREEN) - 1);
  return point;
}

// Null before attach, while the form is not loaded, and for an unknown or hidden control; callers
// then skip their lines.
HWND InputGenerator::named(const char* name) const {
  if (!form_ || !form_->loaded()) return nullptr;
  forms::Control* control = form_->controls().find(name);
  HWND window = control ? control->hwnd() : nullptr;
  return window && IsWindowVisible(window) ? window : nullptr;
}

void InputGenerator::add(const std::string& line) { planned_.push_back(line); }

void InputGenerator::add_at(const char* command, POINT point) { add(at(command, clamp(point))); }

}  // namespace fuzz
