/*
 * Drives the LISTBOX control with messages and injected input, then checks its contents,
 * selection, notifications and scrolling. The helpers build a box inside the fixture's parent,
 * fill it and turn an item index into a screen point to click. Expected scroll positions are
 * worked out from the measured client and item heights, so they do not depend on the font.
 * Keyboard tests must set the focus first, since injected keys go to the focused window, and the
 * drag test also moves the host's clock to fire the repeat timer.
 */
#include "controls_fixture.h"

#include "win32_host.h"

namespace controls_test {
namespace {

class ListBoxTest : public ControlsTest {
 protected:
  // The height is that of the whole window; the client edge takes 2 pixels at top and bottom, and
  // without LBS_NOINTEGRALHEIGHT the box may shrink further to fit whole items.
  HWND list(DWORD style, int height = 100) { return create("LISTBOX", "", style, RECT{20, 20, 180, 20 + height}, 3, WS_EX_CLIENTEDGE); }
  static void add(HWND hwnd, const char* text) { SendMessageA(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
  static void fill(HWND hwnd, int n) {
    for (int i = 0; i < n; ++i) add(hwnd, ("item " + std::to_string(i)).c_str());
  }
  static std::string item(HWND hwnd, int index) {
    char buffer[256] = {};
    // A bad index comes back as a marker string, so a comparison fails with readable text instead
    // of an empty string.
    if (SendMessageA(hwnd, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer)) == LB_ERR) return "<error>";
    return buffer;
  }
  static int item_height(HWND hwnd) { return static_cast<int>(SendMessageA(hwnd, LB_GETITEMHEIGHT, 0, 0)); }
  static int client_height(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.bottom;
  }
  static POINT item_point(HWND hwnd, int index) {
    int top = static_cast<int>(SendMessageA(hwnd, LB_GETTOPINDEX, 0, 0));
    // Rows are counted from the first visible item, and half a row more hits the middle. With top
    // 5, index 7 and 13-pixel items, y is 2 * 13 + 6 = 32. The item must be in view, or the point
    // falls outside the list.
    return screen(hwnd, 20, (index - top) * item_height(hwnd) + item_height(hwnd) / 2);
  }
};

TEST_F(ListBoxTest, StringsAreAddedInsertedAndDeleted) {
  HWND lb = list(0);
  add(lb, "b");
  add(lb, "c");
  EXPECT_EQ(SendMessageA(lb, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("a")), 0);
  // Index -1 appends, so the new item lands at 3 behind a, b and c, whereas an index past the end,
  // such as 9 below, is refused.
  EXPECT_EQ(SendMessageA(lb, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("d")), 3);
  EXPECT_EQ(SendMessageA(lb, LB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(item(lb, 0) + item(lb, 1) + item(lb, 2) + item(lb, 3), "abcd");
  EXPECT_EQ(SendMessageA(lb, LB_GETTEXTLEN, 2, 0), 1);
  EXPECT_EQ(SendMessageA(lb, LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("x")), LB_ERR);
  // Deleting answers with the number of items left, not with an index.
  EXPECT_EQ(SendMessageA(lb, LB_DELETESTRING, 1, 0), 3);
  EXPECT_EQ(item(lb, 1), "c");
  EXPECT_EQ(item(lb, 7), "<error>");
  EXPECT_EQ(SendMessageA(lb, LB_GETTEXTLEN, 7, 0), LB_ERR);
  SendMessageA(lb, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageA(lb, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListBoxTest, InsertingAtTheTopKeepsTheSelectedItem) {
  HWND lb = list(0);
  fill(lb, 3);
  SendMessageA(lb, LB_SETCURSEL, 1, 0);
  SendMessageA(lb, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("newest"));
  // The selection follows the item rather than the index: "item 1" was pushed from 1 to 2.
  // Deleting that item then leaves nothing selected instead of passing the selection to a
  // neighbour.
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(item(lb, 0), "newest");
  SendMessageA(lb, LB_DELETESTRING, 2, 0);
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, SortedListBoxKeepsOrder) {
  // With LBS_SORT, LB_ADDSTRING picks the place by comparison, so the order of the calls below
  // does not matter.
  HWND lb = list(LBS_SORT);
  add(lb, "pear");
  add(lb, "Apple");
  add(lb, "fig");
  EXPECT_EQ(item(lb, 0) + "," + item(lb, 1) + "," + item(lb, 2), "Apple,fig,pear");
}

TEST_F(ListBoxTest, AClickSelectsAndNotifies) {
  HWND lb = list(LBS_NOTIFY);
  fill(lb, 5);
  click(item_point(lb, 2));
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(commands(LBN_SELCHANGE, lb), 1);
  EXPECT_EQ(GetFocus(), lb);
  // No time passes on purpose between the two clicks and they hit the same point, so the second
  // arrives as a double click.
  click(item_point(lb, 2));
  EXPECT_EQ(commands(LBN_SELCHANGE, lb), 1) << "the same item again is no change";
  EXPECT_EQ(commands(LBN_DBLCLK, lb), 1) << "the second click came within the double-click time";
  POINT selected = item_point(lb, 2);
  // The probe lies 100 pixels to the right of the click point, past the short text, so it reads
  // the row's background.
  EXPECT_EQ(pixel(POINT{selected.x + 100, selected.y}), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(ListBoxTest, WithoutLbsNotifyNothingIsReported) {
  HWND lb = list(0);
  fill(lb, 5);
  click(item_point(lb, 1));
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(notices(WM_COMMAND).size(), 0u);
}

TEST_F(ListBoxTest, ArrowKeysMoveTheSelection) {
  HWND lb = list(LBS_NOTIFY | WS_VSCROLL);
  fill(lb, 20);
  // Whole rows in view. A page step moves by rows - 1, so with six rows Page Down goes from 0 to
  // 5, End to 19 and Page Up to 14.
  int rows = client_height(lb) / item_height(lb);
  SetFocus(lb);
  struct Step {
    WORD vk;
    int selected;
  };
  // Nothing is selected at first, so the first Down picks item 0 instead of moving on to 1, and
  // the second Up shows that the selection stops at the top.
  for (Step step : {Step{VK_DOWN, 0}, Step{VK_DOWN, 1}, Step{VK_UP, 0}, Step{VK_UP, 0}, Step{VK_NEXT, rows - 1},
                    Step{VK_END, 19}, Step{VK_PRIOR, 19 - (rows - 1)}, Step{VK_HOME, 0}}) {
    key(step.vk);
    EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), step.selected) << "after key " << step.vk;
  }
  key(VK_END);
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 20 - rows) << "the selection scrolls into view";
}

TEST_F(ListBoxTest, KeysReportTheChangeAndTypingJumpsToAnItem) {
  HWND lb = list(LBS_NOTIFY);
  add(lb, "apple");
  add(lb, "banana");
  add(lb, "blueberry");
  add(lb, "cherry");
  SetFocus(lb);
  key(VK_DOWN);
  key(VK_DOWN);
  EXPECT_EQ(commands(LBN_SELCHANGE, lb), 2);
  type("c");
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 3);
  // The search starts after the selected item and wraps: from "cherry" at 3 it comes round to
  // "banana" at 1, and the next b goes on to "blueberry" at 2.
  type("b");
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 1) << "the search goes round from the selection";
  type("b");
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), 2);
  // Start index -1 searches from the first item, and the match ignores case although the whole
  // string has to agree.
  EXPECT_EQ(SendMessageA(lb, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("CHERRY")), 3);
  EXPECT_EQ(SendMessageA(lb, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("x")), LB_ERR);
}

TEST_F(ListBoxTest, HeightShrinksToWholeItemsUnlessNoIntegralHeight) {
  HWND integral = list(0, 100);
  // A client area of up to 96 pixels is cut to a multiple of the item height; 13-pixel items, for
  // example, would leave 7 * 13 = 91.
  EXPECT_EQ(client_height(integral) % item_height(integral), 0);
  EXPECT_LE(client_height(integral), 96);
  HWND free = list(LBS_NOINTEGRALHEIGHT, 100);
  EXPECT_EQ(client_height(free), 96) << "100 less the 2-pixel client edge";
}

TEST_F(ListBoxTest, ScrollBarShowsOnlyWhileItemsOverflow) {
  HWND lb = list(WS_VSCROLL);
  fill(lb, 2);
  // The style bit itself is cleared while everything fits, although the box was created with it.
  EXPECT_FALSE(GetWindowLongA(lb, GWL_STYLE) & WS_VSCROLL);
  RECT before;
  GetClientRect(lb, &before);
  // These come on top of the first two, making 22 items, which no longer fit.
  fill(lb, 20);
  EXPECT_TRUE(GetWindowLongA(lb, GWL_STYLE) & WS_VSCROLL);
  RECT after;
  GetClientRect(lb, &after);
  EXPECT_EQ(before.right - after.right, GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(ListBoxTest, ScrollBarArrowsPageAreaAndThumbScrollTheList) {
  HWND lb = list(WS_VSCROLL);
  fill(lb, 30);
  int rows = client_height(lb) / item_height(lb);
  RECT window;
  GetWindowRect(lb, &window);
  // The bar lies inside the 2-pixel client edge, and half its width further in is its middle.
  int bar_x = window.right - 2 - GetSystemMetrics(SM_CXVSCROLL) / 2;
  POINT down_arrow{bar_x, window.bottom - 2 - 8};
  POINT up_arrow{bar_x, window.top + 2 + 8};
  click(down_arrow);
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 1);
  click(up_arrow);
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 0);
  // Twenty pixels up is just above the 16-pixel arrow. The page step is one less than the visible
  // rows, so the former last row becomes the first.
  click(POINT{bar_x, window.bottom - 2 - 20});  // the page area below the thumb
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), rows - 1);
  SendMessageA(lb, LB_SETTOPINDEX, 0, 0);
  pump();
  // With the list back at the top the thumb touches the up arrow: 2 for the edge, 16 for the arrow
  // and 3 more to be inside it.
  POINT thumb{bar_x, window.top + 2 + 16 + 3};
  press(thumb);
  move(POINT{bar_x, window.bottom});
  release(POINT{bar_x, window.bottom});
  // Dragging past the end of the track stops at the last full page, which is top item 24 when six
  // rows show.
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 30 - rows);
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), LB_ERR) << "scrolling selects nothing";
}

