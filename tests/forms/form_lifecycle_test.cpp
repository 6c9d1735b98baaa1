// Load, QueryUnload, Unload, closing and the message loop.
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "win32_host.h"

namespace forms_test {
namespace {

// Records the form's events as text, so a test can compare their order in one go. A test calls
// log_events before show() to catch Load, and sets the two cancel values to choose how the
// handlers answer.
class FormLifecycle : public FormsTest {
 protected:
  // Connects handlers that log the form's events.
  void log_events(TestForm& f) {
    f.on_load = [this] { log.push_back("Load"); };
    f.on_query_unload = [this](int& cancel, int mode) {
      log.push_back("QueryUnload " + std::to_string(mode));
      // The value is read when the event is raised, so a test can refuse one unload and allow the
      // next without new handlers.
      cancel = cancel_query;
    };
    f.on_unload = [this](int& cancel) {
      log.push_back("Unload");
      cancel = cancel_unload;
    };
  }

  std::vector<std::string> log;
  int cancel_query = 0;
  int cancel_unload = 0;
};

TEST_F(FormLifecycle, ShowLoadsOnceAndPlacesTheClientArea) {
  TestForm& f = make_form([](TestForm& t) { t.add<forms::CommandButton>("Button", t, {.caption = "B"}); });
  log_events(f);
  f.show();
  // Showing a form that is already loaded must not raise Load again.
  f.show();
  EXPECT_EQ(log, std::vector<std::string>{"Load"});
  ASSERT_TRUE(f.loaded());
  EXPECT_TRUE(IsWindowVisible(f.hwnd()));
  RECT client;
  GetClientRect(f.hwnd(), &client);
  // The size in twips describes the client area, not the outer window: 6000 / 15 = 400 pixels.
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_EQ(screen_point(f.hwnd(), 0, 0).x, kClientOrigin.x);
  EXPECT_EQ(screen_point(f.hwnd(), 0, 0).y, kClientOrigin.y);
  EXPECT_EQ(f.left(), 1500);
  EXPECT_EQ(f.width(), 6000);
  const LONG style = GetWindowLongA(f.hwnd(), GWL_STYLE);
  // The masked value is compared with the whole set, so all three styles must be present; a plain
  // truth test would pass with one of them.
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN), WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
  EXPECT_EQ(f.controls().count(), 1);
}

TEST_F(FormLifecycle, DefaultStartUpPlaceComesFromTheWindowManager) {
  TestForm f(forms::FormSettings{.caption = "Default", .width = 3000, .height = 1500});
  f.show();
  RECT client;
  GetClientRect(f.hwnd(), &client);
  // The place is left to the system, so just the size is checked: 3000 / 15 = 200 and 1500 / 15 =
  // 100.
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 100);
  f.unload();
}

TEST_F(FormLifecycle, UnloadRaisesQueryUnloadThenUnloadThenDestroysTheWindow) {
  TestForm& f = make_form([](TestForm& t) { t.add<forms::CommandButton>("Button", t, {.caption = "B"}); });
  log_events(f);
  f.show();
  // Both handles are saved first, because after the unload the form has no controls left to ask.
  HWND window = f.hwnd();
  HWND button = f.controls()[0].hwnd();
  EXPECT_TRUE(f.unload());
  // Mode 1 means the unload was asked for by code; closing from the window gives 0.
  EXPECT_EQ(log, (std::vector<std::string>{"Load", "QueryUnload 1", "Unload"}));
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindow(button));
  EXPECT_EQ(f.controls().count(), 0);
  // A second unload does nothing.
  EXPECT_TRUE(f.unload());
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(FormLifecycle, CancelInQueryUnloadOrUnloadKeepsTheFormOpen) {
  TestForm& f = make_form();
  log_events(f);
  f.show();
  // A refusal in QueryUnload ends the attempt there, so Unload isn't raised and the log stops at
  // two entries.
  cancel_query = 1;
  EXPECT_FALSE(f.unload());
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(log, (std::vector<std::string>{"Load", "QueryUnload 1"}));
  cancel_query = 0;
  // Any nonzero value cancels, so -1 works as well as 1. This time QueryUnload agrees and Unload
  // refuses.
  cancel_unload = -1;
  EXPECT_FALSE(f.unload());
  EXPECT_TRUE(f.loaded());
  cancel_unload = 0;
  EXPECT_TRUE(f.unload());
  EXPECT_FALSE(f.loaded());
}

