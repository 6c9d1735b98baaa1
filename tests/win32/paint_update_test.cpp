// Update regions, their erase flag, BeginPaint and RedrawWindow.
#include <vector>

#include "paint_fixture.h"

namespace paint_test {
namespace {

// Marks parts of a window invalid or valid and checks which erase and paint messages follow, when
// they come and what region they see. Most tests start from painted_popup, whose pump and cleared
// log leave nothing pending, so counts begin at zero. A handler installed with handle records the
// state in the middle of a message or answers it in the window procedure's place. RedrawWindow and
// its relatives then change the update region, pump delivers the queued paint, and the log,
// update_rect and pixel show the outcome.
class PaintUpdate : public PaintTest {
 protected:
  // A shown popup at (100, 100), 200 x 150, painted and with nothing left to paint.
  HWND painted_popup(DWORD style = 0) {
    HWND hwnd = create(WS_POPUP | WS_VISIBLE | style, RECT{100, 100, 300, 250}, kRed);
    pump();
    clear_log();
    return hwnd;
  }
};

TEST_F(PaintUpdate, EraseNowErasesBeforeRedrawWindowReturns) {
  HWND hwnd = painted_popup();
  struct Case {
    const RECT* rect;
    const char* expected;
  };
  const RECT part{10, 20, 60, 50};
  // A null rectangle stands for the whole client area, 200 x 150 here as the popup has no frame.
  for (const Case& c : {Case{&part, "(10, 20, 60, 50)"}, Case{nullptr, "(0, 0, 200, 150)"}}) {
    std::string inside, clip_box;
    int erased = 0;
    handle(hwnd, [&](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (m != WM_ERASEBKGND) return std::nullopt;
      ++erased;
      // At this point the area is still invalid, unlike in an erase sent by BeginPaint, which
      // validates first.
      inside = update_rect(h);
      RECT clip;
      GetClipBox(reinterpret_cast<HDC>(wp), &clip);
      clip_box = text(clip);
      // Nonzero says that the background is done, so the later BeginPaint sends no second erase
      // and erased stays at 1.
      return 1;
    });
    RedrawWindow(hwnd, c.rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    EXPECT_EQ(erased, 1);
    EXPECT_EQ(inside, c.expected);
    EXPECT_EQ(clip_box, c.expected);
    EXPECT_EQ(count(hwnd, WM_PAINT), 0);  // it comes from the queue
    pump();
    EXPECT_EQ(count(hwnd, WM_PAINT), 1);
    EXPECT_EQ(erased, 1);
    clear_log();
  }
}

TEST_F(PaintUpdate, ValidatingInsideTheEraseLeavesNoPaint) {
  HWND hwnd = painted_popup();
  handle(hwnd, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_ERASEBKGND) return std::nullopt;
    RECT u;
    // TRUE asks GetUpdateRect to erase as well, so the count of one below also shows that it does
    // not send the message again from inside the handler.
    GetUpdateRect(h, &u, TRUE);
    // Takes the whole update region away, which leaves the queue no reason to produce a WM_PAINT.
    ValidateRect(h, &u);
    return 1;
  });
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  EXPECT_EQ(count(hwnd, WM_ERASEBKGND), 1);
  EXPECT_EQ(update_rect(hwnd), "none");
  pump();
  EXPECT_EQ(count(hwnd, WM_PAINT), 0);
}

TEST_F(PaintUpdate, EraseNowWithoutEraseErasesNothing) {
  HWND hwnd = painted_popup();
  // Starts as TRUE, so FALSE at the end can only have come from BeginPaint.
  BOOL erase_reported = TRUE;
  handle(hwnd, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    erase_reported = ps.fErase;
    EndPaint(h, &ps);
    return 0;
  });
  // RDW_ERASENOW only hurries an erase that is already due; without RDW_ERASE nothing is marked
  // for erasing.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASENOW);
  EXPECT_EQ(count(hwnd, WM_ERASEBKGND), 0);
  pump();
  EXPECT_EQ(count(hwnd, WM_ERASEBKGND), 0);
  EXPECT_EQ(count(hwnd, WM_PAINT), 1);
  EXPECT_FALSE(erase_reported);
}

