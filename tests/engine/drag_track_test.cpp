// The tracking rectangle follows the mouse for a move and for each of the
// eight grab boxes, snaps to the grid of the window under the cursor, and the
// host hears DragMove or DragResize at every step.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/dragging/drag.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "winapi/geometry.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

// Each test starts with pic1 attached and rec1 hearing its events. The helpers set the button's
// start rectangle, the selection, the screen position and the grid; the tests then press, move in
// steps and release, checking the outline and the events between steps and the button's place
// after the release.
class DragTrackTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
  }

  // Puts the button at a client rectangle of pic1.
  void PlaceButton(const RECT& r) {
    // A child window is positioned in its parent's client coordinates, so r goes in unconverted as
    // long as the button is still a child of pic1.
    SetWindowPos(button(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
  }

  // A click that selects the button without moving it.
  void SelectButton() {
    ClickAt(CentreOf(button()));
    // A failed ASSERT leaves only this helper: the test would run on with the old events still
    // recorded. Clearing them last makes later counts cover the drag alone.
    ASSERT_EQ(VisibleGrabBoxes(pic1()), 8);
    rec1.heard.clear();
  }

  // Moves the form so that pic1's client origin lies at a screen point.
  void PutPic1ClientOriginAt(POINT screen) {
    // Shifts the form by the distance between the present and the wanted origin; pic1 travels with
    // its form, so the same distance brings its client corner onto the point.
    POINT origin{0, 0};
    ClientToScreen(pic1(), &origin);
    const RECT frame = WindowRectOf(form().hwnd());
    SetWindowPos(form().hwnd(), nullptr, frame.left + screen.x - origin.x,
                 frame.top + screen.y - origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
  }

  // The grid belongs to this one container, and a drag uses the grid of the container under the
  // cursor. -1 switches snapping on and 0 switches it off.
  void SnapPic(forms::PictureBox* pic, LONG pitch) {
    LONG size = pitch;
    m_Tolvane::SetGridSize(pic, size);
    m_Tolvane::SetSnapToGrid(pic, -1);
    Pump();
  }
};

TEST_F(DragTrackTest, MoveFollowsTheMouseAndReportsEveryStep) {
  const RECT start = WindowRectOf(button());
  // Taken before the press, because the outline is found by comparing the screen with this
  // picture; a picture with the outline already in it would hide it.
  const std::vector<DWORD> before = ScreenNow();
  PressAt(CentreOf(button()));
  MoveBy(-20, 7);
  const HeardEvent step = rec1.Last("DragMove");
  EXPECT_EQ(step.container, pic1());
  EXPECT_EQ(step.object, button());
  // The event carries screen coordinates, like the start rectangle, and gives the size as width
  // and height rather than as right and bottom edges.
  EXPECT_EQ(step.x, start.left - 20);
  EXPECT_EQ(step.y, start.top + 7);
  EXPECT_EQ(step.width, start.right - start.left);
  EXPECT_EQ(step.height, start.bottom - start.top);
  EXPECT_RECT_EQ((RECT{start.left - 20, start.top + 7, start.right - 20, start.bottom + 7}),
                 InvertedOutline(before));
  EXPECT_EQ(rec1.Count("DragResize"), 0);
  ReleaseHere();
  EXPECT_RECT_EQ((RECT{start.left - 20, start.top + 7, start.right - 20, start.bottom + 7}),
                 WindowRectOf(button()));
}

// One grab box with the cursor it shows and four factors of 0 or 1 that multiply the mouse
// distance for each edge. Box 6 has left and bottom set, so it is the bottom-left corner.
struct ResizeCase {
  int box;
  LPCSTR cursor;
  int left, top, right, bottom;  // which edges follow (dx, dy)
};

TEST_F(DragTrackTest, EveryGrabBoxResizesItsEdgesWithItsCursor) {
  const ResizeCase cases[] = {
      {1, IDC_SIZENWSE, 1, 1, 0, 0}, {2, IDC_SIZENS, 0, 1, 0, 0}, {3, IDC_SIZENESW, 0, 1, 1, 0},
      {4, IDC_SIZEWE, 1, 0, 0, 0},   {5, IDC_SIZEWE, 0, 0, 1, 0}, {6, IDC_SIZENESW, 1, 0, 0, 1},
      {7, IDC_SIZENS, 0, 0, 0, 1},   {8, IDC_SIZENWSE, 0, 0, 1, 1},
  };
  // Different signs and sizes, so an edge that followed the wrong axis would end in the wrong
  // place.
  const LONG dx = -13, dy = 9;
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE("grab box " + std::to_string(c.box));
    // The round before left the button resized, so each box starts again from kButton.
    PlaceButton(kButton);
    SelectButton();
    const RECT r = PlaceOf(button());
    PressAt(GrabBoxCentre(pic1(), c.box));
    ASSERT_TRUE(State().Dragging);
    MoveBy(dx, dy);
    // LoadCursor returns the same shared handle for a system cursor each time, so comparing
    // handles is enough to compare shapes.
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, c.cursor));
    EXPECT_EQ(rec1.Last("DragResize").size_mode, c.box);
    EXPECT_EQ(rec1.Count("DragMove"), 0);
    ReleaseHere();
    // With (-13, 9), box 3 moves the top edge by 9 and the right edge by -13; its factors of 0
    // leave the left and bottom edges where they were.
    EXPECT_RECT_EQ((RECT{r.left + c.left * dx, r.top + c.top * dy, r.right + c.right * dx,
                         r.bottom + c.bottom * dy}),
                   PlaceOf(button()));
    EXPECT_EQ(GetParent(button()), pic1());
    EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
    EXPECT_TRUE(rec1.ScreenRestored());
  }
}