TEST_F(FormLifecycle, TheCloseButtonRunsQueryUnloadWithTheControlMenuMode) {
  TestForm& f = make_form();
  log_events(f);
  f.show();
  cancel_query = 1;
  SendMessageA(f.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(f.loaded());
  cancel_query = 0;
  // The first request is sent and handled before the call returns; this one is posted, so it waits
  // for pump(). Both ways give mode 0.
  PostMessageA(f.hwnd(), WM_CLOSE, 0, 0);
  pump();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(log, (std::vector<std::string>{"Load", "QueryUnload 0", "QueryUnload 0", "Unload"}));
}

// A screen point on the form's close button, found by hit testing along the
// caption.
POINT close_button_of(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  // Halfway between the top of the window and the top of the client area lies inside the caption.
  const int y = (frame.top + screen_point(window, 0, 0).y) / 2;
  for (int x = frame.right - 1; x > frame.left; --x) {
    // The search runs from the right edge inwards, so the first hit is the button's right border,
    // and 3 pixels further left is well inside it. Hit testing takes screen coordinates.
    if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x - 3, y};
  }
  // The failure is recorded but the test goes on, so a point still has to be returned.
  ADD_FAILURE() << "no close button";
  return POINT{0, 0};
}

TEST_F(FormLifecycle, ClickingTheCloseButtonUnloadsUnlessQueryUnloadCancels) {
  TestForm& f = make_form();
  log_events(f);
  f.show();
  pump();
  cancel_query = 1;
  click(close_button_of(f.hwnd()));
  EXPECT_TRUE(f.loaded());
  cancel_query = 0;
  click(close_button_of(f.hwnd()));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(log, (std::vector<std::string>{"Load", "QueryUnload 0", "QueryUnload 0", "Unload"}));
}

TEST_F(FormLifecycle, ControlsKeepTheOrderOfTheDescription) {
  TestForm& f = make_form([](TestForm& t) {
    auto& picture = t.add<forms::PictureBox>("Picture", t, {.width = 3000, .height = 3000});
    t.add<forms::CommandButton>("Inside", picture, {.caption = "1"});
    t.add<forms::CommandButton>("Second", t, {.caption = "2", .left = 3300});
    t.add<forms::Label>("Label", t, {.caption = "3", .left = 3300, .top = 900, .width = 600, .height = 300});
    t.add<forms::CheckBox>("Third", t, {.caption = "4", .left = 3300, .top = 1500});
  });
  f.show();
  std::vector<std::string> names;
  for (const auto& control : f.controls()) names.push_back(control->name());
  // A control inside a container takes its place where it was added, so "Inside" comes at index 1,
  // before the form's next control.
  EXPECT_EQ(names, (std::vector<std::string>{"Picture", "Inside", "Second", "Label", "Third"}));
  // Among the form's own windows the first created is the topmost, as Win32 puts new children at the bottom.
  std::vector<HWND> children;
  // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it. The label at index 3 has no
  // window and the button at index 1 is a child of the picture box, which leaves 0, 2 and 4.
  for (HWND child = GetWindow(f.hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  EXPECT_EQ(children, (std::vector<HWND>{f.controls()[0].hwnd(), f.controls()[2].hwnd(), f.controls()[4].hwnd()}));
  EXPECT_EQ(GetParent(f.controls()[1].hwnd()), f.controls()[0].hwnd());
}

TEST_F(FormLifecycle, AFormShownAgainAfterUnloadingLoadsItsDescriptionAfresh) {
  int built = 0;
  TestForm& f = make_form([&built](TestForm& t) {
    ++built;
    t.add<forms::CommandButton>("Button", t, {.caption = "B"});
  });
  log_events(f);
  f.show();
  HWND first = f.controls()[0].hwnd();
  f.unload();
  f.show();
  // The description runs once for each load, so pointers to controls kept from the first load
  // would be stale after the second.
  EXPECT_EQ(built, 2);
  EXPECT_EQ(f.controls().count(), 1);
  EXPECT_NE(f.controls()[0].hwnd(), first);
  EXPECT_EQ(log, (std::vector<std::string>{"Load", "QueryUnload 1", "Unload", "Load"}));
}

TEST_F(FormLifecycle, UnloadingFromInsideItsOwnHandlersIsSafe) {
  forms::CommandButton* button = nullptr;
  TestForm& f = make_form([&button](TestForm& t) {
    button = &t.add<forms::CommandButton>("Button", t, {.caption = "Close", .width = 1500, .height = 600});
  });
  f.show();
  pump();
  int after = 0;
  button->on_click = [&] {
    // The first call unloads the form while the button's own click handler is still running; the
    // second finds it unloaded and does nothing.
    f.unload();
    f.unload();
    // The control that is running stays alive until its handler returns.
    after = button->index() + 2;
  };
  // Unloading again from inside Unload is ignored, not repeated.
  int unloads = 0;
  f.on_unload = [&](int&) {
    ++unloads;
    f.unload();
  };
  click(centre_of(button->hwnd()));
  EXPECT_FALSE(f.loaded());
  // A control outside a control array has index -1, so -1 + 2 = 1 shows that the button could
  // still be read after the unload.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(unloads, 1);
}

TEST_F(FormLifecycle, UnloadingGivesBackEveryWindowAndGdiObject) {
  // The counts are taken before the form exists, so they can be compared with those after the
  // unload whatever else the host holds.
  const int windows = Win32HostCount(WIN32_COUNT_WINDOWS);
  const int gdi = Win32HostCount(WIN32_COUNT_GDI_OBJECTS);
  // The controls are picked to use different resources: a back colour that needs a brush, nested
  // windows, and an auto-sized label that has to measure its text.
  TestForm& f = make_form([](TestForm& t) {
    auto& picture = t.add<forms::PictureBox>("Picture", t, {.width = 1500, .height = 1500, .back_color = RGB(1, 2, 3)});
    t.add<forms::Frame>("Frame", picture, {.caption = "F", .width = 900, .height = 900});
    t.add<forms::CheckBox>("Check", t, {.caption = "C", .left = 3000});
    t.add<forms::Label>("Label", t, {.caption = "L", .left = 3000, .top = 1500, .auto_size = true});
  });
  f.show();
  pump();
  EXPECT_GT(Win32HostCount(WIN32_COUNT_WINDOWS), windows);
  f.unload();
  pump();
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), windows);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_GDI_OBJECTS), gdi);
}