TEST_F(PaintUpdate, UpdateNowPaintsInsideTheCall) {
  HWND hwnd = painted_popup();
  // RDW_UPDATENOW sends WM_PAINT directly, so both messages are in the log before any pump. The
  // pump at the end must add none, because the region is already validated.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  // The erase comes from the BeginPaint inside WM_PAINT.
  const std::vector<Logged> seen = only({WM_ERASEBKGND, WM_PAINT});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_PAINT));
  EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_ERASEBKGND));
  EXPECT_EQ(update_rect(hwnd), "none");
  pump();
  EXPECT_EQ(count(hwnd, WM_PAINT), 1);
}

TEST_F(PaintUpdate, BeginPaintValidatesBeforeItErases) {
  struct Case {
    const char* path;
    std::function<void(HWND)> paint;
  } cases[] = {
      {"queue", [this](HWND) { pump(); }},
      {"RDW_UPDATENOW", [](HWND h) { RedrawWindow(h, nullptr, nullptr, RDW_UPDATENOW); }},
      {"UpdateWindow", [](HWND h) { UpdateWindow(h); }},
  };
  HWND hwnd = painted_popup();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string inside = "unset", clip_box;
    // This value and "unset" are ones the handler must overwrite, so a path that never erases
    // fails the checks.
    BOOL has_update = TRUE;
    handle(hwnd, [&](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (m != WM_ERASEBKGND) return std::nullopt;
      RECT u;
      // FALSE keeps the query from starting an erase of its own. With no update region left it
      // fills the rectangle with zeros.
      has_update = GetUpdateRect(h, &u, FALSE);
      inside = text(u);
      RECT clip;
      GetClipBox(reinterpret_cast<HDC>(wp), &clip);
      clip_box = text(clip);
      return 1;
    });
    const RECT a{10, 20, 60, 50}, b{70, 30, 90, 80};
    InvalidateRect(hwnd, &a, TRUE);
    InvalidateRect(hwnd, &b, TRUE);
    c.paint(hwnd);
    EXPECT_FALSE(has_update);
    EXPECT_EQ(inside, "(0, 0, 0, 0)");
    // The clip still holds the old update region although the window is already valid. Its box
    // joins both pieces: left 10 and top 20 from a, right 90 and bottom 80 from b.
    EXPECT_EQ(clip_box, "(10, 20, 90, 80)");
  }
}

TEST_F(PaintUpdate, EraseAnsweredZeroMakesBeginPaintReportErase) {
  struct Case {
    UINT redraw;  // how the region is invalidated and erased
    LRESULT erase_answer;
    BOOL reported;
  } cases[] = {
      {RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW, 0, TRUE},  // erased early, answered 0
      {RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW, 1, FALSE},
      {RDW_INVALIDATE | RDW_ERASE, 0, TRUE},  // erased by BeginPaint itself
      {RDW_INVALIDATE | RDW_ERASE, 1, FALSE},
      {RDW_INVALIDATE, 0, FALSE},  // never marked for erasing
  };
  HWND hwnd = painted_popup();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.redraw << " answered " << c.erase_answer);
    // Neither TRUE nor FALSE, so a case in which WM_PAINT never came cannot match.
    BOOL reported = -1;
    handle(hwnd, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
      // Zero says that the background was not erased, and BeginPaint hands that on to the painter
      // in fErase.
      if (m == WM_ERASEBKGND) return c.erase_answer;
      if (m != WM_PAINT) return std::nullopt;
      PAINTSTRUCT ps;
      BeginPaint(h, &ps);
      reported = ps.fErase;
      EndPaint(h, &ps);
      return 0;
    });
    RedrawWindow(hwnd, nullptr, nullptr, c.redraw);
    pump();
    EXPECT_EQ(reported, c.reported);
  }
}