TEST_F(DragTrackTest, GrabBoxesShowTheirSizingCursorUnderTheMouse) {
  SelectButton();
  const LPCSTR cursors[] = {IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE,
                            IDC_SIZEWE,   IDC_SIZENESW, IDC_SIZENS, IDC_SIZENWSE};
  for (int box = 1; box <= 8; ++box) {
    // Parks the mouse elsewhere in pic1 between boxes. Boxes 4 and 5 share a cursor, so without
    // this stop box 5 could pass with the cursor left over from box 4.
    MoveTo(ScreenPoint(pic1(), POINT{150, 260}));
    MoveTo(GrabBoxCentre(pic1(), box));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, cursors[box - 1])) << "box " << box;
  }
}

TEST_F(DragTrackTest, EveryStepIsReportedWhileTheSnappedOutlineWaitsForHalfACell) {
  PlaceButton(RECT{15, 95, 65, 120});  // on the grid of pitch 8
  SnapPic(form().pic1, 8);
  const RECT start = WindowRectOf(button());
  const std::vector<DWORD> before = ScreenNow();
  PressAt(CentreOf(button()));
  // A mouse move that changes no coordinate; the step reads the cursor itself.
  SendMessageA(pic1(), WM_MOUSEMOVE, 0, 0);
  ASSERT_EQ(rec1.Count("DragMove"), 1);
  EXPECT_EQ(rec1.Last("DragMove").x, start.left);
  // The first step already draws the outline, and it equals the start: 15 / 8 = 1.875 goes to 2
  // and 2 * 8 - 1 = 15, while 95 / 8 = 11.875 goes to 12 and 12 * 8 - 1 = 95.
  const RECT shown = InvertedOutline(before);
  EXPECT_RECT_EQ(start, shown);
  // Up to and including the half-way point (client left 20, 2.5 cells, goes
  // to the even 2) the outline stays while the raw rectangle moves.
  for (LONG dx = 1; dx <= 4; ++dx) {
    MoveBy(1, 0);
    EXPECT_EQ(rec1.Last("DragMove").x, start.left + dx);
    EXPECT_RECT_EQ(shown, InvertedOutline(before));
  }
  MoveBy(1, 0);
  EXPECT_RECT_EQ(shown, InvertedOutline(before));
  // The sixth pixel brings the client left to 21: 21 / 8 = 2.625 goes to 3, and 3 * 8 - 1 = 23 is
  // eight pixels right of 15.
  MoveBy(1, 0);
  EXPECT_RECT_EQ((RECT{start.left + 8, start.top, start.right + 8, start.bottom}),
                 InvertedOutline(before));
  ReleaseHere();
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DragTrackTest, RightBoxDraggedPastTheLeftEdgeInvertsThenNormalisesAtTheDrop) {
  // A 50-pixel-wide child from screen x 100 to 150.
  POINT origin{0, 0};
  ClientToScreen(pic1(), &origin);
  // Subtracting the origin turns the wanted screen columns into client ones, so the x values below
  // can be read as screen positions.
  PlaceButton(RECT{100 - origin.x, 100, 150 - origin.x, 125});
  ASSERT_EQ(WindowRectOf(button()).left, 100);
  SelectButton();
  const std::vector<DWORD> selected = ScreenNow();
  PressAt(GrabBoxCentre(pic1(), 5));
  // Eight steps of -10 take the right edge from 150 to 70, past the left edge at 100. The event
  // keeps the sign, 70 - 100 = -30, and its x stays at the edge that does not move.
  for (int i = 0; i < 8; ++i) MoveBy(-10, 0);
  EXPECT_EQ(rec1.Last("DragResize").width, -30);
  EXPECT_EQ(rec1.Last("DragResize").x, 100);
  // The outline is drawn with its edges in order, 70 to 100, and the drop gives the child that
  // same ordered rectangle.
  const RECT shown = InvertedOutline(selected);
  EXPECT_EQ(shown.left, 70);
  EXPECT_EQ(shown.right, 100);
  ReleaseHere();
  EXPECT_EQ(WindowRectOf(button()).left, 70);
  EXPECT_EQ(WindowRectOf(button()).right - WindowRectOf(button()).left, 30);
  EXPECT_EQ(GetParent(button()), pic1());
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DragTrackTest, MoveSnapsTheCornerAndKeepsTheWidth) {
  PutPic1ClientOriginAt(POINT{100, 200});
  PlaceButton(RECT{13, 5, 63, 30});  // screen (113, 205, 163, 230)
  SnapPic(form().pic1, 8);
  const std::vector<DWORD> before = ScreenNow();
  PressAt(CentreOf(button()));
  // Out and back: the raw rectangle ends where it began, so any difference in the outline comes
  // from snapping alone.
  MoveBy(1, 0);
  MoveBy(-1, 0);  // CurRect is the child's rectangle again
  // 13 / 8 = 1.625 goes to 2, so the left is 2 * 8 - 1 = 15, or 115 on screen; 5 / 8 goes to 1, so
  // the top is 7, or 207. Right and bottom follow from the unchanged size of 50 by 25.
  EXPECT_RECT_EQ((RECT{115, 207, 165, 232}), InvertedOutline(before));
  EXPECT_EQ(rec1.Last("DragMove").x, 113);  // the event carries the raw rectangle
  ReleaseHere();
  EXPECT_RECT_EQ((RECT{15, 7, 65, 32}), PlaceOf(button()));
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DragTrackTest, CornerResizeSnapsOnlyItsEdges) {
  PutPic1ClientOriginAt(POINT{100, 200});
  PlaceButton(RECT{13, 5, 63, 30});
  SelectButton();
  // Snapping goes on after the selecting click, so the drag starts from the exact rectangle above.
  SnapPic(form().pic1, 8);
  PressAt(GrabBoxCentre(pic1(), 8));
  MoveBy(1, 1);
  MoveBy(-1, -1);
  ReleaseHere();
  // 63 / 8 = 7.875 goes to 8 and 30 / 8 = 3.75 goes to 4, giving 64 and 32. A dragged right or
  // bottom edge lands on the grid line itself, without the 1 taken off a moved corner; left and
  // top stay off the grid.
  EXPECT_RECT_EQ((RECT{13, 5, 64, 32}), PlaceOf(button()));
}

