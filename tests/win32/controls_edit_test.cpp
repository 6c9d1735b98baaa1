/*
 * Drives EDIT controls, made as children of the fixture's parent window, with injected keys and
 * mouse input and with direct messages, then checks text, selection, scrolling, pixels and
 * notifications. Tests that type first give the control the focus, because key input goes to the
 * focused window. Points are client pixels of the control, turned into screen pixels before they
 * are pressed or sampled. Notifications land in one log kept by the parent, so they are counted by
 * code and by sending control.
 */
#include "controls_fixture.h"

#include "win32_host.h"

namespace controls_test {
namespace {

class EditTest : public ControlsTest {
 protected:
  // The style argument replaces the default, so a caller that passes its own must repeat
  // ES_AUTOHSCROLL to keep it. The default rectangle is 200 by 24; the client edge takes 2 pixels
  // on each side, which leaves a client area of 196 by 20. That is why tests sample x = 190 as a
  // point inside the control but right of a short text.
  HWND edit(const char* text, DWORD style = ES_AUTOHSCROLL, RECT r = RECT{20, 20, 220, 44}) {
    return create("EDIT", text, style, r, 5, WS_EX_CLIENTEDGE);
  }
  // Reads both ends through pointers, as the return value of EM_GETSEL has only 16 bits for each.
  // The lower end comes first, so the pair does not tell which end is the anchor.
  static std::pair<DWORD, DWORD> selection(HWND hwnd) {
    DWORD start = 0, end = 0;
    SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  static void select(HWND hwnd, int start, int end) { SendMessageA(hwnd, EM_SETSEL, start, end); }
  static std::pair<DWORD, DWORD> range(DWORD a, DWORD b) { return {a, b}; }
};

TEST_F(EditTest, TypingReplacesTheSelectionAndReportsEachChange) {
  HWND e = edit("hello world");
  SetFocus(e);
  select(e, 0, 5);
  // The first letter replaces the five selected characters and the other two are inserted after
  // it: 11 - 5 + 3 = 9 characters, caret at 3. Replacing counts as one change, not as a deletion
  // plus an insertion, hence three EN_CHANGE for three letters.
  type("bye");
  EXPECT_EQ(text_of(e), "bye world");
  EXPECT_EQ(selection(e), range(3, 3));
  EXPECT_EQ(commands(EN_CHANGE, e), 3);
  EXPECT_EQ(SendMessageA(e, WM_GETTEXTLENGTH, 0, 0), 9);
}

TEST_F(EditTest, ShiftWithArrowsSelectsFromTheAnchor) {
  HWND e = edit("abcdef");
  SetFocus(e);
  select(e, 1, 1);
  shift_key(VK_RIGHT);
  shift_key(VK_RIGHT);
  EXPECT_EQ(selection(e), range(1, 3));
  // The anchor stays at 1 while the moving end goes from 3 to 0. It crosses the anchor on the way,
  // so the selection becomes 0 to 1.
  shift_key(VK_LEFT);
  shift_key(VK_LEFT);
  shift_key(VK_LEFT);
  EXPECT_EQ(selection(e), range(0, 1));
  type("x");
  EXPECT_EQ(text_of(e), "xbcdef");
  // Typing over the selection left the caret at 1, which is the new anchor; Shift+End therefore
  // selects 1 to 6.
  shift_key(VK_END);
  EXPECT_EQ(selection(e), range(1, 6));
  key(VK_LEFT);
  EXPECT_EQ(selection(e), range(1, 1)) << "an arrow without Shift collapses the selection";
}

TEST_F(EditTest, HomeEndBackspaceAndDelete) {
  HWND e = edit("abcdef");
  SetFocus(e);
  key(VK_END);
  key(VK_BACK);
  EXPECT_EQ(text_of(e), "abcde");
  key(VK_HOME);
  key(VK_DELETE);
  EXPECT_EQ(text_of(e), "bcde");
  // The caret is at 0 after Home and Delete, so this key changes nothing and must not send
  // EN_CHANGE either; the count at the end relies on that.
  key(VK_BACK);
  EXPECT_EQ(text_of(e), "bcde") << "nothing before the caret";
  select(e, 1, 3);
  key(VK_DELETE);
  EXPECT_EQ(text_of(e), "be");
  // One for the first Backspace, one for the Delete at the start and one for deleting the selected
  // pair.
  EXPECT_EQ(commands(EN_CHANGE, e), 3);
}

TEST_F(EditTest, EnterStartsANewLineOnlyInAMultiLineControl) {
  HWND multi = edit("", ES_MULTILINE | ES_AUTOVSCROLL, RECT{20, 20, 220, 120});
  SetFocus(multi);
  type("ab");
  key(VK_RETURN);
  type("cd");
  EXPECT_EQ(text_of(multi), "ab\r\ncd");
  EXPECT_EQ(SendMessageA(multi, EM_GETLINECOUNT, 0, 0), 2);
  // Three presses remove four characters: d, c, and then the \r\n pair as a unit. Taking only the
  // \n would leave a stray \r in the text.
  key(VK_BACK);
  key(VK_BACK);
  key(VK_BACK);
  EXPECT_EQ(text_of(multi), "ab") << "one Backspace takes the whole line break";

  // Placed below the first control, which ends at y = 120, so the two do not overlap.
  HWND single = edit("", ES_AUTOHSCROLL, RECT{20, 150, 220, 174});
  SetFocus(single);
  type("ab");
  key(VK_RETURN);
  EXPECT_EQ(text_of(single), "ab");
}

TEST_F(EditTest, UpAndDownMoveBetweenLines) {
  HWND e = edit("first\r\nsecond\r\nthird", ES_MULTILINE, RECT{20, 20, 220, 120});
  SetFocus(e);
  select(e, 2, 2);
  key(VK_DOWN);
  // A character index of -1 asks for the line that holds the caret, or the start of the selection
  // if there is one.
  EXPECT_EQ(SendMessageA(e, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 1);
  shift_key(VK_DOWN);
  auto [start, end] = selection(e);
  EXPECT_EQ(SendMessageA(e, EM_LINEFROMCHAR, start, 0), 1);
  EXPECT_EQ(SendMessageA(e, EM_LINEFROMCHAR, end, 0), 2);
}

TEST_F(EditTest, AClickFocusesAndPlacesTheCaretAndADragSelects) {
  HWND e = edit("some text here");
  ASSERT_NE(GetFocus(), e);
  // One pixel into the client area is still at the first letter, so the click lands on index 0.
  POINT start = screen(e, 1, 10);
  click(start);
  EXPECT_EQ(GetFocus(), e);
  EXPECT_EQ(selection(e), range(0, 0));
  // The next press is at the same point as the click. Without this step it would count as the
  // second half of a double click and select a word instead of starting a drag.
  Win32HostAdvanceClock(1000);  // past the double-click time
  press(start);
  move(screen(e, 190, 10));
  release(screen(e, 190, 10));
  // The drag ends right of the last letter, so it takes in the whole text: 4 + 1 + 4 + 1 + 4 = 14
  // characters.
  EXPECT_EQ(selection(e), range(0, 14));
}

TEST_F(EditTest, DraggingBelowAMultiLineControlScrollsLineByLine) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "line\r\n";
  HWND e = edit(text.c_str(), ES_MULTILINE, RECT{20, 20, 220, 80});
  press(screen(e, 0, 5));
  // Moving below the control scrolls one line at once. The pointer then stays still, so the second
  // line can only come from the clock moving on and the pump delivering what became due.
  move(screen(e, 0, 300));
  LRESULT first = SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0);
  EXPECT_EQ(first, 1);
  Win32HostAdvanceClock(50);
  pump();
  EXPECT_EQ(SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0), first + 1);
  release(screen(e, 0, 300));
  auto [start, end] = selection(e);
  EXPECT_EQ(start, 0u);
  EXPECT_GT(end, 10u);
}

TEST_F(EditTest, DoubleClickSelectsAWord) {
  HWND e = edit("some text here");
  click(screen(e, 1, 10));
  // The clock is not advanced between the clicks, so they pair up. The selection stops at 4,
  // before the space that follows the word.
  click(screen(e, 1, 10));
  EXPECT_EQ(selection(e), range(0, 4));
}

TEST_F(EditTest, ParentColoursFromWmCtlColorEditAreUsed) {
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  // Set before the control is created, so its first painting already asks the hook. Returning
  // false for other messages leaves them to the parent's usual handling.
  parent_hook_ = [yellow](HWND, UINT message, WPARAM wparam, LPARAM, LRESULT* answer) {
    if (message != WM_CTLCOLOREDIT) return false;
    SetTextColor(reinterpret_cast<HDC>(wparam), RGB(255, 0, 0));
    *answer = reinterpret_cast<LRESULT>(yellow);
    return true;
  };
  HWND e = edit("MMMM");
  // This point lies right of the four letters, where only the parent's brush shows.
  EXPECT_EQ(pixel(screen(e, 190, 12)), RGB(255, 255, 0));
  // Counts exact matches and asks for just one, so the test does not depend on the shape of the
  // glyphs.
  int red = 0;
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 20; ++y) red += pixel(screen(e, x, y)) == RGB(255, 0, 0);
  }
  EXPECT_GT(red, 0) << "the text is drawn in the parent's text colour";
  // The brush belongs to the test and the control paints with it, so the control has to go before
  // the brush is deleted.
  DestroyWindow(e);
  DeleteObject(yellow);
}

