/*
 * Drives BUTTON and STATIC controls with mouse and keyboard input and judges them by three things:
 * the notifications that reach the parent, the state the control reports, and the pixels on the
 * screen. Painting is compared with system colours or with a second control made for the purpose,
 * so no stored pictures are needed. Notifications add up over a test, which is why later checks
 * expect running totals. Where a test changes a window directly, it pumps or forces a redraw
 * before it reads pixels.
 */
#include "controls_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "win32_host.h"

namespace controls_test {
namespace {

class ButtonTest : public ControlsTest {
 protected:
  // The button is 100 by 30 pixels, so its last pixel is at 99, 29; the click test expects its ID,
  // 7, in the notification.
  HWND push(DWORD style = BS_PUSHBUTTON) { return create("BUTTON", "Press", style, RECT{20, 20, 120, 50}, 7); }

  // Rows of the button's face that hold caption ink (anything but the face colour).
  static std::vector<int> inked_rows(HWND button) {
    // The outer three pixels on each side are skipped so that the button's edges do not count as
    // ink. Rows come out in rising order, so front() and back() are the top and bottom of the
    // caption. Gaining the focus changes the pixel at 3, 3, inside the scanned area, so compare
    // buttons in the same focus state.
    RECT client;
    GetClientRect(button, &client);
    std::vector<int> rows;
    for (int y = 3; y < client.bottom - 3; ++y)
      for (int x = 3; x < client.right - 3; ++x)
        if (pixel(screen(button, x, y)) != GetSysColor(COLOR_BTNFACE)) {
          rows.push_back(y);
          // One inked pixel is enough; each row is listed once.
          break;
        }
    return rows;
  }
};

TEST_F(ButtonTest, ClickOnReleaseInsideSendsBnClicked) {
  HWND button = push();
  press(centre(button));
  EXPECT_EQ(commands(BN_CLICKED, button), 0) << "a press alone does not click";
  // The state is masked because BM_GETSTATE also reports the check and focus bits.
  EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
  release(centre(button));
  // Takes all WM_COMMAND notices and not just BN_CLICKED, so a single entry also shows that no
  // other notification was sent.
  std::vector<Notice> clicks = notices(WM_COMMAND);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].id_or_code, 7);
  EXPECT_EQ(clicks[0].code_or_pos, BN_CLICKED);
  EXPECT_EQ(clicks[0].from, button);
  EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
  EXPECT_EQ(GetFocus(), button) << "a click focuses the button";
}

TEST_F(ButtonTest, PressDraggedOutAndReleasedOutsideDoesNotClick) {
  HWND button = push();
  // The button ends at 120, 50 in the parent, so this point is well clear of it.
  POINT outside = screen(parent_, 300, 200);
  press(centre(button));
  move(outside);
  EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) << "the pushed look goes while the mouse is outside";
  move(centre(button));
  EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) << "and comes back when it returns";
  move(outside);
  release(outside);
  EXPECT_EQ(commands(BN_CLICKED, button), 0);
  // The button holds the mouse capture while pressed, which is how it hears of moves outside
  // itself. It must let go even when no click results, or later mouse input would still go to it.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, RaisedFaceSinksWhileHeld) {
  HWND button = push();
  // These are opposite corners of the 100 by 30 face. When the button sinks, the shadow moves to
  // the top left and the highlight to the bottom right.
  POINT top_left = screen(button, 0, 0), bottom_right = screen(button, 99, 29);
  EXPECT_NE(pixel(top_left), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pixel(bottom_right), GetSysColor(COLOR_3DDKSHADOW));
  press(centre(button));
  EXPECT_EQ(pixel(top_left), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pixel(bottom_right), GetSysColor(COLOR_BTNHIGHLIGHT));
  release(centre(button));
  EXPECT_EQ(pixel(bottom_right), GetSysColor(COLOR_3DDKSHADOW));
}