TEST_F(DragTrackTest, HalvesAndNegativeEdgesSnapToTheEvenNeighbour) {
  struct EdgeCase {
    int box;       // 0 moves the button, 5 drags its right edge
    LONG edge;     // client left (move) or right (box 5) before the drag
    LONG snapped;  // the same edge after the drop
  };
  // Exact halves go to the even multiple: 12 / 8 = 1.5 and 20 / 8 = 2.5 both give 2, hence 15 for
  // a moved left edge and 16 for a dragged right edge. Below zero it works alike: -5 / 8 = -0.625
  // goes to -1, and -8 - 1 = -9.
  const EdgeCase cases[] = {
      {0, 4, -1},   {0, 12, 15},  {0, 20, 15},   {0, 28, 31}, {0, -4, -1},
      {0, -5, -9},  {0, -12, -17}, {0, -20, -17}, {5, 12, 16}, {5, 20, 16},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE("box " + std::to_string(c.box) + ", edge " + std::to_string(c.edge));
    // The round before left snapping on; it has to be off while the button is placed and selected.
    m_Tolvane::SetSnapToGrid(form().pic1, 0);
    PlaceButton(c.box == 0 ? RECT{c.edge, 100, c.edge + 50, 125} : RECT{0, 100, c.edge, 125});
    SelectButton();
    SnapPic(form().pic1, 8);
    PressAt(c.box == 0 ? CentreOf(button()) : GrabBoxCentre(pic1(), c.box));
    MoveBy(1, 0);
    MoveBy(-1, 0);  // CurRect is the child's rectangle again
    ReleaseHere();
    const RECT place = PlaceOf(button());
    if (c.box == 0) {
      EXPECT_EQ(place.left, c.snapped);
      EXPECT_EQ(place.top, 95);  // 100 / 8 = 12.5 goes to 12
      EXPECT_EQ(place.right - place.left, 50);
    } else {
      // A resize from the right leaves the left edge at 0, where a snapped move would have put it
      // at -1.
      EXPECT_EQ(place.left, 0);
      EXPECT_EQ(place.right, c.snapped);
    }
  }
}