TEST_F(PaintUpdate, PaintComesOnlyWhenNothingElseWaits) {
  HWND hwnd = painted_popup();
  // Invalidated before the posts, yet painted after them: WM_PAINT is produced when the queue has
  // nothing else, not in the order of the calls.
  InvalidateRect(hwnd, nullptr, TRUE);
  PostMessageA(hwnd, WM_USER, 0, 0);
  PostMessageA(hwnd, WM_USER + 1, 0, 0);
  pump();
  const std::vector<Logged> seen = only({WM_USER, WM_USER + 1, WM_PAINT});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_USER));
  EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_USER + 1));
  EXPECT_EQ(seen[2].message, static_cast<UINT>(WM_PAINT));
}

TEST_F(PaintUpdate, NoUpdateRegionNoPaintButInternalPaintGetsOne) {
  HWND hwnd = painted_popup();
  pump();
  EXPECT_EQ(count(hwnd, WM_PAINT), 0);

  std::string inside = "unset";
  handle(hwnd, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Only looks; the nullopt below lets the usual painting go on.
    if (m == WM_PAINT) inside = update_rect(h);
    return std::nullopt;
  });
  // Asks for a WM_PAINT without making anything invalid, so the handler must find no update
  // region.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INTERNALPAINT);
  pump();
  EXPECT_EQ(count(hwnd, WM_PAINT), 1);
  EXPECT_EQ(inside, "none");
}

TEST_F(PaintUpdate, BeginPaintClipsToTheUpdateRegionAndValidatesIt) {
  HWND hwnd = painted_popup();
  std::string paint_rect, after;
  handle(hwnd, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    // rcPaint is the bounding box of both pieces, from a's top left (10, 10) to b's bottom right
    // (70, 60).
    paint_rect = text(ps.rcPaint);
    after = update_rect(h);
    // Deliberately covers the whole client area, so that only the DC's clip decides which pixels
    // turn green.
    fill(dc, RECT{0, 0, 200, 150}, kGreen);
    EndPaint(h, &ps);
    return 0;
  });
  RECT a{10, 10, 30, 30}, b{50, 40, 70, 60};
  InvalidateRect(hwnd, &a, FALSE);
  InvalidateRect(hwnd, &b, FALSE);
  pump();
  EXPECT_EQ(paint_rect, "(10, 10, 70, 60)");
  EXPECT_EQ(after, "none");
  EXPECT_EQ(pixel(115, 115), kGreen);
  EXPECT_EQ(pixel(165, 155), kGreen);
  // Client (40, 20) is right of a and above b.
  EXPECT_EQ(pixel(140, 120), kRed);  // inside the bounding box, outside the region
  EXPECT_EQ(pixel(105, 105), kRed);
}

TEST_F(PaintUpdate, ValidateRectTakesPartOfTheRegionAway) {
  HWND hwnd = painted_popup();
  RECT all{0, 0, 100, 100}, left{0, 0, 50, 100};
  InvalidateRect(hwnd, &all, TRUE);
  ValidateRect(hwnd, &left);
  // Taking away columns 0..49 leaves a plain rectangle, so its bounding box is the exact
  // remainder.
  EXPECT_EQ(update_rect(hwnd), "(50, 0, 100, 100)");
  ValidateRect(hwnd, nullptr);
  EXPECT_EQ(update_rect(hwnd), "none");
  pump();
  EXPECT_EQ(count(hwnd, WM_PAINT), 0);
}

