// A user's arrangement saved and brought back: parents, places, z-order and
// edited texts of every child, through moves, a resize, drops into a nested
// and into another container and an edit, without a drag event on the way.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine_probe.h"
#include "layout_fixture.h"

namespace layout_test {
namespace {

using namespace engine_test;

// A macro and not a function, so that a failed assertion leaves the test itself. The argument is a
// call to Restore, which must not run twice, so its result is held in a local; the loop around it
// makes the whole one statement.
#define ASSERT_RESTORED(result)                                            \
  do {                                                                     \
    const m_Layout::RestoreResult restore_result = (result);               \
    ASSERT_FALSE(restore_result.error) << restore_result.error->Message(); \
  } while (0)

std::string Notes(const m_Layout::RestoreResult& result) {
  std::string text;
  for (const m_Layout::LayoutNote& note : result.notes) text += note.Message() + "\n";
  return text;
}

TEST_F(LayoutTest, RestoreBringsBackEveryChildsParentPlaceRankAndText) {
  Arrange();
  const Arrangement saved = Now();
  const m_Layout::SaveResult layout = Save();
  ASSERT_FALSE(layout.error) << layout.error->Message();
  Rearrange();
  // Without a real change, a restore that does nothing would pass.
  ASSERT_FALSE(Now() == saved) << "the rearranging changed nothing";

  // Counted after Rearrange, so that events raised by its drags are not charged to the restore.
  const size_t heard = EventsHeard();
  const m_Layout::RestoreResult restored = Restore(layout.text);
  ASSERT_FALSE(restored.error) << restored.error->Message();
  EXPECT_TRUE(restored.notes.empty()) << Notes(restored);
  EXPECT_TRUE(Now() == saved) << "now:\n" << Show(Now()) << "saved:\n" << Show(saved);
  EXPECT_EQ(EventsHeard(), heard) << "restoring raised events";
}

TEST_F(LayoutTest, SavedTextNamesParentsByKeyAndKeepsOnlyEditableTexts) {
  Arrange();
  const m_Layout::SaveResult layout = Save();
  ASSERT_FALSE(layout.error) << layout.error->Message();
  // The drop position is read from the live window, so the expected line fits wherever Arrange put
  // the button; z 0 is the top of Inner's keyed siblings.
  const RECT dropped = PlaceOf(button2());
  const std::string button2_line = "child \"Button2\" in \"Inner\" at " + std::to_string(dropped.left) + " " +
                                   std::to_string(dropped.top) + " size 100 30 z 0\n";
  EXPECT_NE(layout.text.find(button2_line), std::string::npos) << layout.text;
  EXPECT_NE(layout.text.find("child \"Button\" in \"Pic1\" at 30 10 size 100 30 z "), std::string::npos) << layout.text;
  EXPECT_NE(layout.text.find(" text \"Edited\"\n"), std::string::npos) << layout.text;
  // Pic2 does not edit, so the text box moved there keeps no text.
  EXPECT_NE(layout.text.find("child \"Text\" in \"Pic2\" at "), std::string::npos) << layout.text;
  EXPECT_EQ(layout.text.find("text \"text\""), std::string::npos) << layout.text;
  EXPECT_EQ(layout.text.find("\"Label\""), std::string::npos) << "a windowless label has no window to place";
}

TEST_F(LayoutTest, RestoredChildrenStillDragAndSnapBackTheNextTime) {
  const m_Layout::SaveResult layout = Save();
  ASSERT_FALSE(layout.error) << layout.error->Message();
  const RECT start = PlaceOf(button());
  DragBy(button(), -100, 50);
  ASSERT_RESTORED(Restore(layout.text));
  EXPECT_RECT_EQ(start, PlaceOf(button()));
  // A second drag counts from the restored place: the expected rectangle is start moved by -20 and
  // 30, with nothing left of the first -100 and 50.
  DragBy(button(), -20, 30);
  EXPECT_RECT_EQ((RECT{start.left - 20, start.top + 30, start.right - 20, start.bottom + 30}), PlaceOf(button()));
}

TEST_F(LayoutTest, RestoreGivesTheListedSiblingsTheirSavedOrder) {
  // The host raises Text above the others, then the saved order comes back.
  const m_Layout::SaveResult layout = Save();
  ASSERT_FALSE(layout.error) << layout.error->Message();
  const Arrangement saved = Now();
  // SWP_NOMOVE and SWP_NOSIZE make the zeros count for nothing, so only the z-order changes.
  SetWindowPos(text(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(button(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ASSERT_NE(Now()["Text"].rank, saved.at("Text").rank);
  ASSERT_RESTORED(Restore(layout.text));
  EXPECT_TRUE(Now() == saved) << "now:\n" << Show(Now()) << "saved:\n" << Show(saved);
}

TEST_F(LayoutTest, SelectedChildRestoredIntoAnotherContainerTakesNoGrabBoxesAlong) {
  const m_Layout::SaveResult layout = Save();
  ASSERT_FALSE(layout.error) << layout.error->Message();
  // The drop leaves button2 selected in Pic1 with its eight boxes, which must be hidden once the
  // button is back in Pic2.
  DragInto(button2(), pic1(), POINT{100, 250});
  ASSERT_EQ(VisibleGrabBoxes(pic1()), 8);
  ASSERT_RESTORED(Restore(layout.text));
  EXPECT_EQ(GetParent(button2()), pic2());
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
}

TEST_F(LayoutTest, SelectedChildRestoredInItsContainerKeepsItsGrabBoxesAroundIt) {
  const m_Layout::SaveResult layout = Save();
  ASSERT_FALSE(layout.error) << layout.error->Message();
  DragBy(button(), -150, 100);
  ASSERT_RESTORED(Restore(layout.text));
  ASSERT_EQ(VisibleGrabBoxes(pic1()), 8);
  // Box 1 touches the top left corner of the button with its own bottom right corner, so boxes
  // left at the dragged place would be off by -150 and 100.
  const RECT box1 = GrabBoxRect(pic1(), 1);
  EXPECT_EQ(box1.right, PlaceOf(button()).left);
  EXPECT_EQ(box1.bottom, PlaceOf(button()).top);
}

TEST_F(LayoutTest, ARestoreIsTheStartOfTheHistory) {
  // Drops between the containers raise the children they bring in, so each
  // arrangement stacks the siblings differently.
  Arrange();
  // Out to Pic2 and back: the button ends in Pic1 again but with a new place in the stack.
  DragInto(button(), pic2(), POINT{150, 30});
  DragInto(button(), pic1(), POINT{200, 230});
  const Arrangement saved = Now();
  const Stacks saved_stacks = StacksNow();
  const m_Layout::SaveResult layout = Save();
  ASSERT_FALSE(layout.error) << layout.error->Message();
  Rearrange();
  DragInto(grandchild(), pic1(), POINT{200, 100});
  // Undo returns -1 when it took a step back. This shows a filled history before the restore,
  // without which the zeros below would prove nothing.
  ASSERT_EQ(m_Tolvane::Undo(), -1) << "the rearranging left something to undo";

  ASSERT_RESTORED(Restore(layout.text));
  ASSERT_TRUE(Now() == saved);
  // Now ranks keyed windows only; the stacks also hold children without a key, so their order has
  // to match too.
  EXPECT_TRUE(StacksNow() == saved_stacks) << "now:\n" << Show(StacksNow()) << "saved:\n" << Show(saved_stacks);
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
  EXPECT_EQ(m_Tolvane::CanRedo(), 0);
  EXPECT_EQ(m_Tolvane::Undo(), 0);
  EXPECT_TRUE(Now() == saved) << "now:\n" << Show(Now()) << "restored:\n" << Show(saved);

  // The first step after a restore: one undo uses it up and CanUndo is 0 again.
  DragBy(button(), 30, 30);
  ASSERT_EQ(m_Tolvane::Undo(), -1);
  EXPECT_TRUE(Now() == saved) << "an undo after the restore goes back to the restored arrangement";
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
}

TEST_F(LayoutTest, ARefusedRestoreLeavesTheHistoryAsItWas) {
  // One step is recorded first, since an empty history would look the same whether or not the
  // refused text cleared it.
  DragBy(button(), 30, 30);
  EXPECT_TRUE(Restore("brisquel-layout 1\n").error);
  EXPECT_EQ(m_Tolvane::CanUndo(), -1);
}

}  // namespace
}  // namespace layout_test
