// A layout that cannot be applied changes nothing and says where and why;
// one that names windows that are not there, leaves windows out or puts a
// child outside its parent is applied, and what it left alone is reported.
#include <gtest/gtest.h>

#include "bad_text.h"
#include "engine/engine.h"
#include "layout_fixture.h"

namespace layout_test {
namespace {

using namespace engine_test;
using Kind = m_Layout::LayoutNote::Kind;

// The bad cases are cut from this layout, so its line numbers matter: containers on 2 to 4, Button
// on 5, Text on 6, Inner on 7, Grandchild on 8, Button2 on 9. Ranks count separately under each
// parent: 0 to 2 in Pic1, and a single 0 in both Inner and Pic2.
const std::string kGood =
    "brisquel-layout 1\n"
    "container \"Pic1\"\n"
    "container \"Pic2\"\n"
    "container \"Inner\"\n"
    "child \"Button\" in \"Pic1\" at 20 20 size 100 30 z 0 text \"Moved\"\n"
    "child \"Text\" in \"Pic1\" at 20 80 size 100 25 z 1 text \"text\"\n"
    "child \"Inner\" in \"Pic1\" at 200 60 size 120 80 z 2 text \"\"\n"
    "child \"Grandchild\" in \"Inner\" at 10 10 size 60 30 z 0\n"
    "child \"Button2\" in \"Pic2\" at 20 20 size 100 30 z 0\n"
    "end\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // A part that is not found has already failed the check above; the text comes back unchanged
  // instead of replace throwing on npos.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(LayoutTest, AHandWrittenLayoutIsApplied) {
  const m_Layout::RestoreResult result = Restore(kGood);
  ASSERT_FALSE(result.error) << result.error->Message();
  EXPECT_TRUE(result.notes.empty());
  // The layout gives position and size, a RECT gives edges: 20 20 size 100 30 becomes right 20 +
  // 100 = 120 and bottom 20 + 30 = 50.
  EXPECT_RECT_EQ((RECT{20, 20, 120, 50}), PlaceOf(button()));
  EXPECT_RECT_EQ((RECT{200, 60, 320, 140}), PlaceOf(inner()));
  char caption[32] = "";
  GetWindowTextA(button(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Moved");
  // GW_CHILD returns the child at the top of the z-order.
  EXPECT_EQ(GetWindow(pic1(), GW_CHILD), button()) << "rank 0 is the top";
}

// WithParamInterface adds just the parameter; the test base itself already comes in through
// LayoutTest, and TestWithParam would bring in a second one.
class LayoutBadInput : public LayoutTest, public ::testing::WithParamInterface<BadText> {};

// The windows are rearranged first, so that they differ from what the layouts ask for and a
// restore that applied its good lines before meeting the bad one would show. The count of events
// must stand still as well.
TEST_P(LayoutBadInput, LeavesTheLayoutAsItWasWithAClearError) {
  Arrange();
  const Arrangement before = Now();
  const size_t heard = EventsHeard();
  const m_Layout::RestoreResult result = Restore(GetParam().text);
  ExpectError(result.error, GetParam());
  EXPECT_TRUE(result.notes.empty());
  EXPECT_TRUE(Now() == before) << "now:\n" << Show(Now()) << "before:\n" << Show(before);
  EXPECT_EQ(EventsHeard(), heard);
}

// Some of these texts are well formed and fail against the running program: Frame9 is not
// attached, and 1025 and 769 are each one pixel more than the screen has. InsideItself passes the
// rule that parents come first, because Inner is also a container; the loop from Grandchild to
// Inner and back is found by following the parents and is reported at its first line, 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutBadInput,
    ::testing::Values(BadText{"Empty", "", 0, "the layout is empty"},
                      BadText{"CutInALine", kGood.substr(0, kGood.find("size 60")), 8, "expected 'size'"},
                      BadText{"CutBeforeEnd", Replaced(kGood, "end\n", ""), 0, "cut short"},
                      BadText{"FutureVersion", Replaced(kGood, "brisquel-layout 1", "brisquel-layout 7"), 1,
                              "the layout is version 7"},
                      BadText{"ContainerNotAttached",
                              Replaced(kGood, "container \"Inner\"\n", "container \"Inner\"\ncontainer \"Frame9\"\n"),
                              5, "the container 'Frame9' is not attached"},
                      BadText{"WidthBeyondTheScreen", Replaced(kGood, "size 100 30 z 0 text", "size 1025 30 z 0 text"),
                              5, "the width 1025 is beyond the screen's 1024 pixels"},
                      BadText{"HeightBeyondTheScreen", Replaced(kGood, "size 60 30", "size 60 769"), 8,
                              "the height 769 is beyond the screen's 768 pixels"},
                      BadText{"BeyondInt32", Replaced(kGood, "at 20 80", "at 20 4294967296"), 6,
                              "y 4294967296 is beyond the signed 32-bit range"},
                      BadText{"MalformedLastLine", Replaced(kGood, "z 0\nend", "z zero\nend"), 9,
                              "expected z as a whole number"},
                      BadText{"InsideItself",
                              Replaced(kGood,
                                       "child \"Inner\" in \"Pic1\" at 200 60 size 120 80 z 2 text \"\"\n"
                                       "child \"Grandchild\" in \"Inner\" at 10 10 size 60 30 z 0\n",
                                       "child \"Grandchild\" in \"Inner\" at 10 10 size 60 30 z 0\n"
                                       "child \"Inner\" in \"Grandchild\" at 0 0 size 20 20 z 0\n"),
                              7, "'Grandchild' would lie inside itself"}),
    CaseName);

// Pic2 is still among the containers handed to the restore and is still named in the layout, but
// the engine no longer has it attached. The error has to come before the children of the other
// containers are moved.
TEST_F(LayoutTest, AContainerGivenButDetachedIsAnErrorAndNothingChanges) {
  const Arrangement before = Now();
  m_Tolvane::DetachContainerHwnd(pic2());
  const m_Layout::RestoreResult result = Restore(kGood);
  ASSERT_TRUE(result.error);
  EXPECT_NE(result.error->reason.find("is not an attached container"), std::string::npos) << result.error->Message();
  EXPECT_TRUE(Now() == before);
}

TEST_F(LayoutTest, TwoWindowsOfTheKeyTheLayoutNamesAreAnError) {
  const Arrangement before = Now();
  const std::vector<HWND> given = containers();
  const HWND button1 = button();
  const HWND other = button2();
  const m_Layout::RestoreResult result = m_Layout::RestoreLayout(given, kGood, [&](HWND window) {
    return window == other ? std::string("Button") : m_Layout::FormsControlKey(window);
  });
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->line, 5);
  EXPECT_EQ(result.error->reason, "two windows have the key 'Button'");
  EXPECT_EQ(GetParent(button1), pic1());
  EXPECT_TRUE(Now() == before);
}

// Four lesser mismatches in one layout, none of which stops the restore. Ghost has no window,
// Button is to go into Ghost and so stays put, Button2 is not listed, and Text would lie far
// outside Pic1. Ghost's line still takes rank 0, which is why the ranks of Text and Inner begin at
// 1.
TEST_F(LayoutTest, WhatTheRestoreLeftAloneIsReportedAndTheRestApplied) {
  const RECT button_before = PlaceOf(button());
  const RECT button2_before = PlaceOf(button2());
  const m_Layout::RestoreResult result = Restore(
      "brisquel-layout 1\n"
      "container \"Pic1\"\n"
      "container \"Pic2\"\n"
      "container \"Inner\"\n"
      "child \"Ghost\" in \"Pic1\" at 0 0 size 10 10 z 0\n"
      "child \"Button\" in \"Ghost\" at 1 1 size 10 10 z 0\n"
      "child \"Text\" in \"Pic1\" at 5000 -7000 size 100 25 z 1\n"
      "child \"Inner\" in \"Pic1\" at 200 60 size 120 80 z 2\n"
      "child \"Grandchild\" in \"Inner\" at 10 10 size 60 30 z 0\n"
      "end\n");
  ASSERT_FALSE(result.error) << result.error->Message();
  // Kind, line and key are compared as tuples, order included. A window that the layout does not
  // mention has no line to point at, so its note carries 0.
  std::vector<std::tuple<Kind, int, std::string>> notes;
  for (const m_Layout::LayoutNote& note : result.notes) notes.emplace_back(note.kind, note.line, note.key);
  EXPECT_EQ(notes, (std::vector<std::tuple<Kind, int, std::string>>{{Kind::no_window, 5, "Ghost"},
                                                                    {Kind::parent_missing, 6, "Button"},
                                                                    {Kind::not_in_layout, 0, "Button2"},
                                                                    {Kind::moved_inside, 7, "Text"}}));
  // The message starts with the line number when there is one and leaves it out when the line is
  // 0.
  EXPECT_EQ(result.notes[0].Message(), "line 5: no window has the key 'Ghost'; it is left out");
  EXPECT_EQ(result.notes[2].Message(), "'Button2' is not in the layout; it stays where it is");
  EXPECT_RECT_EQ(button_before, PlaceOf(button()));
  EXPECT_RECT_EQ(button2_before, PlaceOf(button2()));
  RECT client{};
  GetClientRect(pic1(), &client);
  // From 5000 -7000 the box is pulled back along each axis just far enough to lie wholly inside:
  // against the right edge, so left is the client width less 100, and against the top, so y is 0.
  EXPECT_RECT_EQ((RECT{client.right - 100, 0, client.right, 25}), PlaceOf(text()));
  EXPECT_RECT_EQ((RECT{200, 60, 320, 140}), PlaceOf(inner()));
}

TEST_F(LayoutTest, AChildPartlyInsideItsParentStaysWhereTheLayoutPutsIt) {
  const m_Layout::RestoreResult result =
      Restore(Replaced(kGood, "at 20 20 size 100 30 z 0 text", "at -60 -20 size 100 30 z 0 text"));
  ASSERT_FALSE(result.error) << result.error->Message();
  EXPECT_TRUE(result.notes.empty());
  // The right edge is -60 + 100 = 40 and the bottom -20 + 30 = 10, so a corner of 40 by 10 pixels
  // stays within the parent. That is enough for the place to be kept without a note.
  EXPECT_RECT_EQ((RECT{-60, -20, 40, 10}), PlaceOf(button()));
}

}  // namespace
}  // namespace layout_test