TEST_F(PaintUpdate, GetUpdateRgnGivesTheExactRegion) {
  HWND hwnd = painted_popup();
  RECT a{0, 0, 10, 10}, b{20, 20, 30, 30};
  InvalidateRect(hwnd, &a, FALSE);
  InvalidateRect(hwnd, &b, FALSE);
  // GetUpdateRgn writes into an existing region, so an empty one is made first; its contents are
  // replaced by each call.
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetUpdateRgn(hwnd, rgn, FALSE), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(rgn, 5, 5));
  // Inside the bounding box of the two squares but in neither, which a bare update rectangle could
  // not tell.
  EXPECT_FALSE(PtInRegion(rgn, 15, 15));
  EXPECT_TRUE(PtInRegion(rgn, 25, 25));
  // Validating with the region just read leaves nothing invalid, hence NULLREGION next.
  ValidateRgn(hwnd, rgn);
  EXPECT_EQ(GetUpdateRgn(hwnd, rgn, FALSE), NULLREGION);
  DeleteObject(rgn);
}

TEST_F(PaintUpdate, UpdateWindowPaintsOnlyWhatIsInvalid) {
  HWND hwnd = painted_popup();
  UpdateWindow(hwnd);
  EXPECT_EQ(count(hwnd, WM_PAINT), 0);
  InvalidateRect(hwnd, nullptr, FALSE);
  // No pump is needed: UpdateWindow sends WM_PAINT itself when there is an update region, and
  // sends nothing when there is none, as above.
  UpdateWindow(hwnd);
  EXPECT_EQ(count(hwnd, WM_PAINT), 1);
}

TEST_F(PaintUpdate, ChildrenAreInvalidatedAlongAsClipChildrenAndTheFlagsSay) {
  struct Case {
    DWORD parent_style;
    UINT flags;
    bool child_invalid;
  } cases[] = {
      {WS_CLIPCHILDREN, RDW_INVALIDATE, false},
      {WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ALLCHILDREN, true},
      {0, RDW_INVALIDATE, true},
      {0, RDW_INVALIDATE | RDW_NOCHILDREN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parent_style << " " << c.flags);
    HWND parent = painted_popup(c.parent_style);
    HWND child = create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, kBlue, parent);
    // Finishes the new child's first paint, so that what is invalid afterwards comes from
    // RedrawWindow alone.
    pump();
    RECT part{0, 0, 40, 40};
    RedrawWindow(parent, &part, nullptr, c.flags);
    // The area 0..40 meets the child, placed at 20, in 20..40 of the parent, which is 0..20 in the
    // child's own coordinates.
    EXPECT_EQ(update_rect(child), c.child_invalid ? "(0, 0, 20, 20)" : "none");
    // Cutting the child out would leave an L shape, whose bounding box is still the whole part, so
    // one expectation serves all the cases.
    EXPECT_EQ(update_rect(parent), "(0, 0, 40, 40)");
    DestroyWindow(parent);
  }
}

TEST_F(PaintUpdate, ParentsArePaintedBeforeTheirChildren) {
  HWND parent = painted_popup();
  HWND first = create(WS_CHILD | WS_VISIBLE, RECT{20, 20, 70, 70}, kBlue, parent);
  HWND second = create(WS_CHILD | WS_VISIBLE, RECT{80, 20, 130, 70}, kBlue, parent);
  HWND grandchild = create(WS_CHILD | WS_VISIBLE, RECT{5, 5, 20, 20}, kGreen, first);
  pump();
  clear_log();
  // The popup lacks WS_CLIPCHILDREN, so this invalidates the windows inside it too.
  InvalidateRect(parent, nullptr, TRUE);
  pump();
  const std::vector<Logged> seen = only({WM_PAINT});
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].hwnd, parent);
  EXPECT_EQ(seen[1].hwnd, first);
  // The order goes down before it goes across: the first child's own child is painted before the
  // second child.
  EXPECT_EQ(seen[2].hwnd, grandchild);
  EXPECT_EQ(seen[3].hwnd, second);
}

