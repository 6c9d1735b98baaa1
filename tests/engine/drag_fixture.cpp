/*
 * Sends mouse and keyboard input at screen points, records the events an attached container
 * raises, and reads back the resulting pixels and rectangles. Attach ties an EventRecorder to a
 * container; from then on each event goes through Hear into heard and only then to the test's
 * hook, if one is set, so the record holds the values as raised and not as the hook changed them.
 * The input helpers pump the message queue before they return, so a test can check the effects
 * straight away. A copy from ScreenNow, taken before a drag, is what InvertedOutline compares with
 * the live screen.
 */
#include "drag_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/engine.h"
#include "engine_probe.h"
#include "support/input.h"
#include "win32_host.h"
#include "winapi/geometry.h"

namespace engine_test {

std::vector<std::string> EventRecorder::Names() const {
  std::vector<std::string> names;
  for (const HeardEvent& e : heard) names.push_back(e.name);
  return names;
}

// Searches from the newest event back. A miss is a non-fatal failure: the test runs on with a
// default event whose handles are null and whose numbers are zero.
HeardEvent EventRecorder::Last(const std::string& name) const {
  for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
    if (it->name == name) return *it;
  }
  ADD_FAILURE() << "no " << name << " was raised";
  return {};
}

int EventRecorder::Count(const std::string& name) const {
  return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                        [&](const HeardEvent& e) { return e.name == name; }));
}

// The reference points into heard and holds only until the next event is added, so callers fill in
// further fields at once, before a hook runs that might raise another event.
HeardEvent& EventRecorder::Hear(const char* name, HWND container, HWND object) {
  HeardEvent event;
  event.name = name;
  event.container = container;
  event.object = object;
  heard.push_back(event);
  return heard.back();
}

void EventRecorder::DragCancel(HWND hWndContainer, HWND hWndObject) { Hear("DragCancel", hWndContainer, hWndObject); }

void EventRecorder::EditCancel(HWND hWndContainer, HWND hWndObject) { Hear("EditCancel", hWndContainer, hWndObject); }

void EventRecorder::Undo(HWND hWndContainer, HWND hWndObject) { Hear("Undo", hWndContainer, hWndObject); }

void EventRecorder::Redo(HWND hWndContainer, HWND hWndObject) { Hear("Redo", hWndContainer, hWndObject); }

HeardEvent& EventRecorder::Hear(const char* name, HWND container, HWND object, LONG X, LONG Y,
                                LONG Width, LONG Height) {
  HeardEvent& event = Hear(name, container, object);
  event.x = X;
  event.y = Y;
  event.width = Width;
  event.height = Height;
  return event;
}

void EventRecorder::BeginDrag(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) {
  Hear("BeginDrag", hWndContainer, hWndObject);
  // Taken before the hook runs, so that nothing the hook draws or moves gets into the picture
  // ScreenRestored compares.
  screen_at_begin = ScreenNow();
  if (begin_drag) begin_drag(Cancel);
}

void EventRecorder::StopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                             LONG& Height, BOOL& Cancel) {
  Hear("StopDrag", hWndContainer, hWndObject, X, Y, Width, Height);
  screen_at_stop = ScreenNow();
  if (stop_drag) stop_drag(X, Y, Width, Height, Cancel);
}

void EventRecorder::DragMove(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                             LONG& Height) {
  Hear("DragMove", hWndContainer, hWndObject, X, Y, Width, Height);
  if (drag_move) drag_move(X, Y, Width, Height);
}

void EventRecorder::DragResize(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                               LONG& Height, LONG& SizeMode) {
  Hear("DragResize", hWndContainer, hWndObject, X, Y, Width, Height).size_mode = SizeMode;
  if (drag_resize) drag_resize(X, Y, Width, Height, SizeMode);
}

void EventRecorder::BeforeEdit(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) {
  Hear("BeforeEdit", hWndContainer, hWndObject);
  if (before_edit) before_edit(Cancel);
}

void EventRecorder::AfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText,
                              BOOL& Cancel) {
  Hear("AfterEdit", hWndContainer, hWndObject).text = WindowText;
  if (after_edit) after_edit(WindowText, Cancel);
}

void EventRecorder::ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject,
                               BOOL& Reject) {
  Hear("ObjectDrop", hWndContainer, hWndObject).source = hWndContainerSource;
  if (object_drop) object_drop(Reject);
}

void DragTest::SetUp() {
  EngineTest::SetUp();
  MoveTo(POINT{900, 700});  // away from every window
}

void DragTest::TearDown() {
  // Detaching comes first, while the recorders and event objects still exist: as members of the
  // fixture they are destroyed only after TearDown has returned.
  m_Tolvane::DetachAllContainers();
  EngineTest::TearDown();
}