TEST_F(FormLifecycle, RunEndsTheMessageLoopWhenTheLastFormIsUnloaded) {
  TestForm& main = make_form();
  TestForm second(forms::FormSettings{.caption = "Second"});
  // Load is raised inside run(), after the main window exists. Showing the second form and posting
  // both close messages here means the loop starts with two forms open and ends once both are
  // gone.
  main.on_load = [&] {
    second.show();
    PostMessageA(main.hwnd(), WM_CLOSE, 0, 0);
    PostMessageA(second.hwnd(), WM_CLOSE, 0, 0);
  };
  EXPECT_EQ(forms::run(main), 0);
  EXPECT_FALSE(main.loaded());
  EXPECT_FALSE(second.loaded());
  EXPECT_TRUE(forms::loaded_forms().empty());
}

TEST_F(FormLifecycle, DestroyingTheFormObjectDestroysItsWindowWithoutEvents) {
  TestForm& f = make_form();
  log_events(f);
  f.show();
  HWND window = f.hwnd();
  // The reference f is dead after this, which is why the window handle was saved. Destroying the
  // object takes the window along without asking QueryUnload or raising Unload.
  form_.reset();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(log, std::vector<std::string>{"Load"});
  EXPECT_TRUE(forms::loaded_forms().empty());
}

// A control moved into another form (as a drag does, by SetParent) goes back
// to the container of its own form it came from when that form closes,
// at its last place there, rather than being destroyed with it.
TEST_F(FormLifecycle, ClosingAFormGivesBackTheControlsOfOtherForms) {
  forms::PictureBox* picture = nullptr;
  forms::CommandButton* button = nullptr;
  TestForm& home = make_form([&](TestForm& t) {
    picture = &t.add<forms::PictureBox>("Picture", t, {.left = 150, .top = 150, .width = 3000, .height = 3000});
    button = &t.add<forms::CommandButton>("Button", *picture, {.caption = "B", .left = 150, .top = 150});
  });
  home.show();
  TestForm other(forms::FormSettings{.caption = "Other", .left = 9000, .top = 1500, .width = 3000, .height = 3000,
                                     .start_up_position = forms::StartUpPosition::manual});
  other.show();
  pump();
  std::vector<forms::Control*> returned;
  home.on_control_returned = [&returned](forms::Control& control) { returned.push_back(&control); };

  HWND window = button->hwnd();
  // In the picture box's pixels this place is the rectangle 30, 40, 100, 65, as the right edge is
  // 30 + 70 and the bottom 40 + 25.
  SetWindowPos(window, nullptr, 30, 40, 70, 25, SWP_NOZORDER);  // its last place at home
  SetParent(window, other.hwnd());
  // This second place belongs to the other form and must not replace the one remembered for home.
  SetWindowPos(window, nullptr, 5, 6, 50, 20, SWP_NOZORDER);
  other.unload();
  ASSERT_TRUE(IsWindow(window));
  // The same window comes back; a newly created one would break handles held by other code.
  EXPECT_EQ(button->hwnd(), window);
  EXPECT_EQ(GetParent(window), picture->hwnd());
  RECT place{};
  GetWindowRect(window, &place);
  // GetWindowRect answers in screen coordinates. A RECT is laid out as two points, so mapping both
  // corners makes it comparable with the place set at home.
  MapWindowPoints(nullptr, picture->hwnd(), reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(place.left, 30);
  EXPECT_EQ(place.top, 40);
  EXPECT_EQ(place.right, 100);
  EXPECT_EQ(place.bottom, 65);
  EXPECT_EQ(returned, std::vector<forms::Control*>{button});
}

}  // namespace
}  // namespace forms_test
