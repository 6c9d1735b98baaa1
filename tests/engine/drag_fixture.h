// Drags driven as a user would: containers attached with event objects whose
// handler records what the host hears (and may answer or change it), mouse
// moves at screen points, and the inverted tracking rectangle read back from
// the screen.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "container_form.h"
#include "events/cls_events.h"

namespace engine_test {

// One event as the host heard it, with the values it was raised with.
struct HeardEvent {
  std::string name;
  HWND container = nullptr;  // the receiving container for ObjectDrop
  HWND object = nullptr;
  HWND source = nullptr;     // ObjectDrop only
  LONG x = 0, y = 0, width = 0, height = 0, size_mode = 0;
  std::string text;
};

// Records every event; a test answers or changes one through its hook, which
// runs after the event is recorded.
class EventRecorder : public ClsEventsHandler {
 public:
  std::vector<HeardEvent> heard;
  std::vector<std::string> Names() const;
  // The last event of that name; fails the test when there is none.
  HeardEvent Last(const std::string& name) const;
  int Count(const std::string& name) const;
  // The screen at the last BeginDrag (before the tracking rectangle is drawn)
  // and at the last StopDrag (after it is erased, before the drop).
  std::vector<DWORD> screen_at_begin, screen_at_stop;
  bool ScreenRestored() const { return !screen_at_stop.empty() && screen_at_begin == screen_at_stop; }

  std::function<void(BOOL& Cancel)> begin_drag;
  std::function<void(LONG& X, LONG& Y, LONG& Width, LONG& Height, BOOL& Cancel)> stop_drag;
  std::function<void(LONG& X, LONG& Y, LONG& Width, LONG& Height)> drag_move;
  std::function<void(LONG& X, LONG& Y, LONG& Width, LONG& Height, LONG& SizeMode)> drag_resize;
  std::function<void(BOOL& Cancel)> before_edit;
  std::function<void(std::string& WindowText, BOOL& Cancel)> after_edit;
  std::function<void(BOOL& Reject)> object_drop;

  void BeginDrag(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) override;
  void StopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                BOOL& Cancel) override;
  void DragMove(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                LONG& Height) override;
  void DragResize(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                  LONG& SizeMode) override;
  void BeforeEdit(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) override;
  void AfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText,
                 BOOL& Cancel) override;
  void ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject,
                  BOOL& Reject) override;
  void DragCancel(HWND hWndContainer, HWND hWndObject) override;
  void EditCancel(HWND hWndContainer, HWND hWndObject) override;
  void Undo(HWND hWndContainer, HWND hWndObject) override;
  void Redo(HWND hWndContainer, HWND hWndObject) override;

 private:
  HeardEvent& Hear(const char* name, HWND container, HWND object);
  HeardEvent& Hear(const char* name, HWND container, HWND object, LONG X, LONG Y, LONG Width,
                   LONG Height);
};

class DragTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Attaches a picture box of the form with its children, and with the event
  // object of recorder unless that is nullptr.
  void Attach(forms::PictureBox* pic, EventRecorder* recorder,
              std::optional<BOOL> accept = std::nullopt,
              std::optional<BOOL> allow_edit = std::nullopt);

  EventRecorder rec1, rec2;

 private:
  std::vector<std::shared_ptr<ClsEvents>> events_;
};

// The cursor goes to a screen point through the input queue (one
// WM_MOUSEMOVE), then the messages are pumped.
void MoveTo(POINT screen);
void MoveBy(LONG dx, LONG dy);
POINT CursorNow();
POINT Offset(POINT p, LONG dx, LONG dy);

// The left button goes up where the cursor is.
void ReleaseHere();

// A key pressed and released while the modifiers (VK_SHIFT, VK_CONTROL) are
// held down, then the messages are pumped.
void PressKey(WORD key, std::initializer_list<WORD> held = {});

// Two clicks close enough in time and place to make a double-click.
void DoubleClickAt(POINT screen);

// Press at from, move to to (in steps no longer than step pixels), release.
void DragFromTo(POINT from, POINT to, LONG step = 8);

std::vector<DWORD> ScreenNow();
// The rectangle (screen pixels, Right and Bottom exclusive) whose 3-pixel
// outline is inverted on the screen now against before: the tracking
// rectangle. An empty RECT when no pixel is inverted.
RECT InvertedOutline(const std::vector<DWORD>& before);

RECT WindowRectOf(HWND window);
// A child's window rectangle in its parent's client pixels.
RECT PlaceOf(HWND child);
bool SameRect(const RECT& a, const RECT& b);
std::string ShowRect(const RECT& r);

#define EXPECT_RECT_EQ(expected, actual)                                                      \
  EXPECT_TRUE(::engine_test::SameRect(expected, actual))                                     \
      << "expected " << ::engine_test::ShowRect(expected) << ", got " << ::engine_test::ShowRect(actual)

// The selected child's grab box centre, screen pixels.
POINT GrabBoxCentre(HWND container, int box);

}  // namespace engine_test
