/*
 * Plays a test's input against the main form as a queue of steps, sent one at a time and pumped in
 * between. The mouse and key helpers build replay commands, play cuts each into steps, and
 * play_steps sends them. When handling a step enters a modal loop, pump does not return, so a
 * thread timer carries on from inside that loop, answering boxes or sending further steps. Both
 * sides meet in the file-wide playing pointer, which is set only during a run, so runs must not
 * nest.
 */
#include "demo_fixture.h"

#include <deque>
#include <set>

#include "demo/app/input_injection.h"
#include "demo/app/replay_player.h"
#include "demo/wiblet/wiblet.h"
#include "support/boot.h"
#include "win32_host.h"

namespace demo_test {
namespace {

std::string text_of(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string class_of(HWND window) {
  char name[128] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

BOOL CALLBACK collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// The steps of the input being played. Some presses start a loop of their
// own (a message box, the close button's tracking); the timer's ticks come
// from such a loop once it waits, and play the next step there, as the
// person's hand goes on while the program waits for it.
struct Playing {
  std::deque<std::vector<INPUT>> steps;
  std::vector<SeenMessageBox> seen;
  // Boxes already dealt with, by handle: a box may still be up at the next tick and must not get a
  // second Enter or a second box_seen call.
  std::set<HWND> answered;
  // Set when the steps are to go into a box rather than the box being answered.
  std::function<void(HWND)> box_seen;
  bool box_left_open = false;
};
Playing* playing = nullptr;

// Takes every visible top-level window that is not of the forms' class for a message box, so any
// other kind shown by a test counts too.
std::vector<HWND> open_message_boxes() {
  std::vector<HWND> top, boxes;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&top));
  for (HWND window : top)
    if (IsWindowVisible(window) && class_of(window) != forms::Form::window_class) boxes.push_back(window);
  return boxes;
}

HWND open_message_box() {
  std::vector<HWND> boxes = open_message_boxes();
  return boxes.empty() ? nullptr : boxes.front();
}

// Reads a message box that is up and answers it with Enter.
bool answer_message_box() {
  // Only the first box found is looked at; if it was answered before, false lets play_tick go on
  // with the steps.
  HWND box = open_message_box();
  if (!box || playing->answered.count(box)) return false;
  playing->answered.insert(box);
  SeenMessageBox seen{text_of(box), {}};
  for (HWND child : descendants(box))
    if (lstrcmpiA(class_of(child).c_str(), "Static") == 0) seen.text += text_of(child);
  playing->seen.push_back(seen);
  std::vector<INPUT> enter;
  demo::append_key(enter, demo::ReplayKey::enter, 0);
  demo::send_inputs(enter);
  return true;
}

void play_next_step() {
  if (playing->steps.empty()) return;
  std::vector<INPUT> step = std::move(playing->steps.front());
  playing->steps.pop_front();
  demo::send_inputs(step);
}

void CALLBACK play_tick(HWND, UINT, UINT_PTR, DWORD) {
  if (playing && !answer_message_box()) play_next_step();
}

void CALLBACK play_into_box_tick(HWND, UINT, UINT_PTR, DWORD) {
  const std::vector<HWND> boxes = open_message_boxes();
  if (!playing || boxes.empty()) return;
  for (HWND box : boxes)
    if (playing->answered.insert(box).second) playing->box_seen(box);
  if (!playing->steps.empty()) {
    play_next_step();
  } else {
    // A box is up and no steps are left, so the last one sent had a tick's interval to close it.
    // With no commands at all this comes at the first tick that sees the box.
    playing->box_left_open = true;
    for (HWND left_open : open_message_boxes()) PostMessageA(left_open, WM_CLOSE, 0, 0);
  }
}

}  // namespace

void pump() { forms::do_events(); }

demo::ReplayCommand command_at(demo::ReplayAction action, POINT point) {
  demo::ReplayCommand command;
  command.action = action;
  command.x = point.x;
  command.y = point.y;
  return command;
}

demo::ReplayCommand key_command(demo::ReplayKey key) {
  demo::ReplayCommand command;
  command.action = demo::ReplayAction::key;
  command.key = key;
  return command;
}

void DemoTest::SetUp() {
  testing_support::boot_headless();
  forms::set_app_title("Brisquel");
  if (registers_outside_control()) wiblet::register_wiblet();
  form_ = std::make_unique<demo::FrmTest>();
  form_->show();
  pump();
}

void DemoTest::TearDown() {
  if (form_ && form_->loaded()) form_->unload();
  form_.reset();
  pump();
}

// Searches the main form first, so a name used on both forms gives the main form's control. Throws
// when neither has it.
forms::Control& DemoTest::control(std::string_view name, int index) const {
  forms::Control* found = form_->controls().find(name, index);
  if (!found) found = form_->frm_test2().loaded() ? form_->frm_test2().controls().find(name, index) : nullptr;
  if (!found) throw std::runtime_error("no control " + std::string(name));
  return *found;
}

HWND DemoTest::window(std::string_view name) const { return control(name).hwnd(); }

std::vector<std::string> DemoTest::log() const {
  auto& list = dynamic_cast<forms::ListBox&>(control("LstEvents"));
  std::vector<std::string> lines;
  for (int i = 0; i < list.list_count(); ++i) {
    std::string line = list.list(i);
    // Cuts at the first separator: in "T : STOP DRAG" it is found at 1, and the text kept starts
    // at 4. A line without one is kept whole.
    size_t separator = line.find(" : ");
    lines.push_back(separator == std::string::npos ? line : line.substr(separator + 3));
  }
  return lines;
}

std::vector<SeenMessageBox> DemoTest::play(const demo::ReplayCommand& command) {
  return play_steps(demo::input_steps(command));
}

std::vector<SeenMessageBox> DemoTest::tap(POINT point) {
  std::vector<INPUT> inputs;
  demo::append_mouse_move(inputs, point.x, point.y);
  demo::append_mouse_button(inputs, true);
  demo::append_mouse_button(inputs, false);
  // One step holds all three inputs, so play_steps sends the release without a pump after the
  // press.
  return play_steps({std::move(inputs)});
}

std::vector<SeenMessageBox> DemoTest::play_steps(std::deque<std::vector<INPUT>> steps) {
  Playing now;
  now.steps = std::move(steps);
  playing = &now;
  // Ticks arrive only while messages are dispatched, by pump or by a modal loop inside it. They
  // take steps from the same queue, so the loop below may find it emptied.
  UINT_PTR timer = SetTimer(nullptr, 0, 10, play_tick);
  while (!now.steps.empty()) {
    play_next_step();
    pump();
  }
  pump();
  KillTimer(nullptr, timer);
  playing = nullptr;
  return now.seen;
}

bool DemoTest::input_closes_message_box(const std::function<void()>& opens_box,
                                        const std::vector<demo::ReplayCommand>& commands,
                                        const std::function<void(HWND box)>& seen) {
  Playing now;
  for (const demo::ReplayCommand& command : commands)
    for (std::vector<INPUT>& step : demo::input_steps(command)) now.steps.push_back(std::move(step));
  now.box_seen = seen;
  playing = &now;
  UINT_PTR timer = SetTimer(nullptr, 0, 10, play_into_box_tick);
  // Blocks until the box is closed, so the steps are played by the timer's ticks alone, and none
  // is sent before a box is up.
  opens_box();
  KillTimer(nullptr, timer);
  playing = nullptr;
  pump();
  return !now.box_left_open;
}

void DemoTest::click(POINT point) { play(command_at(demo::ReplayAction::click, point)); }

std::vector<SeenMessageBox> DemoTest::click_seeing_boxes(POINT point) {
  return play(command_at(demo::ReplayAction::click, point));
}

void DemoTest::dblclick(POINT point) { play(command_at(demo::ReplayAction::dblclick, point)); }

void DemoTest::drag(POINT from, POINT to, int steps) {
  demo::ReplayCommand command = command_at(demo::ReplayAction::drag, from);
  command.x2 = to.x;
  command.y2 = to.y;
  command.steps = steps;
  play(command);
}

std::vector<SeenMessageBox> DemoTest::press(POINT point) {
  play(command_at(demo::ReplayAction::move, point));
  return play(command_at(demo::ReplayAction::down, point));
}

std::vector<SeenMessageBox> DemoTest::release(POINT point) {
  play(command_at(demo::ReplayAction::move, point));
  return play(command_at(demo::ReplayAction::up, point));
}

void DemoTest::type(std::string_view text) {
  demo::ReplayCommand command;
  command.action = demo::ReplayAction::type;
  command.text = std::string(text);
  play(command);
}

void DemoTest::key(demo::ReplayKey key) { play(key_command(key)); }

void DemoTest::drag_and_escape(POINT from, POINT to) {
  press(from);
  play(command_at(demo::ReplayAction::move, to));
  key("escape");
  release(to);
}

void DemoTest::key(std::string_view name) {
  const demo::ReplayScript script = demo::parse_replay("key " + std::string(name));
  // A failed ASSERT leaves this helper but not the calling test; it keeps commands[0] from being
  // read when nothing was parsed.
  ASSERT_EQ(script.commands.size(), 1u) << name;
  play(script.commands[0]);
}

void DemoTest::pause() {
  // Moves the host's clock on instead of sleeping: a double-click time of 500 gives 501, just past
  // the limit.
  Win32HostAdvanceClock(GetDoubleClickTime() + 1);
  pump();
}

RECT screen_rect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

POINT centre(HWND window) {
  RECT r = screen_rect(window);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT offset(POINT point, int dx, int dy) { return {point.x + dx, point.y + dy}; }

POINT client_point(HWND window, int dx, int dy) {
  POINT point{dx, dy};
  ClientToScreen(window, &point);
  return point;
}

RECT client_rect_in_parent(HWND window) {
  RECT r = screen_rect(window);
  // The RECT is passed as two points, top left and bottom right. The result covers the whole
  // window with its frame, in the parent's client pixels.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The caption lies between the frame and the client area; the button sits at
// its right end.
POINT close_button_point(HWND form) {
  RECT outer = screen_rect(form);
  RECT client{};
  GetClientRect(form, &client);
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  // The left border's width stands for the top one's too. With the window at 100, 100 and a client
  // area 300 wide starting at 104, 127, frame is 4 and the point is 394, 115.
  int frame = origin.x - outer.left;
  return {origin.x + client.right - 10, (outer.top + frame + origin.y) / 2};
}

std::vector<HWND> descendants(HWND window) {
  std::vector<HWND> found;
  EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace demo_test