TEST_F(DragTrackTest, OddPitchAndSmallPitches) {
  struct PitchCase {
    LONG pitch;
    LONG left;  // client left after a move that leaves CurRect at client left 7
  };
  // SetGridSize stores at least 3; a "GridSize" of 2 the host writes itself.
  for (const PitchCase& c : {PitchCase{5, 4}, PitchCase{2, 7}, PitchCase{0, 7}}) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch));
    PlaceButton(RECT{7, 100, 57, 125});
    SnapPic(form().pic1, 5);
    // Overwrites the 5 that SnapPic stored and leaves snapping on, so the pitches 2 and 0 reach
    // the drag as they are.
    SetPropA(pic1(), m_Tolvane::Prop::GridSize, reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(c.pitch)));
    PressAt(CentreOf(button()));
    MoveBy(1, 0);
    MoveBy(-1, 0);
    ReleaseHere();
    // Pitch 5: 7 / 5 = 1.4 goes to 1, and 5 - 1 = 4. Pitch 2: 3.5 goes to the even 4, and 8 - 1 =
    // 7, the old place. Pitch 0 cannot be divided by, and the edge keeps its raw 7.
    EXPECT_EQ(PlaceOf(button()).left, c.left);
  }
}

TEST_F(DragTrackTest, SnapsToTheGridOfAnotherAcceptingContainer) {
  Attach(form().pic2, &rec2, -1);
  SnapPic(form().pic2, 10);
  DragFromTo(CentreOf(button()), ScreenPoint(pic2(), POINT{203, 64}));
  ASSERT_EQ(GetParent(button()), pic2());
  const RECT place = PlaceOf(button());
  // A moved corner lands one pixel before a grid line, at 9, 19, 29 and so on in pic2's own client
  // coordinates, so adding 1 gives a multiple of the pitch.
  EXPECT_EQ((place.left + 1) % 10, 0) << ShowRect(place);
  EXPECT_EQ((place.top + 1) % 10, 0) << ShowRect(place);
  EXPECT_EQ(place.right - place.left, kButton.right - kButton.left);
  EXPECT_TRUE(rec1.ScreenRestored());
}

