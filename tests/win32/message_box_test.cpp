/*
 * Checks MessageBoxA from inside its own modal loop, which does not return until the box is
 * answered. Whatever ends the box is therefore arranged before the call: a key or a quit already
 * waiting in the queue, or an action handed to while_shown(), which runs when the parent receives
 * a posted message. Such an action reads the box while it is up and then clicks OK or posts
 * WM_CLOSE. What it saw goes into locals of the test, which are mostly checked once the call has
 * returned.
 */
#include <ostream>
#include <string>

#include "controls_fixture.h"

namespace controls_test {
namespace {

// Numbers from WM_APP up are left to applications, so no system message can be mistaken for this
// one.
constexpr UINT kDrive = WM_APP + 1;

// The test drives the modal loop from inside: a message posted before the
// call reaches the parent while the box is up.
class MessageBoxTest : public ControlsTest {
 protected:
  // Call this before MessageBoxA. The hook keeps a copy of the action and stays in place after the
  // box has gone, but the message that triggers it is posted only once per call.
  void while_shown(std::function<void(HWND box)> action) {
    PostMessageA(parent_, kDrive, 0, 0);
    parent_hook_ = [action](HWND, UINT message, WPARAM, LPARAM, LRESULT*) {
      if (message != kDrive) return false;
      // The box is the active window while it is up, which is how the action gets its handle.
      action(GetActiveWindow());
      return true;
    };
  }
  // Walks the direct children in sibling order and returns nullptr when none has the id.
  static HWND child_with_id(HWND box, int id) {
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (GetDlgCtrlID(w) == id) return w;
    }
    return nullptr;
  }
  // Sends only the key going down, with no release after it.
  static void key_press(WORD vk) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    SendInput(1, &input, sizeof input);
  }
};

TEST_F(MessageBoxTest, OkButtonClosesItAndTheOwnerIsDisabledMeanwhile) {
  bool owner_enabled_during = true;
  std::string caption, text;
  HWND seen_box = nullptr;
  while_shown([&](HWND box) {
    seen_box = box;
    owner_enabled_during = IsWindowEnabled(parent_) != FALSE;
    caption = text_of(box);
    HWND ok = child_with_id(box, IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(text_of(ok), "OK");
    // A box without an icon control has just the button and its text, so the child that is not OK
    // is the text.
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (w != ok) text = text_of(w);
    }
    click(centre(ok));
  });
  EXPECT_EQ(MessageBoxA(parent_, "D", "Demo", MB_OK), IDOK);
  EXPECT_FALSE(owner_enabled_during);
  EXPECT_EQ(caption, "Demo");
  EXPECT_EQ(text, "D");
  EXPECT_TRUE(IsWindowEnabled(parent_));
  EXPECT_FALSE(IsWindow(seen_box));
  EXPECT_EQ(GetActiveWindow(), parent_);
  // The owner must be switched off once and on once, in that order.
  std::vector<Notice> enables = notices(WM_ENABLE);
  ASSERT_EQ(enables.size(), 2u);
  EXPECT_EQ(enables[0].id_or_code, FALSE);
  EXPECT_EQ(enables[1].id_or_code, TRUE);
}