void DragTest::Attach(forms::PictureBox* pic, EventRecorder* recorder, std::optional<BOOL> accept,
                      std::optional<BOOL> allow_edit) {
  std::shared_ptr<ClsEvents> events;
  if (recorder) {
    events = std::make_shared<ClsEvents>();
    events->Connect(recorder);
    // Keeps a share of the event object for the whole test. events_ is declared after rec1 and
    // rec2, so it is destroyed before them.
    events_.push_back(events);
  }
  // Success is exactly -1, not just any non-zero value. A failed ASSERT_EQ returns from Attach
  // alone, so the calling test carries on.
  ASSERT_EQ(m_Tolvane::AttachContainer(pic, -1, accept, allow_edit, events), -1);
}

void MoveTo(POINT screen) {
  testing_support::move_to(screen.x, screen.y);
  Pump();
}

POINT CursorNow() {
  POINT p{};
  GetCursorPos(&p);
  return p;
}

POINT Offset(POINT p, LONG dx, LONG dy) { return POINT{p.x + dx, p.y + dy}; }

void MoveBy(LONG dx, LONG dy) { MoveTo(Offset(CursorNow(), dx, dy)); }

void ReleaseHere() {
  const POINT at = CursorNow();
  testing_support::release(at.x, at.y);
  Pump();
}

void PressKey(WORD key, std::initializer_list<WORD> held) {
  // Modifiers go down in the order given and come up in reverse: {VK_CONTROL, VK_SHIFT} gives Ctrl
  // down, Shift down, the key, Shift up, Ctrl up.
  for (const WORD modifier : held) testing_support::key_down(modifier);
  testing_support::key_press(key);
  for (auto it = std::rbegin(held); it != std::rend(held); ++it) testing_support::key_up(*it);
  Pump();
}

void DoubleClickAt(POINT screen) {
  Win32HostAdvanceClock(1000);  // no earlier click takes part
  // Each press and release is handled before the next comes, as from a
  // person.
  for (int i = 0; i < 2; ++i) {
    testing_support::press(screen.x, screen.y);
    Pump();
    testing_support::release(screen.x, screen.y);
    Pump();
  }
}

void DragFromTo(POINT from, POINT to, LONG step) {
  MoveTo(from);
  PressAt(from);
  // The longer axis sets the number of moves, which is rounded up. From (0, 0) to (20, -6) with
  // step 8 the distance is 20 and (20 + 7) / 8 gives 3 moves: (6, -2), (13, -4), (20, -6). A drag
  // of no distance still makes one move. step must be above zero.
  const LONG distance = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  const LONG steps = std::max<LONG>(1, (distance + step - 1) / step);
  for (LONG i = 1; i <= steps; ++i) {
    // Multiplying before dividing makes the last move land exactly on the target, whatever the
    // earlier ones lost to truncation.
    MoveTo(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
  }
  ReleaseHere();
}

std::vector<DWORD> ScreenNow() {
  int width = 0, height = 0;
  const DWORD* pixels = Win32HostScreenPixels(&width, &height);
  return std::vector<DWORD>(pixels, pixels + static_cast<size_t>(width) * height);
}

RECT InvertedOutline(const std::vector<DWORD>& before) {
  int width = 0, height = 0;
  const DWORD* now = Win32HostScreenPixels(&width, &height);
  // The bounds start inside out, so the first matching pixel sets all four, and max_x stays at -1
  // when there is none.
  LONG min_x = width, min_y = height, max_x = -1, max_y = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      // The top byte is masked off, leaving only the colour. No colour equals its own complement,
      // so an unchanged pixel never matches. before must come from a screen of the same size, as
      // it is read with the same index.
      if ((now[i] & 0xFFFFFF) != (~before[i] & 0xFFFFFF)) continue;
      min_x = std::min<LONG>(min_x, x);
      min_y = std::min<LONG>(min_y, y);
      max_x = std::max<LONG>(max_x, x);
      max_y = std::max<LONG>(max_y, y);
    }
  }
  if (max_x < 0) return RECT{};
  // A 3-pixel pen is centred on the lines: its band reaches one pixel before
  // Left and Top and up to Right and Bottom themselves.
  return RECT{min_x + 1, min_y + 1, max_x, max_y};
}

RECT WindowRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

RECT PlaceOf(HWND child) {
  RECT r = WindowRectOf(child);
  m_API::ScreenRectToClient(GetParent(child), r);
  return r;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string ShowRect(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

POINT GrabBoxCentre(HWND container, int box) {
  const RECT r = WindowRectOf(GrabBoxOf(container, box));
  // Three pixels in from the corner is the exact middle of a box 7 pixels square. A hidden box
  // still has a window rectangle, so this works for one too.
  return POINT{r.left + 3, r.top + 3};
}

}  // namespace engine_test
