// The event source: answers start false, handles reach the handler as copies,
// rectangles, size mode and text by reference, and the object outlives a
// handler that drops the host's last reference.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/cls_events.h"

namespace {

// The numbers name no windows: the tests only compare the handles, and three different values show
// up a swapped argument.
HWND Handle(LONG_PTR value) { return reinterpret_cast<HWND>(value); }

const HWND kSource = Handle(0x30);
const HWND kContainer = Handle(0x10);
const HWND kObject = Handle(0x20);

// Records what it was given, then answers with `answer` and rewrites every
// parameter it receives (the handles only in its own copies).
struct RewritingHandler : ClsEventsHandler {
  BOOL answer = 0;
  HWND seen_container = nullptr;
  HWND seen_object = nullptr;
  HWND seen_source = nullptr;
  // 99 is no answer a test gives, so a 0 found here must have come from the event source.
  BOOL seen_answer = 99;
  int calls = 0;

  // The handles are references to the override's own parameters; clearing them is a check that the
  // caller's stay as they were. reply is null for events without an answer.
  void Record(HWND& container, HWND& object, BOOL* reply) {
    ++calls;
    seen_container = container;
    seen_object = object;
    container = object = nullptr;
    if (reply) {
      // Read before it is overwritten, since the starting value is what the tests check.
      seen_answer = *reply;
      *reply = answer;
    }
  }
  // X and Y are added to, so a result shows that the caller's value came in; the sizes are fixed,
  // one of them negative, to show that they go back unchecked. For example (100, 200, 30, 40)
  // becomes (110, 220, 50, -7).
  static void Rewrite(LONG& X, LONG& Y, LONG& Width, LONG& Height) {
    X += 10;
    Y += 20;
    Width = 50;
    Height = -7;
  }

  void BeginDrag(HWND c, HWND o, BOOL& Cancel) override { Record(c, o, &Cancel); }
  void StopDrag(HWND c, HWND o, LONG& X, LONG& Y, LONG& W, LONG& H, BOOL& Cancel) override {
    Record(c, o, &Cancel);
    Rewrite(X, Y, W, H);
  }
  void DragMove(HWND c, HWND o, LONG& X, LONG& Y, LONG& W, LONG& H) override {
    Record(c, o, nullptr);
    Rewrite(X, Y, W, H);
  }
  void DragResize(HWND c, HWND o, LONG& X, LONG& Y, LONG& W, LONG& H, LONG& SizeMode) override {
    Record(c, o, nullptr);
    Rewrite(X, Y, W, H);
    SizeMode = 3;
  }
  void BeforeEdit(HWND c, HWND o, BOOL& Cancel) override { Record(c, o, &Cancel); }
  void AfterEdit(HWND c, HWND o, std::string& WindowText, BOOL& Cancel) override {
    Record(c, o, &Cancel);
    WindowText = "changed by host";
  }
  void ObjectDrop(HWND s, HWND c, HWND o, BOOL& Reject) override {
    seen_source = s;
    s = nullptr;
    Record(c, o, &Reject);
  }
  void DragCancel(HWND c, HWND o) override { Notified("DragCancel", c, o); }
  void EditCancel(HWND c, HWND o) override { Notified("EditCancel", c, o); }
  void Undo(HWND c, HWND o) override { Notified("Undo", c, o); }
  void Redo(HWND c, HWND o) override { Notified("Redo", c, o); }

  std::string last_notice;
  // Leaves the event's name, then goes through Record so that a notice also counts as a call.
  void Notified(const char* name, HWND& c, HWND& o) {
    last_notice = name;
    Record(c, o, nullptr);
  }
};

class ClsEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { events->Connect(&handler); }

  void ExpectHandlesSeen() const {
    EXPECT_EQ(handler.seen_container, kContainer);
    EXPECT_EQ(handler.seen_object, kObject);
  }

  std::shared_ptr<ClsEvents> events = std::make_shared<ClsEvents>();
  RewritingHandler handler;
};

// The four events with an answer, asked with the answer the handler gives.
BOOL Ask(ClsEvents& events, int which) {
  LONG x = 0, y = 0, w = 0, h = 0;
  std::string text;
  switch (which) {
    case 0: return events.EventBeginDrag(kContainer, kObject);
    case 1: return events.EventStopDrag(kContainer, kObject, x, y, w, h);
    case 2: return events.EventBeforeEdit(kContainer, kObject);
    case 3: return events.EventAfterEdit(kContainer, kObject, text);
    default: return events.ObjectDrop(kSource, kContainer, kObject);
  }
}

TEST_F(ClsEventsTest, AnswersStartFalseAndCarryTheHandlersValue) {
  for (int which = 0; which < 5; ++which) {
    for (BOOL answer : {0, -1, 1}) {
      handler.answer = answer;
      // Put back before each call, or the 0 left by the call before would pass for a fresh one.
      handler.seen_answer = 99;
      // -1 and 1 must come back as they are, not turned into one form of true.
      EXPECT_EQ(Ask(*events, which), answer) << "event " << which;
      EXPECT_EQ(handler.seen_answer, 0) << "event " << which;
      ExpectHandlesSeen();
    }
  }
  // Only ObjectDrop, the last event of the loop, sets this.
  EXPECT_EQ(handler.seen_source, kSource);
}

