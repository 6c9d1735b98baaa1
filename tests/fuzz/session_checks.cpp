/*
 * Compares what a replayed command did with what was noted just before it played. before_command
 * tests where a press will land and sets a watch for an Escape during a drag or for a click on a
 * draggable control; after_command judges the watches, so the two calls must surround each
 * command. A watch gives no verdict when the host acted, a message box came up or the window went
 * away. The undo and redo checks run only while idle, and their findings go, like the others, into
 * the shared failure list.
 */
#include "session_checks.h"

#include <demo/forms/frm_test.h>
#include <engine/attaching/container_list.h>
#include <engine/editor/editor.h>
#include <engine/engine.h>
#include <engine/engine_state.h>
#include <engine/history/history.h>
#include <engine/selection/grab_boxes.h>
#include <forms/app.h>
#include <winapi/window_strings.h>

#include "host_actions.h"
#include "screen_targets.h"
#include "window_lists.h"

namespace fuzz {

namespace {

// A visible top-level window that is not a form; only the top level is looked at.
bool message_box_up() {
  for (HWND window : top_level_windows()) {
    if (IsWindowVisible(window) && m_API::GetWindowClassName(window) != forms::Form::window_class) return true;
  }
  return false;
}

// Nothing holds the layout: no drag, capture, held button, editor, message box or undo.
bool idle() {
  return !m_Tolvane::State().Dragging && !GetCapture() && GetKeyState(VK_LBUTTON) >= 0 && !m_Tolvane::OpenEditor() &&
         !m_Tolvane::History().applying && !message_box_up();
}

bool contains(HWND window, POINT point) {
  const RECT rect = screen_rect(window);
  return PtInRect(&rect, point) != 0;
}

bool in_client_area(HWND window, POINT point) {
  RECT client{};
  GetClientRect(window, &client);
  ScreenToClient(window, &point);
  return PtInRect(&client, point) != 0;
}

// The window drawn on top at a point of the screen: the first visible
// top-level window there, then down through the first visible child under
// the point of each client area it lies in.
HWND seen_at(POINT point) {
  HWND seen = nullptr;
  for (HWND window : top_level_windows()) {
    if (IsWindowVisible(window) && contains(window, point)) {
      seen = window;
      break;
    }
  }
  while (seen && in_client_area(seen, point)) {
    HWND below = nullptr;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one beneath it, so the first hit is the
    // one drawn over its siblings.
    for (HWND child = GetWindow(seen, GW_CHILD); child && !below; child = GetWindow(child, GW_HWNDNEXT)) {
      if (IsWindowVisible(child) && contains(child, point)) below = child;
    }
    if (!below) break;
    seen = below;
  }
  return seen;
}

std::string describe(HWND window) {
  for (forms::Form* form : forms::loaded_forms()) {
    if (form->hwnd() == window) return form->name();
    for (const auto& control : form->controls()) {
      if (control->hwnd() == window) return control->name();
    }
  }
  return m_API::GetWindowClassName(window) + " " + std::to_string(reinterpret_cast<std::uintptr_t>(window));
}

std::string point_text(POINT point) { return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")"; }

std::optional<POINT> press_point(const demo::ReplayCommand& command) {
  switch (command.action) {
    case demo::ReplayAction::click:
    case demo::ReplayAction::dblclick:
    case demo::ReplayAction::drag:
      return POINT{command.x, command.y};
    // A down line presses wherever the cursor is, so this holds only if asked before the command
    // plays.
    case demo::ReplayAction::down: {
      POINT cursor{};
      GetCursorPos(&cursor);
      return cursor;
    }
    default:
      return std::nullopt;
  }
}

// Only direct children count, since boxes deeper down belong to a nested container.
bool grab_boxes_shown(HWND container) {
  for (HWND child : windows_below(container)) {
    if (GetParent(child) == container && IsWindowVisible(child) &&
        m_API::GetWindowClassName(child) == m_Tolvane::GrabBoxClassName)
      return true;
  }
  return false;
}

bool attached(HWND window) { return m_Tolvane::ListHasContainer(window); }

HWND selected_in(HWND container) { return static_cast<HWND>(GetPropA(container, "SelectedHwnd")); }

}  // namespace

// start_ is read here, so the object must be made while the forms stand in the arrangement that
// undo_everything later expects. form, host and failures are kept by reference and must outlive
// it.
SessionChecks::SessionChecks(demo::FrmTest& form, HostActions& host, bool recorded_only, Failures& failures)
    : form_(form), host_(host), recorded_only_(recorded_only), failures_(failures), start_(take_snapshot(form)) {}

SessionChecks::Watched SessionChecks::watch(HWND container, HWND child) const {
  return Watched{container, child, screen_rect(child), host_.actions()};
}

// Once one of these holds, a moved or deselected control may be the host's doing, so the checks
// give no verdict.
bool SessionChecks::host_acted_since(const Watched& watched) const {
  return host_.actions() != watched.host_actions || message_box_up() || !IsWindow(watched.child) ||
         !attached(watched.container);
}

// A cancelled drag is watched on until the button is up: the moves and the
// release that follow the Escape must not take the selection away either.
void SessionChecks::after_command() {
  if (escape_) check_escape(*escape_);
  if (click_) check_click(*click_);
  // The check above runs first, so the command that releases the button is still judged.
  if (GetKeyState(VK_LBUTTON) >= 0) escape_.reset();
  click_.reset();
}

void SessionChecks::before_command(const demo::ReplayCommand& command) {
  using demo::ReplayAction;
  const ReplayAction action = command.action;
  // Other commands may rightly change the selection, so the watch on an earlier Escape ends before
  // they play.
  if (action != ReplayAction::move && action != ReplayAction::wait && action != ReplayAction::up) escape_.reset();
  if (const std::optional<POINT> point = press_point(command)) check_press(*point);
  const m_Tolvane::EngineState& engine = m_Tolvane::State();
  const bool plain_escape = command.action == demo::ReplayAction::key && command.key == demo::ReplayKey::escape &&
                            !command.held.ctrl && !command.held.shift && !command.held.alt;
  if (plain_escape && engine.Dragging && IsWindow(engine.CurObject) && !message_box_up())
    escape_ = watch(engine.CurContainer, engine.CurObject);

  if (command.action != demo::ReplayAction::click || !idle()) return;
  const POINT point{command.x, command.y};
  const HWND seen = seen_at(point);
  // The press reaches the container, or a child of it that passes it on.
  HWND container = WindowFromPoint(point);
  // A draggable child that is no container itself hands over to its parent; a nested attached
  // container keeps the click.
  if (container && GetPropA(container, "DragEnabled") && !attached(container)) container = GetParent(container);
  if (!seen || seen == container || !IsChild(container, seen) || !attached(container) ||
      !GetPropA(container, "DragEnabled"))
    return;
  // Climbs from the window seen to the container's direct child: for a box inside a panel inside
  // the container, the panel is watched. IsChild above guarantees that the climb ends.
  HWND child = seen;
  while (GetParent(child) != container) child = GetParent(child);
  if (m_Tolvane::IsEngineWindow(child)) return;
  click_ = watch(container, child);
}

void SessionChecks::check_press(POINT point) {
  // A captured mouse sends the press to the capturing window wherever the point lies.
  if (GetCapture() || message_box_up()) return;
  const HWND seen = seen_at(point);
  const HWND pressed = WindowFromPoint(point);
  // An ancestor may receive the press too, as WindowFromPoint passes over disabled children and
  // static texts.
  if (!seen || pressed == seen || IsChild(pressed, seen)) return;
  failures_.push_back("press: at " + point_text(point) + " the user sees " + describe(seen) +
                      " on top, the press goes to " + describe(pressed));
}

void SessionChecks::check_escape(const Watched& watched) {
  if (host_acted_since(watched)) return;
  const std::string name = "escape: " + describe(watched.child);
  if (m_Tolvane::State().Dragging) failures_.push_back(name + ": the drag still runs");
  const RECT place = screen_rect(watched.child);
  if (!EqualRect(&place, &watched.place)) failures_.push_back(name + " moved");
  if (selected_in(watched.container) != watched.child)
    failures_.push_back(name + " is not selected after the drag was cancelled");
  else if (!grab_boxes_shown(watched.container))
    failures_.push_back(name + " is selected without its grab boxes");
}

void SessionChecks::check_click(const Watched& watched) {
  if (host_acted_since(watched)) return;
  const HWND selected = selected_in(watched.container);
  if (selected != watched.child) {
    failures_.push_back("click: a click on " + describe(watched.child) + " leaves " +
                        (selected ? describe(selected) : std::string("nothing")) + " selected");
  }
}

void SessionChecks::undo_then_redo() {
  if (!idle()) return;
  host_.set_quiet(true);
  const LayoutSnapshot before = take_snapshot(form_);
  // Stops at the first undo that finds nothing, or at the limit. With three undone, a refusal at
  // redone 1 reads as redo 2 of 3.
  size_t undone = 0;
  while (undone < m_Tolvane::HistoryLimit && m_Tolvane::Undo()) ++undone;
  for (size_t redone = 0; redone < undone; ++redone) {
    if (!m_Tolvane::Redo()) {
      failures_.push_back("undo-redo: redo " + std::to_string(redone + 1) + " of " + std::to_string(undone) +
                          " was refused");
      // Leaves only the loop, so the comparison still runs and quiet is switched off again.
      break;
    }
  }
  compare_snapshots("undo-redo", before, take_snapshot(form_), {}, failures_);
  host_.set_quiet(false);
}

void SessionChecks::undo_everything() {
  if (!recorded_only_ || !idle()) return;
  host_.set_quiet(true);
  // A count that reaches the limit cannot tell a history that just fits from one that lost steps,
  // so the comparison with start_ is skipped then.
  size_t undone = 0;
  while (undone < m_Tolvane::HistoryLimit && m_Tolvane::Undo()) ++undone;
  // Beyond the limit the oldest steps are gone for good.
  if (undone < m_Tolvane::HistoryLimit)
    compare_snapshots("undo-all", start_, take_snapshot(form_), {.rank = false, .text_of_edits = false}, failures_);
  host_.set_quiet(false);
}

// The last command is settled first. The undo and redo round then puts the history back where it
// was, ready for the full undo; that one stays undone, so it has to come last.
void SessionChecks::at_end() {
  after_command();
  undo_then_redo();
  undo_everything();
}

}  // namespace fuzz