TEST_F(EditTest, WithoutAParentAnswerTheBackgroundIsTheWindowColour) {
  HWND e = edit("");
  EXPECT_EQ(pixel(screen(e, 100, 10)), GetSysColor(COLOR_WINDOW));
}

TEST_F(EditTest, CaretShowsOnlyWhileFocused) {
  HWND e = edit("");
  // With no text the caret stands at the left edge, so one pixel tells whether it is shown.
  POINT caret = screen(e, 1, 8);
  EXPECT_EQ(pixel(caret), GetSysColor(COLOR_WINDOW));
  SetFocus(e);
  // Lets pending messages, painting among them, run before the pixel is read.
  pump();
  EXPECT_EQ(pixel(caret), GetSysColor(COLOR_WINDOWTEXT));
  SetFocus(parent_);
  pump();
  EXPECT_EQ(pixel(caret), GetSysColor(COLOR_WINDOW));
}

TEST_F(EditTest, DisabledTextIsGrey) {
  HWND e = edit("MMMM");
  EnableWindow(e, FALSE);
  pump();
  // Both colours are counted: grey alone would not show that no part of the text was still drawn
  // in black.
  int grey = 0, black = 0;
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 20; ++y) {
      COLORREF c = pixel(screen(e, x, y));
      grey += c == GetSysColor(COLOR_GRAYTEXT);
      black += c == RGB(0, 0, 0);
    }
  }
  EXPECT_GT(grey, 0);
  EXPECT_EQ(black, 0);
}

