// Random input as replay lines, made one command at a time while the program
// runs, aimed at what is on the screen at that moment: mostly controls and
// grab boxes, with quick and slow clicks, double-clicks, drags (to the edges
// of the screen too), keys and typing (more while an editor is open), the
// demo's buttons, and opening and closing the form container sample; Escape
// now and then while the button is held, and a check line between commands.
// A session of recorded steps only leaves out the buttons and the closing that
// change the layout outside the history.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "demo/app/replay_script.h"
#include "random.h"

namespace demo {
class FrmTest;
}

namespace fuzz {

class InputGenerator {
 public:
  // events: how many presses, releases, moves and keys to make in all.
  // Each line is handed to record before it plays.
  InputGenerator(std::uint64_t seed, long events, bool recorded_only, std::function<void(const std::string&)> record);

  void attach(demo::FrmTest& form) { form_ = &form; }
  // The next line, or none once the events are made and the button is up.
  std::optional<std::string> next();
  long events_made() const { return events_made_; }

 private:
  void plan();
  void plan_into_message_box(HWND box);
  void plan_mouse();
  void plan_keys();
  void plan_demo_button();
  void plan_closing();
  POINT aim();
  POINT anywhere();
  POINT at_edge();
  POINT in(const RECT& rect);
  POINT clamp(POINT point) const;
  HWND named(const char* name) const;
  void add(const std::string& line);
  void add_at(const char* command, POINT point);

  Random random_;
  long events_left_;
  bool recorded_only_;
  long events_made_ = 0;
  std::function<void(const std::string&)> record_;
  demo::FrmTest* form_ = nullptr;
  std::deque<std::string> planned_;
  bool button_down_ = false;
  bool closing_planned_ = false;
};

}  // namespace fuzz
