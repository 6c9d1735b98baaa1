// The demo's main form, shown headless, and a person in front of it: every
// press, release, move and key goes in with SendInput at screen coordinates
// and is handled before the next one, as a person's would.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "demo/app/replay_script.h"
#include "demo/forms/frm_test.h"
#include "forms/forms.h"

namespace demo_test {

// Messages waiting for the thread, dispatched.
void pump();

// A replay command at a point of the screen, and one of a key.
demo::ReplayCommand command_at(demo::ReplayAction action, POINT point);
demo::ReplayCommand key_command(demo::ReplayKey key);

// A message box seen while it was up.
struct SeenMessageBox {
  std::string caption;
  std::string text;
};

class DemoTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fixture that shows what happens where the outside control is not
  // installed overrides this.
  virtual bool registers_outside_control() const { return true; }

  demo::FrmTest& form() { return *form_; }
  forms::Control& control(std::string_view name, int index = -1) const;
  HWND window(std::string_view name) const;
  // The log's lines, newest first, without the time of day in front.
  std::vector<std::string> log() const;

  // Input, each step handled before the next.
  void click(POINT point);
  void dblclick(POINT point);
  void drag(POINT from, POINT to, int steps = 8);
  // A press or a release of the left button at point, the mouse moved there first.
  std::vector<SeenMessageBox> press(POINT point);
  std::vector<SeenMessageBox> release(POINT point);
  // Presses at from, moves to to, presses Escape, then releases.
  void drag_and_escape(POINT from, POINT to);
  void type(std::string_view text);
  void key(demo::ReplayKey key);
  // A key named as a replay names it, modifiers included: "ctrl+z", "F2".
  void key(std::string_view name);
  // Lets the double-click time pass, so that the next press is a click of its own.
  void pause();
  // Plays the command; every message box it opens is read and closed with
  // Enter, as a person would, and returned.
  std::vector<SeenMessageBox> play(const demo::ReplayCommand& command);
  std::vector<SeenMessageBox> click_seeing_boxes(POINT point);
  // A press and its release at point in one go, as a tap or a tool's click
  // gives them: both are queued before anything handles the press.
  std::vector<SeenMessageBox> tap(POINT point);
  // Sends each step's inputs in one go, handling them before the next step.
  std::vector<SeenMessageBox> play_steps(std::deque<std::vector<INPUT>> steps);
  // Runs code that opens a message box and plays the commands into it, as a
  // person goes on while the box waits; seen is called once with the box when
  // it is up. True when the input closed it; a box the input left open is
  // closed through its close button's message, so that nothing hangs.
  bool input_closes_message_box(const std::function<void()>& opens_box,
                                const std::vector<demo::ReplayCommand>& commands,
                                const std::function<void(HWND box)>& seen);

  std::unique_ptr<demo::FrmTest> form_;
};

RECT screen_rect(HWND window);
POINT centre(HWND window);
POINT offset(POINT point, int dx, int dy);
// A point of the screen inside the window's client area, dx and dy from its
// top left.
POINT client_point(HWND window, int dx, int dy);
RECT client_rect_in_parent(HWND window);
// A point on the close button in the caption of a form.
POINT close_button_point(HWND form);
// Every window below window, depth first.
std::vector<HWND> descendants(HWND window);

// The demo with the form container sample opened by its button.
class SampleOpenTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    click(centre(window("Command4")));
    pause();
  }
  demo::FrmTest2& sample() { return form().frm_test2(); }
};

}  // namespace demo_test
