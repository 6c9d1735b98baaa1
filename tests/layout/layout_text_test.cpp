// The text of a layout on its own: what version 1 means, escapes both ways,
// and every way a line can be wrong, named by its number.
#include "layout/layout_text.h"

#include <gtest/gtest.h>

#include "bad_text.h"

namespace layout_test {
namespace {

using m_Layout::ReadLayout;

// A file as this version writes it; later versions must read it the same.
constexpr const char* kVersion1 =
    "brisquel-layout 1\n"
    "# a comment, and a blank line\n"
    "\n"
    "container \"FrmTest.PicContainer\"\r\n"
    "child \"FrmTest.Text1\" in \"FrmTest.PicContainer\" at -4 90 size 137 29 z 0 text \"say \\\"hi\\\"\\x0A\"\n"
    "  child \"FrmTest.Picture2\" in \"FrmTest.PicContainer\" at 226 152 size 57 21 z 1\n"
    "child \"FrmTest.Wiblet(3)\" in \"FrmTest.Picture2\" at 0 0 size 89 29 z 0\n"
    "end\n";

TEST(LayoutText, ReadsVersion1) {
  const m_Layout::ReadResult read = ReadLayout(kVersion1);
  ASSERT_FALSE(read.error) << read.error->Message();
  ASSERT_EQ(read.layout.containers.size(), 1u);
  EXPECT_EQ(read.layout.containers[0].key, "FrmTest.PicContainer");
  EXPECT_EQ(read.layout.containers[0].line, 4);
  ASSERT_EQ(read.layout.children.size(), 3u);
  const m_Layout::LayoutChild& text1 = read.layout.children[0];
  EXPECT_EQ(text1.line, 5);
  EXPECT_EQ(text1.key, "FrmTest.Text1");
  EXPECT_EQ(text1.parent, "FrmTest.PicContainer");
  // Coordinates may be negative, here x -4, since a child can start left of its parent's client
  // area.
  EXPECT_EQ((std::vector<LONG>{text1.x, text1.y, text1.width, text1.height, text1.z}),
            (std::vector<LONG>{-4, 90, 137, 29, 0}));
  // In the file the value is written with \" for each quote and \x0A for the line feed; the reader
  // turns both back into single characters.
  EXPECT_EQ(text1.text, "say \"hi\"\n");
  // A child line without a text part gives an empty optional, which is not the same as an empty
  // text written as "".
  EXPECT_FALSE(read.layout.children[1].text);
  // A parent may be a child rather than a container, provided its own line comes earlier, as
  // Picture2's does here.
  EXPECT_EQ(read.layout.children[2].parent, "FrmTest.Picture2");
}

// Writes a layout and reads it back, so both directions have to agree on the escapes. The line
// fields are 0 because the written text does not carry them.
TEST(LayoutText, WritesWhatItReadsWithEveryOddByteEscaped) {
  m_Layout::Layout layout;
  layout.containers.push_back({0, "Pic \"1\""});
  layout.children.push_back({0, "Button\\1", "Pic \"1\"", 1, -2, 3, 4, 0, std::string("tab\there\r\n\xE9\x7F")});
  const std::string text = m_Layout::WriteLayout(layout);
  // Quotes and backslashes get a backslash, while control bytes, 0x7F and bytes above it become \x
  // and two hex digits. The tab before "here" thus becomes \x09, and the layout stays plain ASCII
  // with one record to a line.
  EXPECT_EQ(
      text,
      "brisquel-layout 1\n"
      "container \"Pic \\\"1\\\"\"\n"
      "child \"Button\\\\1\" in \"Pic \\\"1\\\"\" at 1 -2 size 3 4 z 0 text \"tab\\x09here\\x0D\\x0A\\xE9\\x7F\"\n"
      "end\n");
  const m_Layout::ReadResult read = ReadLayout(text);
  ASSERT_FALSE(read.error) << read.error->Message();
  EXPECT_EQ(read.layout.containers[0].key, "Pic \"1\"");
  EXPECT_EQ(read.layout.children[0].key, "Button\\1");
  EXPECT_EQ(read.layout.children[0].text, "tab\there\r\n\xE9\x7F");
}

class LayoutTextBad : public ::testing::TestWithParam<BadText> {};

// Both lists must be empty after an error, even where good lines came before the bad one: in
// ChildTwice the container and the first child are valid, yet the caller gets neither.
TEST_P(LayoutTextBad, NamesTheLineAndTheReasonAndReadsNothing) {
  const m_Layout::ReadResult read = ReadLayout(GetParam().text);
  ExpectError(read.error, GetParam());
  EXPECT_TRUE(read.layout.containers.empty());
  EXPECT_TRUE(read.layout.children.empty());
}

const std::string kHead = "brisquel-layout 1\ncontainer \"Pic1\"\n";
// There is no line feed at the end, so a case can lengthen this line, with a text or a surplus
// word, before closing it.
const std::string kButton = "child \"Button\" in \"Pic1\" at 1 2 size 3 4 z 0";

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTextBad,
    ::testing::Values(
        BadText{"Empty", "", 0, "the layout is empty"},
        BadText{"OnlyComments", "# nothing here\n\n   \n", 0, "the layout is empty"},
        BadText{"NotALayout", "move 1 2\n", 1, "not a layout"},
        BadText{"FutureVersion", "brisquel-layout 2\n", 1, "version 2; this program reads version 1 and older"},
        BadText{"VersionZero", "brisquel-layout 0\n", 1, "version 0 does not exist"},
        BadText{"CutBeforeEnd", kHead + kButton + "\n", 0, "cut short"},
        BadText{"CutInAQuote", kHead + "child \"Butt", 3, "not closed"},
        BadText{"CutInALine", kHead + "child \"Button\" in \"Pic1\" at 1 2 size 3", 3, "expected the height after '3'"},
        BadText{"NoContainer", "brisquel-layout 1\nend\n", 0, "names no container"},
        BadText{"UnknownLine", kHead + "move \"Button\"\nend\n", 3, "unknown line 'move'"},
        BadText{"NotANumber", kHead + "child \"Button\" in \"Pic1\" at ten 2 size 3 4 z 0\nend\n", 3,
                "expected x as a whole number, not 'ten'"},
        BadText{"BeyondInt32", kHead + "child \"Button\" in \"Pic1\" at 99999999999 2 size 3 4 z 0\nend\n", 3,
                "x 99999999999 is beyond the signed 32-bit range"},
        BadText{"JustBeyondInt32", kHead + "child \"Button\" in \"Pic1\" at 1 -2147483649 size 3 4 z 0\nend\n", 3,
                "beyond the signed 32-bit range"},
        BadText{"NegativeWidth", kHead + "child \"Button\" in \"Pic1\" at 1 2 size -3 4 z 0\nend\n", 3,
                "the width -3 is negative"},
        BadText{"UnquotedKey", kHead + "child Button in \"Pic1\" at 1 2 size 3 4 z 0\nend\n", 3,
                "expected the child's key in quotes"},
        BadText{"EmptyKey", kHead + "child \"\" in \"Pic1\" at 1 2 size 3 4 z 0\nend\n", 3, "is empty"},
        BadText{"BadEscape", kHead + kButton + " text \"a\\qb\"\nend\n", 3, "unknown escape"},
        BadText{"ExtraWord", kHead + kButton + " colour 3\nend\n", 3, "expected 'text' after '0'"},
        BadText{"UnknownParent", kHead + "child \"Button\" in \"Elsewhere\" at 1 2 size 3 4 z 0\nend\n", 3,
                "the parent 'Elsewhere' is neither a container nor a child listed above"},
        BadText{"ParentBelow", kHead + "child \"Deep\" in \"Button\" at 1 2 size 3 4 z 0\n" + kButton + "\nend\n", 3,
                "the parent 'Button' is neither"},
        BadText{"ChildTwice", kHead + kButton + "\n" + kButton + "\nend\n", 4, "listed twice (first on line 3)"},
        BadText{"ContainerTwice", kHead + "container \"Pic1\"\nend\n", 3, "the container 'Pic1' is listed twice"},
        BadText{"ZBeyondSiblings", kHead + "child \"Button\" in \"Pic1\" at 1 2 size 3 4 z 1\nend\n", 3,
                "z 1 is out of range: 'Pic1' has 1 child in the layout"},
        BadText{"ZTaken", kHead + kButton + "\nchild \"Other\" in \"Pic1\" at 1 2 size 3 4 z 0\nend\n", 4,
                "z 0 in 'Pic1' is taken by line 3"},
        BadText{"AfterEnd", kHead + "end\n" + kButton + "\n", 4, "nothing may follow the 'end' line"}),
    CaseName);

}  // namespace
}  // namespace layout_test