TEST_F(ButtonTest, DefaultButtonHasABlackFrame) {
  HWND normal = push();
  HWND fallback = create("BUTTON", "OK", BS_DEFPUSHBUTTON, RECT{20, 60, 120, 90}, 8);
  EXPECT_EQ(pixel(screen(fallback, 0, 0)), RGB(0, 0, 0));
  // The middle of the top edge is tested as well as the corner, and the ordinary button is read at
  // this same spot for contrast.
  EXPECT_EQ(pixel(screen(fallback, 50, 0)), RGB(0, 0, 0));
  EXPECT_NE(pixel(screen(normal, 50, 0)), RGB(0, 0, 0));
  EXPECT_EQ(SendMessageA(fallback, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, MultilineCaptionWrapsAtWordsAndStaysCentred) {
  // Both buttons are 100 by 45 with the same caption; only BS_MULTILINE differs, so any difference
  // in ink comes from wrapping.
  HWND single = create("BUTTON", "Form container sample", BS_PUSHBUTTON, RECT{20, 20, 120, 65}, 8);
  HWND wrapped = create("BUTTON", "Form container sample", BS_PUSHBUTTON | BS_MULTILINE, RECT{140, 20, 240, 65}, 9);
  const std::vector<int> one = inked_rows(single), two = inked_rows(wrapped);
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(two.empty());
  EXPECT_GT(two.back() - two.front(), 2 * (one.back() - one.front())) << "two lines stand taller than one";
  // Ink sits as far off the middle as a centred single line's does.
  const auto off_centre = [](const std::vector<int>& rows) { return rows.front() - (45 - 1 - rows.back()); };
  // The button's last row is 44, so ink from 17 to 27 has 17 rows above and 17 below and is off by
  // 0. The measure is taken against the single line and not against 0, because the ink of a
  // centred line need not itself be centred in its line height.
  EXPECT_LE(std::abs(off_centre(two) - off_centre(one)), 2) << "the lines are centred vertically " << one.front() << "," << one.back() << " " << two.front() << "," << two.back();
}

// A caption wraps anew after each change of its text, width or font: the
// button then shows what one made that way from the start shows.
TEST_F(ButtonTest, WrappedCaptionFollowsChangesOfTextWidthAndFont) {
  const DWORD style = BS_PUSHBUTTON | BS_MULTILINE;
  HWND button = create("BUTTON", "Form", style, RECT{20, 20, 120, 75}, 8);
  // Has the short caption painted before anything changes, so a layout kept from that time would
  // show up in the comparisons below.
  ASSERT_FALSE(inked_rows(button).empty());
  HFONT big = CreateFontA(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  // Gives the inked rows of a new button made with the wanted text, width and font. It has the
  // same height of 55 as the button under test and stands below it, so neither covers the other,
  // and it is destroyed before the next comparison.
  const auto same_as_fresh = [&](const char* text, int width, HFONT font) {
    HWND fresh = create("BUTTON", text, style, RECT{20, 100, 20 + width, 155}, 9);
    if (font) SendMessageA(fresh, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    pump();
    const std::vector<int> want = inked_rows(fresh);
    DestroyWindow(fresh);
    pump();
    return want;
  };
  SetWindowTextA(button, "Form container sample");
  RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(inked_rows(button), same_as_fresh("Form container sample", 100, nullptr)) << "new text";
  SetWindowPos(button, nullptr, 0, 0, 220, 55, SWP_NOMOVE | SWP_NOZORDER);
  pump();
  EXPECT_EQ(inked_rows(button), same_as_fresh("Form container sample", 220, nullptr)) << "wider";
  // The width goes back to 100 together with the font change, so the wrap made for 220 must not
  // survive either.
  SetWindowPos(button, nullptr, 0, 0, 100, 55, SWP_NOMOVE | SWP_NOZORDER);
  SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
  pump();
  EXPECT_EQ(inked_rows(button), same_as_fresh("Form container sample", 100, big)) << "bigger font";
  DestroyWindow(button);
  // WM_SETFONT does not hand over the font, so the test deletes it, after the button that uses it
  // is gone.
  DeleteObject(big);
}

// A subclass that answers WM_GETTEXT (and WM_GETTEXTLENGTH) with a caption of
// its own, whatever the window's own text is.
std::string answered_caption;
// The procedure the button had before; answering_proc passes it whatever it does not answer
// itself. It must be set before such a message arrives.
WNDPROC button_proc_before = nullptr;
LRESULT CALLBACK answering_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(answered_caption.size());
  if (message == WM_GETTEXT) {
    const size_t room = static_cast<size_t>(wparam);
    // Without this check room - 1 would wrap round to a huge count. Room includes the closing
    // null: a buffer of 256 takes 255 characters of a longer caption, and 255 is returned.
    if (room == 0) return 0;
    const size_t n = std::min(answered_caption.size(), room - 1);
    std::memcpy(reinterpret_cast<char*>(lparam), answered_caption.data(), n);
    reinterpret_cast<char*>(lparam)[n] = '\0';
    return static_cast<LRESULT>(n);
  }
  return CallWindowProcA(button_proc_before, hwnd, message, wparam, lparam);
}

// A button paints the text WM_GETTEXT gives, of any length: the same pixels as
// a button whose own text that is; wrapped, a longer text takes more lines.
TEST_F(ButtonTest, PaintsTheTextItsWindowTextMessageGives) {
  // Every seventh character is a space, which gives the wrapped style places to break. The others
  // step through the alphabet by five, starting A F K P U Z, so neighbouring letters differ and a
  // lost or shifted one changes the pixels.
  const auto caption_of = [](size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += static_cast<char>(i % 7 == 6 ? ' ' : 'A' + (i * 5) % 26);
    return text;
  };
  for (const DWORD style : {DWORD{BS_PUSHBUTTON}, DWORD{BS_PUSHBUTTON | BS_MULTILINE}, DWORD{BS_AUTOCHECKBOX}}) {
    size_t rows_before = 0;
    // The lengths cover no text, one character, both sides of a 256-byte buffer, and a text far
    // longer than that.
    for (const size_t length : {0u, 1u, 254u, 255u, 256u, 600u}) {
      answered_caption = caption_of(length);
      HWND plain = create("BUTTON", answered_caption.c_str(), style, RECT{10, 10, 480, 180}, 8);
      HWND answering = create("BUTTON", "Own text", style, RECT{10, 190, 480, 360}, 9);
      // The window keeps "Own text" as its stored text, so it can match the plain button only by
      // painting what WM_GETTEXT answers.
      button_proc_before = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(answering, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&answering_proc)));
      // Replacing the procedure does not repaint the window, so the redraw is forced here.
      RedrawWindow(answering, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      pump();
      int differing = 0;
      // Covers the full 470 by 170 pixels of both buttons, edges included.
      for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 470; ++x) differing += pixel(screen(plain, x, y)) != pixel(screen(answering, x, y));
      EXPECT_EQ(differing, 0) << "style " << std::hex << style << std::dec << ", " << length << " characters";
      if (style & BS_MULTILINE) {
        const size_t rows = inked_rows(answering).size();
        // The length before 600 is 256, so rows_before holds the ink rows of that text.
        if (length == 600) EXPECT_GT(rows, rows_before) << "the characters past 256 show";
        rows_before = rows;
      }
      DestroyWindow(plain);
      DestroyWindow(answering);
      pump();
    }
  }
}

TEST_F(ButtonTest, SpaceAndEnterClickTheFocusedButton) {
  HWND button = push();
  SetFocus(button);
  key_down(VK_SPACE);
  EXPECT_EQ(commands(BN_CLICKED, button), 0) << "Space clicks on release";
  EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
  key_up(VK_SPACE);
  EXPECT_EQ(commands(BN_CLICKED, button), 1);
  // Enter clicks as well; the total goes from 1 to 2.
  key(VK_RETURN);
  EXPECT_EQ(commands(BN_CLICKED, button), 2);
}

TEST_F(ButtonTest, FocusRectangleShowsInsideTheFocusedButton) {
  HWND button = push();
  HWND other = create("BUTTON", "Other", BS_PUSHBUTTON, RECT{20, 60, 120, 90}, 8);
  // The focus starts on the other button, so the first reading shows this one without its focus
  // rectangle.
  SetFocus(other);
  pump();
  COLORREF before = pixel(screen(button, 3, 3));
  SetFocus(button);
  pump();
  EXPECT_NE(pixel(screen(button, 3, 3)), before);
}

TEST_F(ButtonTest, AutoCheckBoxTogglesOnEachClick) {
  HWND box = create("BUTTON", "Check", BS_AUTOCHECKBOX, RECT{20, 20, 140, 40}, 9);
  // White before and dark after the click, this point tells the drawn mark from the state alone.
  POINT mark = screen(box, 6, 10);  // inside the 13x13 box, on the check mark
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(pixel(mark), GetSysColor(COLOR_WINDOW));
  click(centre(box));
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(pixel(mark), GetSysColor(COLOR_WINDOWTEXT));
  click(centre(box));
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(commands(BN_CLICKED, box), 2);
  SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(commands(BN_CLICKED, box), 2) << "BM_SETCHECK does not notify";
}

TEST_F(ButtonTest, PushLikeCheckBoxStaysInWhileChecked) {
  HWND box = create("BUTTON", "Toggle", BS_AUTOCHECKBOX | BS_PUSHLIKE, RECT{20, 20, 120, 50}, 9);
  POINT top_left = screen(box, 0, 0);
  EXPECT_NE(pixel(top_left), GetSysColor(COLOR_BTNSHADOW));
  click(centre(box));
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(pixel(top_left), GetSysColor(COLOR_BTNSHADOW));
  // Puts the two clicks 1000 ms apart, past the usual double-click time of 500 ms.
  Win32HostAdvanceClock(1000);
  click(centre(box));
  EXPECT_NE(pixel(top_left), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(ButtonTest, AutoRadioButtonUnchecksTheOthersOfItsGroup) {
  HWND a = create("BUTTON", "A", BS_AUTORADIOBUTTON | WS_GROUP, RECT{20, 20, 140, 40}, 1);
  HWND b = create("BUTTON", "B", BS_AUTORADIOBUTTON, RECT{20, 45, 140, 65}, 2);
  HWND c = create("BUTTON", "C", BS_AUTORADIOBUTTON, RECT{20, 70, 140, 90}, 3);
  // WS_GROUP on this button ends the group that A began, so A, B and C form one group. It is
  // checked beforehand so that clearing too many buttons would be noticed.
  HWND other = create("BUTTON", "Other group", BS_AUTORADIOBUTTON | WS_GROUP, RECT{20, 100, 140, 120}, 4);
  SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
  click(centre(a));
  click(centre(b));
  EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  click(centre(c));
  EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_CHECKED) << "another group is left alone";
  EXPECT_EQ(commands(BN_CLICKED, c), 1);
}

TEST_F(ButtonTest, DisabledButtonTakesNoClick) {
  HWND button = push();
  EnableWindow(button, FALSE);
  // Lets the disabled look be painted and waiting messages pass before the click.
  pump();
  click(centre(button));
  EXPECT_EQ(commands(BN_CLICKED, button), 0);
}

struct TransparentCase {
  const char* cls;
  DWORD style;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter when a
// case fails.
void PrintTo(const TransparentCase& c, std::ostream* os) { *os << c.cls << " style " << c.style; }

class TransparentToMouse : public ControlsTest, public ::testing::WithParamInterface<TransparentCase> {};

TEST_P(TransparentToMouse, PressGoesToTheWindowBeneath) {
  HWND control = create(GetParam().cls, "Label", GetParam().style, RECT{20, 20, 200, 80});
  // WM_NCHITTEST takes screen coordinates. HTTRANSPARENT tells the system to look for a window
  // beneath, which is why the parent is found at this point and receives the press.
  EXPECT_EQ(SendMessageA(control, WM_NCHITTEST, 0, MAKELPARAM(centre(control).x, centre(control).y)), HTTRANSPARENT);
  EXPECT_EQ(WindowFromPoint(centre(control)), parent_);
  click(centre(control));
  EXPECT_EQ(notices(WM_LBUTTONDOWN).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(StaticAndGroupBox, TransparentToMouse,
                         ::testing::Values(TransparentCase{"STATIC", SS_LEFT}, TransparentCase{"BUTTON", BS_GROUPBOX}),
                         [](const ::testing::TestParamInfo<TransparentCase>& param) {
                           // The style alone tells the two cases apart; each case needs a name of
                           // its own, so a further one needs another branch here.
                           return param.param.style == BS_GROUPBOX ? std::string("GroupBox") : std::string("Static");
                         });

}  // namespace
}  // namespace controls_test