TEST_F(EditTest, ReadOnlyRefusesTypingAndLooksStatic) {
  HWND e = edit("fixed", ES_AUTOHSCROLL | ES_READONLY);
  SetFocus(e);
  key(VK_END);
  type("x");
  key(VK_BACK);
  EXPECT_EQ(text_of(e), "fixed");
  EXPECT_EQ(commands(EN_CHANGE, e), 0);
  EXPECT_EQ(pixel(screen(e, 190, 12)), GetSysColor(COLOR_BTNFACE)) << "read-only asks for WM_CTLCOLORSTATIC";
  // The caret is still at the end, where End put it while the control was read-only, so the next
  // letter is appended.
  SendMessageA(e, EM_SETREADONLY, FALSE, 0);
  type("x");
  EXPECT_EQ(text_of(e), "fixedx");
}

TEST_F(EditTest, TheCaretStaysInViewWhileTyping) {
  HWND single = edit("", ES_AUTOHSCROLL, RECT{20, 20, 80, 44});
  SetFocus(single);
  type("a long line that runs past the right edge");
  RECT client;
  GetClientRect(single, &client);
  // Asks for the last character, at length - 1, because the index just past the text yields -1, as
  // the next check shows. The x coordinate is in the low word and is read as signed: a character
  // scrolled off to the left has a negative one.
  LRESULT at = SendMessageA(single, EM_POSFROMCHAR, SendMessageA(single, WM_GETTEXTLENGTH, 0, 0) - 1, 0);
  EXPECT_EQ(SendMessageA(single, EM_POSFROMCHAR, SendMessageA(single, WM_GETTEXTLENGTH, 0, 0), 0), -1);
  EXPECT_GE(static_cast<short>(LOWORD(at)), 0);
  EXPECT_LT(static_cast<short>(LOWORD(at)), client.right);

  HWND multi = edit("", ES_MULTILINE | ES_AUTOVSCROLL, RECT{20, 60, 120, 100});
  SetFocus(multi);
  // Six lines and the empty one after them do not fit in a control 40 pixels high, so the view has
  // to move down.
  for (int i = 0; i < 6; ++i) {
    type("line");
    key(VK_RETURN);
  }
  EXPECT_GT(SendMessageA(multi, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "the view follows the caret down";
}

TEST_F(EditTest, OnlyASingleLineControlReportsTextSetFromCode) {
  HWND single = edit("");
  HWND multi = edit("", ES_MULTILINE, RECT{20, 60, 120, 100});
  SetWindowTextA(single, "a");
  SetWindowTextA(multi, "a");
  // Both controls have the same id, so the counts are told apart by window handle.
  EXPECT_EQ(commands(EN_CHANGE, single), 1);
  EXPECT_EQ(commands(EN_CHANGE, multi), 0);
}

TEST_F(EditTest, PasswordControlShowsAsterisks) {
  HWND plain = edit("iiii", ES_AUTOHSCROLL, RECT{20, 20, 220, 44});
  HWND secret = edit("iiii", ES_AUTOHSCROLL | ES_PASSWORD, RECT{20, 60, 220, 84});
  EXPECT_EQ(text_of(secret), "iiii") << "the text itself is kept";
  // Index 3 stands after three characters, so its x is the width of "iii" in one control and of
  // three asterisks in the other. Only the low words are compared, as y plays no part here.
  LRESULT narrow = SendMessageA(plain, EM_POSFROMCHAR, 3, 0);
  LRESULT starred = SendMessageA(secret, EM_POSFROMCHAR, 3, 0);
  EXPECT_NE(LOWORD(narrow), LOWORD(starred)) << "laid out as asterisks, not as the letters";
}

TEST_F(EditTest, LimitCutsTypingShortAndReportsIt) {
  HWND e = edit("");
  SendMessageA(e, EM_LIMITTEXT, 5, 0);
  EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 5);
  SetFocus(e);
  type("abcdefg");
  EXPECT_EQ(text_of(e), "abcde");
  // Five of the seven letters fit; f and g are each refused with a notification of their own.
  EXPECT_EQ(commands(EN_MAXTEXT, e), 2);
  SetWindowTextA(e, "longer than five");
  EXPECT_EQ(text_of(e), "longer than five") << "the limit does not apply to WM_SETTEXT";
}

TEST_F(EditTest, SetTextResetsTheSelection) {
  HWND e = edit("abcdef");
  // This range would reach past the three characters of the new text if it were kept.
  select(e, 2, 5);
  SetWindowTextA(e, "new");
  EXPECT_EQ(selection(e), range(0, 0));
}

TEST_F(EditTest, SetSelHandlesWholeAndNegativeRanges) {
  HWND e = edit("abcdef");
  select(e, 0, -1);
  EXPECT_EQ(selection(e), range(0, 6));
  // Ends given in reverse are put in order, so 4 and 1 select 1 to 4.
  select(e, 4, 1);
  EXPECT_EQ(selection(e), range(1, 4));
  select(e, -1, 0);
  // Compares the two ends with each other, which leaves open where the caret ends up.
  EXPECT_EQ(selection(e).first, selection(e).second) << "start -1 drops the selection";
  // An end past the text is cut to its length, 6.
  select(e, 2, 100);
  EXPECT_EQ(selection(e), range(2, 6));
}

TEST_F(EditTest, ReplaceSelInsertsAtTheCaretAndNotifies) {
  HWND e = edit("ad");
  select(e, 1, 1);
  SendMessageA(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("bc"));
  EXPECT_EQ(text_of(e), "abcd");
  EXPECT_EQ(selection(e), range(3, 3));
  // The inserted string counts as one change however long it is, while typing reports each letter.
  // The caret ends at 1 + 2 = 3.
  EXPECT_EQ(commands(EN_CHANGE, e), 1);
}

TEST_F(EditTest, FontRoundTripsThroughSetAndGetFont) {
  HWND e = edit("x");
  // A control that was never given a font answers 0, though it does draw with a default one.
  EXPECT_EQ(SendMessageA(e, WM_GETFONT, 0, 0), 0);
  HGDIOBJ font = GetStockObject(ANSI_VAR_FONT);
  SendMessageA(e, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(SendMessageA(e, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
}

// Each character sits where the extent of the text before it, in the font the
// control was given last, puts it; a tab is as wide as a space.
TEST_F(EditTest, CharactersSitWhereTheFontSetLastPutsThem) {
  const std::string text = "Wide\tMix of 123 Wg";
  HWND e = edit(text.c_str(), ES_AUTOHSCROLL, RECT{20, 20, 420, 60});
  HFONT big = CreateFontA(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
  std::string spaced = text;
  // Index 4 is the tab. Measuring it as a space gives the width the control is expected to use.
  spaced[4] = ' ';
  // The default font comes round again after the big one, so character widths left over from the
  // big font would show up in the third pass.
  for (HFONT font : {HFONT(nullptr), big, HFONT(nullptr)}) {
    SendMessageA(e, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    HDC dc = GetDC(e);
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    // Where the first character sits, margin included; subtracting it leaves pure text widths to
    // compare.
    const short left = static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 0, 0)));
    for (size_t i = 1; i < text.size(); ++i) {
      SIZE before{};
      // Measures the whole prefix of i characters, which is where character i should begin.
      GetTextExtentPoint32A(dc, spaced.c_str(), static_cast<int>(i), &before);
      EXPECT_EQ(static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, i, 0))) - left, before.cx)
          << "character " << i << (font ? " in the big font" : " in the default font");
    }
    // The DC gets its own font back before release, so the big font is not left selected in a DC
    // when it is deleted.
    SelectObject(dc, old);
    ReleaseDC(e, dc);
  }
  // Deleted only now, as the last pass has already set the control back to its default font.
  DeleteObject(big);
}