TEST_F(DragTrackTest, AcceptDragDropOtherThanOneSnapsButRefusesTheDrop) {
  Attach(form().pic2, &rec2);
  SnapPic(form().pic2, 10);
  // Property values are pointer-sized: bits above the low half count too.
  const LONG_PTR high_half = LONG_PTR{1} << (4 * sizeof(LONG_PTR));
  // The low half of this value is zero, so a read cut to that half would take snapping for off.
  SetPropA(pic2(), m_Tolvane::Prop::SnapToGrid, reinterpret_cast<HANDLE>(high_half));
  // 2 is non-zero but not 1. The low half of high_half + 1 is exactly 1, so a shortened read would
  // accept the drop.
  for (const LONG_PTR accept : {LONG_PTR{2}, high_half + 1}) {
    SCOPED_TRACE("AcceptDragDrop " + std::to_string(accept));
    SetPropA(pic2(), m_Tolvane::Prop::AcceptDragDrop, reinterpret_cast<HANDLE>(accept));
    const RECT start = PlaceOf(button());
    const std::vector<DWORD> before = ScreenNow();
    rec1.heard.clear();
    rec2.heard.clear();
    MoveTo(CentreOf(button()));
    PressAt(CursorNow());
    const POINT target = ScreenPoint(pic2(), POINT{203, 64});
    while (CursorNow().y < target.y) MoveBy(0, 8);
    // The loop can end up to 7 pixels below the target; this move puts the cursor exactly on it.
    MoveTo(target);
    RECT shown = InvertedOutline(before);
    m_API::ScreenRectToClient(pic2(), shown);
    EXPECT_EQ((shown.left + 1) % 10, 0) << ShowRect(shown);
    EXPECT_EQ((shown.top + 1) % 10, 0) << ShowRect(shown);
    ReleaseAt(target);
    EXPECT_EQ(rec1.Count("StopDrag"), 1);
    EXPECT_EQ(rec2.Count("ObjectDrop"), 0);
    EXPECT_EQ(GetParent(button()), pic1());
    EXPECT_RECT_EQ(start, PlaceOf(button()));
    EXPECT_TRUE(rec1.ScreenRestored());
  }
}

TEST_F(DragTrackTest, NothingSnapsOverARefusingContainerOrTheDesktop) {
  Attach(form().pic2, &rec2, 0);
  SnapPic(form().pic2, 10);
  // pic1 has a grid too, so an outline snapped to the grid of the container the drag came from
  // would also fail here.
  SnapPic(form().pic1, 10);
  const RECT start = WindowRectOf(button());
  MoveTo(CentreOf(button()));
  PressAt(CursorNow());
  const POINT centre = CursorNow();
  const POINT over_pic2 = ScreenPoint(pic2(), POINT{203, 64});
  while (CursorNow().y < over_pic2.y) MoveBy(0, 8);
  MoveTo(over_pic2);
  // The rectangle keeps its distance to the cursor, so its raw place is the start shifted by the
  // cursor's path since the press.
  const LONG dx = over_pic2.x - centre.x, dy = over_pic2.y - centre.y;
  const RECT raw{start.left + dx, start.top + dy, start.right + dx, start.bottom + dy};
  EXPECT_RECT_EQ(raw, State().DrawnRect);
  MoveTo(POINT{900, 100});  // the desktop
  EXPECT_RECT_EQ(State().CurRect, State().DrawnRect);
  ReleaseHere();
  EXPECT_RECT_EQ(start, WindowRectOf(button()));
}

TEST_F(DragTrackTest, HostChangesToTheRectangleShowAtTheNextStep) {
  const RECT start = WindowRectOf(button());
  int steps = 0;
  rec1.drag_move = [&](LONG& X, LONG&, LONG& Width, LONG&) {
    if (++steps == 1) {
      X = 0;
      Width = 40;
    }
  };
  PressAt(CentreOf(button()));
  MoveBy(3, 0);
  EXPECT_EQ(State().CurRect.left, 0);
  EXPECT_EQ(State().CurRect.right, 40);
  // The second step starts from the host's rectangle, not from the mouse's: 0 + 2 = 2 with the
  // width of 40 kept, hence 2 to 42 at the drop.
  MoveBy(2, 0);
  EXPECT_EQ(rec1.Last("DragMove").x, 2);
  EXPECT_EQ(rec1.Last("DragMove").width, 40);
  ReleaseHere();
  EXPECT_RECT_EQ((RECT{2, start.top, 42, start.bottom}), WindowRectOf(button()));
}