TEST_F(ClsEventsTest, StopDragRectangleComesBackByReference) {
  LONG x = 100, y = 200, w = 30, h = 40;
  EXPECT_EQ(events->EventStopDrag(kContainer, kObject, x, y, w, h), 0);
  EXPECT_EQ(x, 110);
  EXPECT_EQ(y, 220);
  EXPECT_EQ(w, 50);
  EXPECT_EQ(h, -7);
  ExpectHandlesSeen();
}

TEST_F(ClsEventsTest, DragMoveAndResizeWriteTheEnginesVariables) {
  LONG x = 1, y = 2, w = 3, h = 4, mode = 8;
  events->EventDragMove(kContainer, kObject, x, y, w, h);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 22);
  // This call gets what the move left behind: x goes 1, 11, 21, while w is simply set to 50 again
  // and mode goes from 8 to 3.
  events->EventDragResize(kContainer, kObject, x, y, w, h, mode);
  EXPECT_EQ(x, 21);
  EXPECT_EQ(w, 50);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(handler.calls, 2);
  ExpectHandlesSeen();
}

TEST_F(ClsEventsTest, AfterEditTextComesBackByReference) {
  std::string text = "typed";
  EXPECT_EQ(events->EventAfterEdit(kContainer, kObject, text), 0);
  EXPECT_EQ(text, "changed by host");
}

TEST_F(ClsEventsTest, NoticesWithoutAnswersReachTheirOwnHandler) {
  const struct {
    void (ClsEvents::*raise)(HWND, HWND);
    const char* name;
  } notices[] = {{&ClsEvents::EventDragCancel, "DragCancel"},
                 {&ClsEvents::EventEditCancel, "EditCancel"},
                 {&ClsEvents::EventUndo, "Undo"},
                 {&ClsEvents::EventRedo, "Redo"}};
  for (const auto& notice : notices) {
    ((*events).*notice.raise)(kContainer, kObject);
    EXPECT_EQ(handler.last_notice, notice.name);
    ExpectHandlesSeen();
  }
  EXPECT_EQ(handler.calls, 4);
}

TEST(ClsEventsNoHandler, RaisesNothingAndAnswersFalse) {
  ClsEvents events;
  LONG x = 5, y = 6, w = 7, h = 8, mode = 2;
  std::string text = "kept";
  EXPECT_EQ(events.EventBeginDrag(kContainer, kObject), 0);
  EXPECT_EQ(events.EventStopDrag(kContainer, kObject, x, y, w, h), 0);
  events.EventDragMove(kContainer, kObject, x, y, w, h);
  events.EventDragResize(kContainer, kObject, x, y, w, h, mode);
  EXPECT_EQ(events.EventBeforeEdit(kContainer, kObject), 0);
  EXPECT_EQ(events.EventAfterEdit(kContainer, kObject, text), 0);
  EXPECT_EQ(events.ObjectDrop(kSource, kContainer, kObject), 0);
  events.EventDragCancel(kContainer, kObject);
  events.EventEditCancel(kContainer, kObject);
  events.EventUndo(kContainer, kObject);
  events.EventRedo(kContainer, kObject);
  EXPECT_EQ(x + y + w + h + mode, 28);
  EXPECT_EQ(text, "kept");
}

TEST_F(ClsEventsTest, DisconnectingStopsTheEvents) {
  events->Connect(nullptr);
  // If the handler were still connected, -1 would come back instead of 0.
  handler.answer = -1;
  EXPECT_EQ(events->EventBeginDrag(kContainer, kObject), 0);
  EXPECT_EQ(handler.calls, 0);
}

// A handler that lets go of the host's only reference mid-event: the object
// stays alive until the raising method has returned its answer.
struct DroppingHandler : ClsEventsHandler {
  std::shared_ptr<ClsEvents>* host_reference = nullptr;
  std::weak_ptr<ClsEvents> watch;
  bool alive_after_drop = false;
  void BeginDrag(HWND, HWND, BOOL& Cancel) override {
    host_reference->reset();
    // Asked after the reset, so the object can only be alive through a reference held by the
    // raising method. Cancel is written after that too, and must still reach the caller.
    alive_after_drop = !watch.expired();
    Cancel = -1;
  }
};

TEST(ClsEventsLifetime, SurvivesTheHandlerDroppingTheLastReference) {
  auto events = std::make_shared<ClsEvents>();
  DroppingHandler handler;
  handler.host_reference = &events;
  handler.watch = events;
  events->Connect(&handler);
  // A plain pointer adds no reference, so the handler's reset drops the only one outside the call.
  // Once the call returns the object is gone and raw must not be used again.
  ClsEvents* raw = events.get();
  EXPECT_EQ(raw->EventBeginDrag(kContainer, kObject), -1);
  EXPECT_TRUE(handler.alive_after_drop);
  EXPECT_TRUE(handler.watch.expired());
}

}  // namespace