TEST_F(EditTest, MultiLineWithoutAutoHScrollWrapsWords) {
  HWND e = edit("one two three four five six seven eight", ES_MULTILINE, RECT{20, 20, 100, 200});
  EXPECT_GT(SendMessageA(e, EM_GETLINECOUNT, 0, 0), 2);
  // Also 80 pixels wide, so ES_AUTOHSCROLL is the one thing that can explain the different line
  // count.
  HWND wide = edit("one two three four five six seven eight", ES_MULTILINE | ES_AUTOHSCROLL, RECT{120, 20, 200, 200});
  EXPECT_EQ(SendMessageA(wide, EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(EditTest, VerticalScrollBarScrollsAMultiLineControl) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "line\r\n";
  HWND e = create("EDIT", text.c_str(), ES_MULTILINE | WS_VSCROLL, RECT{20, 20, 220, 120}, 5, WS_EX_CLIENTEDGE);
  RECT window;
  GetWindowRect(e, &window);
  // The middle of the down arrow: 2 pixels of client edge, then half of a 16-pixel button.
  POINT down_arrow{window.right - 2 - 8, window.bottom - 2 - 8};
  click(down_arrow);
  EXPECT_EQ(SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
  SendMessageA(e, WM_VSCROLL, SB_BOTTOM, 0);
  // Thirty breaks make 31 lines, numbered 0 to 30; a first line above 20 means that at most the
  // last ten show.
  EXPECT_GT(SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0), 20);
}

TEST_F(EditTest, HorizontalScrollBarScrollsALongLine) {
  HWND e = create("EDIT", "a line far too long to be seen whole in so narrow a control",
                  ES_MULTILINE | ES_AUTOHSCROLL | WS_HSCROLL, RECT{20, 20, 160, 80}, 5, WS_EX_CLIENTEDGE);
  RECT window;
  GetWindowRect(e, &window);
  short before = static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 0, 0)));
  click(POINT{window.right - 2 - 8, window.bottom - 2 - 8});  // the right arrow
  short after = static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 0, 0)));
  // Scrolling right moves the first character left, possibly to a negative x, hence the signed
  // reading.
  EXPECT_LT(after, before);
  SendMessageA(e, WM_HSCROLL, SB_LEFT, 0);
  EXPECT_EQ(static_cast<short>(LOWORD(SendMessageA(e, EM_POSFROMCHAR, 0, 0))), before);
}