TEST_F(PaintUpdate, FrameFlagSendsNcPaintAndNoFrameDropsIt) {
  HWND hwnd = painted_popup(WS_BORDER);
  // RDW_ERASENOW delivers the frame's WM_NCPAINT inside the call as well, so it is counted without
  // a pump.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASENOW);
  EXPECT_EQ(count(hwnd, WM_NCPAINT), 1);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  // The call before only marked the frame. Validating drops the client part and RDW_NOFRAME the
  // pending frame paint, so the pump finds neither.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME);
  pump();
  EXPECT_EQ(count(hwnd, WM_NCPAINT), 1);
  EXPECT_EQ(count(hwnd, WM_PAINT), 0);
}

// RDW_FRAME reaches the frame only where the area meets it: client
// coordinates, the one-pixel border at -1 and 198 across, -1 and 148 down.
TEST_F(PaintUpdate, FrameIsPaintedWhenTheAreaMeetsIt) {
  struct Case {
    std::vector<RECT> area;
    int frame_paints;
  };
  const Case cases[] = {
      {{RECT{10, 10, 50, 50}}, 0},                        // inside the client area
      {{RECT{-1, 10, 5, 20}}, 1},                         // over the left border
      {{RECT{190, 140, 260, 200}}, 1},                    // over the bottom right corner and beyond
      {{RECT{300, 300, 320, 320}}, 0},                    // outside the window
      {{RECT{-1, -1, 199, 149}}, 1},                      // the whole window
      {{RECT{10, 10, 20, 20}, RECT{30, 30, 40, 40}}, 0},  // two pieces inside
      {{RECT{10, 10, 20, 20}, RECT{-1, 60, 3, 70}}, 1},   // one piece on the border
  };
  HWND hwnd = painted_popup(WS_BORDER);
  for (const Case& c : cases) {
    // Starts empty and gathers the pieces with RGN_OR. CombineRgn copies their area, so each piece
    // can be deleted at once.
    HRGN area = CreateRectRgn(0, 0, 0, 0);
    for (const RECT& r : c.area) {
      HRGN piece = CreateRectRgnIndirect(&r);
      CombineRgn(area, area, piece, RGN_OR);
      DeleteObject(piece);
    }
    clear_log();
    // The region gives the area, so the rectangle is null. RDW_UPDATENOW has the frame painted
    // before the call returns, ready to be counted.
    RedrawWindow(hwnd, nullptr, area, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    DeleteObject(area);
    EXPECT_EQ(count(hwnd, WM_NCPAINT), c.frame_paints) << c.area[0].left << ", " << c.area[0].top;
  }
}

TEST_F(PaintUpdate, DefaultEraseFillsWithTheClassBackground) {
  HBRUSH blue = CreateSolidBrush(kBlue);
  struct Case {
    const char* name;
    HBRUSH background;
    COLORREF expected;
  } cases[] = {
      {"PaintSystemColour", reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), GetSysColor(COLOR_WINDOW)},
      {"PaintOwnBrush", blue, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WNDCLASSA cls{};
    // The default procedure handles the messages directly, so the erase and the paint under test
    // are its own and not those of the logging class.
    cls.lpfnWndProc = DefWindowProcA;
    cls.lpszClassName = c.name;
    cls.hbrBackground = c.background;
    ASSERT_NE(RegisterClassA(&cls), 0);
    HWND hwnd = CreateWindowExA(0, c.name, "", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, nullptr, nullptr, nullptr,
                                nullptr);
    // A colour that neither case expects, so that the pixel can only match if the erase really
    // repainted it.
    fill_client(hwnd, kMagenta);
    // TRUE marks the area for erasing; without it the magenta would stay.
    InvalidateRect(hwnd, nullptr, TRUE);
    pump();
    EXPECT_EQ(pixel(120, 120), c.expected);
    DestroyWindow(hwnd);
  }
  DeleteObject(blue);
}

}  // namespace
}  // namespace paint_test