TEST_F(MessageBoxTest, ACaptureHeldFromBeforeDoesNotKeepTheClicks) {
  // While a window holds the capture, mouse messages go to it and not to the window under the
  // pointer, so the box has to break this hold for the click to reach OK.
  SetCapture(create("STATIC", "", SS_LEFT, RECT{0, 0, 10, 10}));
  while_shown([&](HWND box) { click(centre(child_with_id(box, IDOK))); });
  EXPECT_EQ(MessageBoxA(parent_, "Text", "Caption", MB_OK), IDOK);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MessageBoxTest, CentredOnItsOwnerAndSizedToItsText) {
  RECT short_box{}, long_box{};
  while_shown([&](HWND box) {
    GetWindowRect(box, &short_box);
    // Posted, not sent, so that the action returns before the box begins to close.
    PostMessageA(box, WM_CLOSE, 0, 0);
  });
  MessageBoxA(parent_, "Short", "Caption", MB_OK);
  while_shown([&](HWND box) {
    GetWindowRect(box, &long_box);
    PostMessageA(box, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(MessageBoxA(parent_, "A much longer line of text than the other one had", "Caption", MB_OK), IDOK)
      << "closing a box with only OK answers OK";
  RECT owner;
  GetWindowRect(parent_, &owner);
  // Halving whole pixels can round either way, hence the tolerance of 1.
  EXPECT_NEAR((short_box.left + short_box.right) / 2, (owner.left + owner.right) / 2, 1);
  EXPECT_NEAR((short_box.top + short_box.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
  EXPECT_GT(long_box.right - long_box.left, short_box.right - short_box.left);
}

struct KeyCase {
  WORD vk;
  UINT type;
  int answer;
  const char* name;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// MessageBoxTest already descends from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MessageBoxKeys : public MessageBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MessageBoxKeys, KeyWaitingInTheQueueAnswersTheBox) {
  key_press(GetParam().vk);
  EXPECT_EQ(MessageBoxA(parent_, "Question", "Caption", GetParam().type), GetParam().answer);
  EXPECT_TRUE(IsWindowEnabled(parent_));
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, MessageBoxKeys,
                         ::testing::Values(KeyCase{VK_RETURN, MB_OK, IDOK, "EnterOnOk"},
                                           KeyCase{VK_ESCAPE, MB_OK, IDOK, "EscapeOnOk"},
                                           KeyCase{VK_ESCAPE, MB_OKCANCEL, IDCANCEL, "EscapeOnOkCancel"},
                                           KeyCase{VK_RETURN, MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL, "EnterOnSecondDefault"},
                                           KeyCase{VK_RETURN, MB_YESNO, IDYES, "EnterOnYesNo"}),
                         [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

TEST_F(MessageBoxTest, AnIconStandsLeftOfTheText) {
  COLORREF icon_pixel = 0;
  LONG text_left = 0;
  while_shown([&](HWND box) {
    // Lets the box paint first, since the pixel is read from the screen.
    pump();
    icon_pixel = pixel(screen(box, 12 + 16, 12 + 16));  // the middle of the icon's disc
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (GetDlgCtrlID(w) == IDOK) continue;
      RECT r;
      GetWindowRect(w, &r);
      POINT p{r.left, r.top};
      // GetWindowRect answers in screen coordinates, while the expected 12 + 32 is measured from
      // the box's client corner.
      ScreenToClient(box, &p);
      text_left = p.x;
    }
    PostMessageA(box, WM_CLOSE, 0, 0);
  });
  MessageBoxA(parent_, "Text", "Caption", MB_OK | MB_ICONERROR);
  EXPECT_EQ(icon_pixel, RGB(255, 255, 255)) << "the white cross of the error icon";
  EXPECT_GE(text_left, 12 + 32) << "the text starts right of the 32-pixel icon";
}

TEST_F(MessageBoxTest, TabMovesToTheNextButton) {
  // Both keys wait in the queue before the box exists: Tab moves the focus from Yes to No, and
  // Enter then presses No.
  key_press(VK_TAB);
  key_press(VK_RETURN);
  EXPECT_EQ(MessageBoxA(parent_, "Question", "Caption", MB_YESNO), IDNO);
}

TEST_F(MessageBoxTest, EndsWhenQuitArrivesAndPostsTheQuitAgain) {
  // The quit is already pending when the box opens, so its loop ends without an answer. The code 7
  // lets the test recognise the same quit afterwards.
  PostQuitMessage(7);
  MessageBoxA(parent_, "Text", "Caption", MB_OK);
  EXPECT_TRUE(IsWindowEnabled(parent_));
  MSG msg;
  // Also takes the quit out of the queue, so it cannot end a later message loop.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(MessageBoxTest, WorksWithoutAnOwner) {
  key_press(VK_RETURN);
  EXPECT_EQ(MessageBoxA(nullptr, "Alone", "Caption", MB_OK), IDOK);
}

}  // namespace
}  // namespace controls_test
