// Click and DblClick of forms controls come only from a press and a release
// both on the control, the button held between; the control keeps the mouse
// from its press to its release.
#include <string>
#include <vector>

#include "forms/app.h"
#include "forms_fixture.h"
#include "support/input.h"
#include "win32_host.h"

namespace forms_test {
namespace {

class ClickTracking : public FormsTest {
 public:
  // A point of the form's client area beside both picture boxes.
  POINT on_form() const { return screen_point(form_->hwnd(), 300, 250); }
  POINT on_left() const { return centre_of(left_->hwnd()); }
  POINT on_right() const { return centre_of(right_->hwnd()); }

 protected:
  void SetUp() override {
    FormsTest::SetUp();
    make_form([this](TestForm& f) {
      left_ = &f.add<forms::PictureBox>("Left", f, {.left = 300, .top = 300, .width = 1500, .height = 1500});
      right_ = &f.add<forms::PictureBox>("Right", f, {.left = 2400, .top = 300, .width = 1500, .height = 1500});
    });
    form_->show();
    pump();
    listen(*form_, "form");
    listen(*left_, "left");
    listen(*right_, "right");
  }

  void listen(forms::Object& object, const std::string& name) {
    object.on_click = [this, name] { heard_.push_back(name + " click"); };
    object.on_dbl_click = [this, name] { heard_.push_back(name + " dblclick"); };
  }

  forms::PictureBox* left_ = nullptr;
  forms::PictureBox* right_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(ClickTracking, APressHoldsTheMouseUntilItsRelease) {
  mouse_down(on_left());
  EXPECT_EQ(GetCapture(), left_->hwnd());
  mouse_move(on_right());
  EXPECT_EQ(GetCapture(), left_->hwnd());
  mouse_up(on_left());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(heard_, std::vector<std::string>{"left click"});

  Win32HostAdvanceClock(1000);
  mouse_down(on_form());
  EXPECT_EQ(GetCapture(), form_->hwnd());
  mouse_up(on_form());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(heard_, (std::vector<std::string>{"left click", "form click"}));
}

struct CrossedPress {
  const char* name;
  POINT (ClickTracking::*press)() const;
  POINT (ClickTracking::*release)() const;
};

// Each press released over another window, then the opposite way: no Click
// anywhere, not even for a later release over the first window.
TEST_F(ClickTracking, APressReleasedElsewhereClicksNothing) {
  const CrossedPress cases[] = {
      {"picture box to the other", &ClickTracking::on_left, &ClickTracking::on_right},
      {"picture box to its form", &ClickTracking::on_left, &ClickTracking::on_form},
      {"form to a picture box on it", &ClickTracking::on_form, &ClickTracking::on_left},
  };
  for (const CrossedPress& c : cases) {
    mouse_down((this->*c.press)());
    mouse_up((this->*c.release)());
    Win32HostAdvanceClock(1000);
    mouse_down((this->*c.release)());
    mouse_up((this->*c.press)());
    Win32HostAdvanceClock(1000);
    EXPECT_EQ(heard_, std::vector<std::string>{}) << c.name;
    EXPECT_EQ(GetCapture(), nullptr) << c.name;
    heard_.clear();
  }
}

// The border is the picture box's own window but not its client area: a
// release there is no Click, one inside the client area is.
TEST_F(ClickTracking, APressReleasedOnTheControlsBorderClicksNothing) {
  RECT frame;
  GetWindowRect(left_->hwnd(), &frame);
  const POINT on_border{frame.left, (frame.top + frame.bottom) / 2};
  POINT in_client = on_border;
  ScreenToClient(left_->hwnd(), &in_client);
  RECT client;
  GetClientRect(left_->hwnd(), &client);
  ASSERT_FALSE(PtInRect(&client, in_client)) << "the picture box has no border";
  ASSERT_EQ(WindowFromPoint(on_border), left_->hwnd());

  mouse_down(on_left());
  mouse_up(on_border);
  EXPECT_EQ(heard_, std::vector<std::string>{});
  Win32HostAdvanceClock(1000);
  mouse_down(on_left());
  mouse_up(on_left());
  EXPECT_EQ(heard_, std::vector<std::string>{"left click"});
}

TEST_F(ClickTracking, ASecondPressIsADoubleClickOnlyAfterAClickOfTheSameControl) {
  // The first press leaves before its release: the quick second press is no double-click.
  mouse_down(on_left());
  mouse_up(on_right());
  mouse_down(on_left());
  mouse_up(on_left());
  EXPECT_EQ(heard_, std::vector<std::string>{});
  Win32HostAdvanceClock(1000);
  double_click(on_left());
  EXPECT_EQ(heard_, (std::vector<std::string>{"left click", "left dblclick"}));
}

TEST_F(ClickTracking, APressThatLosesTheMouseIsNoClick) {
  mouse_down(on_left());
  SetCapture(right_->hwnd());  // code elsewhere takes the mouse while the button is down
  ReleaseCapture();
  mouse_up(on_left());
  EXPECT_EQ(heard_, std::vector<std::string>{});
}

// A procedure put in front of the run time's, as a layer above it subclasses
// a window, that pumps messages while it handles a left press before passing
// it on: whatever the mouse did meanwhile reaches the run time first.
WNDPROC g_run_time_proc = nullptr;
LRESULT CALLBACK pumping_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN) forms::do_events();
  return CallWindowProcA(g_run_time_proc, window, message, wparam, lparam);
}

class PumpingPress : public ClickTracking {
 protected:
  void SetUp() override {
    ClickTracking::SetUp();
    g_run_time_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(left_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pumping_proc)));
    left_->on_mouse_down = [this](const forms::MouseEvent&) { heard_.push_back("left down"); };
    left_->on_mouse_up = [this](const forms::MouseEvent&) { heard_.push_back("left up"); };
    left_->on_mouse_move = [this](const forms::MouseEvent& event) {
      if (event.button) heard_.push_back("left drag");
    };
    Win32HostAdvanceClock(1000);
    mouse_move(on_left());
    heard_.clear();
  }
};