TEST_F(DragTrackTest, SizeModeChangedByTheHostSteersTheDrag) {
  SelectButton();
  const RECT r = WindowRectOf(button());
  // The handler holds this by reference and writes it during a step, so a new value takes effect
  // only in the step after that.
  LONG next_mode = 0;
  rec1.drag_resize = [&](LONG&, LONG&, LONG&, LONG&, LONG& SizeMode) { SizeMode = next_mode; };
  PressAt(GrabBoxCentre(pic1(), 5));
  next_mode = 9;
  MoveBy(5, 0);  // mode 5 still moves the right edge
  EXPECT_EQ(State().CurRect.right, r.right + 5);
  MoveBy(5, 5);  // mode 9 moves nothing, and DragResize goes on
  EXPECT_EQ(State().CurRect.right, r.right + 5);
  EXPECT_EQ(rec1.Count("DragResize"), 2);
  EXPECT_FALSE(m_Tolvane::SetSizeCursor());
  next_mode = -1;
  MoveBy(5, 5);
  EXPECT_EQ(rec1.Count("DragResize"), 3);
  next_mode = 0;
  MoveBy(1, 1);  // from now on a move
  MoveBy(4, 2);
  EXPECT_EQ(rec1.Count("DragMove"), 1);
  // Only two steps moved this edge: 5 in mode 5 and 4 as a move. The steps made in modes 9 and -1
  // are lost, not caught up later.
  EXPECT_EQ(State().CurRect.right, r.right + 5 + 4);
  EXPECT_EQ(State().CurRect.left, r.left + 4);
  ReleaseHere();
  EXPECT_FALSE(State().Dragging);
}

TEST_F(DragTrackTest, HostValuesBeyondTheSignedRangeSaturate) {
  rec1.drag_move = [](LONG& X, LONG& Y, LONG& Width, LONG& Height) {
    X = 0x7FFFFFF0;
    Width = 0x7FFFFFF0;
    Y = -0x7FFFFFF0;
    Height = -0x7FFFFFF0;
  };
  PressAt(CentreOf(button()));
  MoveBy(4, 4);
  MoveBy(4, 4);
  // 0x7FFFFFF0 + 0x7FFFFFF0 does not fit in a LONG, so the right edge stops at the largest value;
  // the bottom edge, twice -0x7FFFFFF0, stops at the smallest.
  EXPECT_EQ(State().CurRect.right, 0x7FFFFFFF);
  EXPECT_EQ(State().CurRect.bottom, -0x7FFFFFFF - 1);
  MoveTo(POINT{900, 400});  // a drop over the desktop places nothing
  ReleaseHere();
  EXPECT_FALSE(State().Dragging);
}

TEST_F(DragTrackTest, TheCursorOverTheEditorCountsAsItsContainer) {
  // The fixture attached pic1 without allowing edits, so it is attached anew with editing on.
  m_Tolvane::DetachContainerHwnd(pic1());
  Attach(form().pic1, &rec1, std::nullopt, -1);
  const HWND text = form().text->hwnd();
  DoubleClickAt(CentreOf(text));
  ASSERT_NE(State().EditorHwnd, nullptr);
  SnapPic(form().pic1, 10);
  // A resize of the edited text box, by its bottom-right box, over the editor.
  PressAt(GrabBoxCentre(pic1(), 8));
  ASSERT_TRUE(State().Dragging);
  MoveTo(CentreOf(text));
  // The window under the cursor is the editor, which has no grid of its own; the resize must still
  // snap to the grid of pic1 around it.
  ASSERT_EQ(WindowFromPoint(CursorNow()), State().EditorHwnd);
  RECT client = State().DrawnRect;
  m_API::ScreenRectToClient(pic1(), client);
  EXPECT_EQ(client.right % 10, 0) << ShowRect(client);
  EXPECT_EQ(client.bottom % 10, 0) << ShowRect(client);
  ReleaseHere();
  EXPECT_TRUE(rec1.ScreenRestored());
}

}  // namespace
}  // namespace engine_test