TEST_F(ListBoxTest, DraggingPastTheBottomMovesOnOneItemAtATime) {
  HWND lb = list(WS_VSCROLL);
  fill(lb, 30);
  int rows = client_height(lb) / item_height(lb);
  press(item_point(lb, 0));
  // However far below the list the pointer goes, one move advances one item. With six rows, item 6
  // is selected and the top becomes 1; the timer tick then gives 7 and 2.
  move(screen(lb, 20, client_height(lb) + 200));
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), rows);
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 1);
  Win32HostAdvanceClock(50);  // held still below the list, it keeps moving
  pump();
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), rows + 1);
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 2);
  release(screen(lb, 20, client_height(lb) + 200));
  // Another timer period has to pass here, or a repeat still running after the release would go
  // unnoticed.
  Win32HostAdvanceClock(50);
  pump();
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), rows + 1) << "and stops with the release";
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ListBoxTest, TopIndexAndSelectionScrollIntoView) {
  HWND lb = list(WS_VSCROLL);
  fill(lb, 30);
  int rows = client_height(lb) / item_height(lb);
  EXPECT_EQ(SendMessageA(lb, LB_SETTOPINDEX, 10, 0), LB_OKAY);
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 10);
  // Index 29 exists, so the call succeeds, but the top is held at 30 - rows; index 40 does not
  // exist and is refused.
  EXPECT_EQ(SendMessageA(lb, LB_SETTOPINDEX, 29, 0), LB_OKAY);
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 30 - rows) << "the last page is full";
  EXPECT_EQ(SendMessageA(lb, LB_SETTOPINDEX, 40, 0), LB_ERR);
  SendMessageA(lb, LB_SETCURSEL, 2, 0);
  EXPECT_EQ(SendMessageA(lb, LB_GETTOPINDEX, 0, 0), 2);
  EXPECT_EQ(SendMessageA(lb, LB_SETCURSEL, 99, 0), LB_ERR);
  // The refused index also clears the selection of item 2 made just before.
  EXPECT_EQ(SendMessageA(lb, LB_GETCURSEL, 0, 0), LB_ERR);
}

}  // namespace
}  // namespace controls_test