// Everything queued before one pump: the host hears it in the order it happened.
TEST_F(PumpingPress, ATapIsAClickAfterItsPressAndRelease) {
  const POINT at = on_left();
  testing_support::click(at.x, at.y);
  pump();
  EXPECT_EQ(heard_, (std::vector<std::string>{"left down", "left up", "left click"}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PumpingPress, MovesAndAReleaseComeAfterThePress) {
  const POINT at = on_left();
  testing_support::press(at.x, at.y);
  testing_support::move_to(at.x + 5, at.y + 3);
  testing_support::release(at.x + 5, at.y + 3);
  pump();
  EXPECT_EQ(heard_, (std::vector<std::string>{"left down", "left drag", "left up", "left click"}));
}

TEST_F(PumpingPress, TwoTapsAreAClickAndADoubleClick) {
  const POINT at = on_left();
  testing_support::double_click(at.x, at.y);
  pump();
  EXPECT_EQ(heard_, (std::vector<std::string>{"left down", "left up", "left click", "left down", "left dblclick",
                                              "left up"}));
}

TEST_F(PumpingPress, ATapReleasedOverAnotherWindowIsNoClick) {
  const POINT at = on_left();
  testing_support::press(at.x, at.y);
  testing_support::release(on_right().x, on_right().y);
  pump();
  EXPECT_EQ(heard_, (std::vector<std::string>{"left down"}));
  EXPECT_EQ(GetCapture(), nullptr);
}

// A handler of the press that unloads the form drops what waited for it.
TEST_F(PumpingPress, APressWhoseHandlerUnloadsTheFormEndsThere) {
  left_->on_mouse_down = [this](const forms::MouseEvent&) {
    heard_.push_back("left down");
    form_->unload();
  };
  const POINT at = on_left();
  testing_support::click(at.x, at.y);
  pump();
  EXPECT_EQ(heard_, (std::vector<std::string>{"left down"}));
}

}  // namespace
}  // namespace forms_test