// Without ES_AUTOHSCROLL a single line takes no more than it shows; without
// ES_AUTOVSCROLL a multi-line control no more lines than it shows.
TEST_F(EditTest, WithoutAutoScrollingOnlyWhatShowsIsTaken) {
  struct Case {
    DWORD style;
    RECT place;
    const char* typed;
    // Turns each space into Enter, so that this case runs out of lines through breaks; the last
    // case does so through word wrap alone.
    bool enter_for_spaces;
  } cases[] = {
      {0, RECT{20, 20, 80, 44}, "a long line that runs past the right edge", false},
      {ES_MULTILINE, RECT{20, 60, 120, 100}, "one two three four five six", true},
      {ES_MULTILINE, RECT{20, 60, 120, 100}, "words that wrap on and on until the box is full", false},
  };
  for (const Case& c : cases) {
    HWND e = edit("", c.style, c.place);
    SetFocus(e);
    for (char letter : std::string(c.typed)) {
      if (letter == ' ' && c.enter_for_spaces) key(VK_RETURN);
      else type(std::string(1, letter));
    }
    // An accepted Enter adds two characters for one typed space, so a shorter text shows that
    // input was really refused.
    EXPECT_LT(text_of(e).size(), std::string(c.typed).size()) << c.typed;
    EXPECT_GT(commands(EN_MAXTEXT, e), 0) << c.typed;
    if (c.style & ES_MULTILINE) {
      EXPECT_EQ(SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "every line taken shows";
    } else {
      RECT format{};
      // Compared with the formatting rectangle, the area the control lays its text out in.
      SendMessageA(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
      LRESULT last = SendMessageA(e, EM_POSFROMCHAR, text_of(e).size() - 1, 0);
      EXPECT_LT(static_cast<short>(LOWORD(last)), format.right) << "the last letter shows";
    }
  }
}

// Letters typed one after another, or Backspaces pressed one after another,
// are one operation for Ctrl+Z and EM_UNDO; a second undo takes the first back.
TEST_F(EditTest, UndoTakesBackTheWholeLastOperation) {
  HWND e = edit("");
  SetFocus(e);
  type("hello");
  SendMessageA(e, EM_UNDO, 0, 0);
  EXPECT_EQ(text_of(e), "");
  // The undo is itself an operation, so undoing again brings "hello" back rather than reaching
  // further into the past.
  SendMessageA(e, EM_UNDO, 0, 0);
  EXPECT_EQ(text_of(e), "hello");
  select(e, 5, 5);
  type(" world");
  // Moving the caret from 11 to 2 ends the run of typing. Otherwise the undo below would take "
  // world" away along with "xy".
  select(e, 2, 2);
  type("xy");
  SendMessageA(e, EM_UNDO, 0, 0);
  EXPECT_EQ(text_of(e), "hello world") << "typing elsewhere began an operation of its own";
  select(e, 11, 11);
  key(VK_BACK);
  key(VK_BACK);
  key(VK_BACK);
  EXPECT_EQ(text_of(e), "hello wo");
  // Ctrl has to be down while Z is pressed, so it is held and released around the key. All three
  // Backspaces come back at once.
  key_down(VK_CONTROL);
  key('Z');
  key_up(VK_CONTROL);
  pump();
  EXPECT_EQ(text_of(e), "hello world");
}

}  // namespace
}  // namespace controls_test
