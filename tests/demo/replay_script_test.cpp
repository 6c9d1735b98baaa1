/*
 * Checks how replay text becomes a list of commands, or a list that ends at the first bad line
 * with an error. The tests pass small scripts to parse_replay and look at the fields each command
 * fills; the table of bad lines pins down the exact messages. File loading is tested apart, for a
 * missing file and for one written on the spot.
 */
#include "demo/app/replay_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string_view>

#include <unistd.h>

namespace demo {
namespace {

TEST(ReplayScript, ReadsEveryCommandWithItsLine) {
  ReplayScript script = parse_replay(
      "# a comment\n"
      "move 10 20\n"
      "\n"
      "down\n"
      "up\n"
      "click 1 2\n"
      "dblclick 3 4\n"
      "drag 5 6 7 8\n"
      "drag 5 6 7 8 3\n"
      "key Enter\n"
      "key x\n"
      "type  hello world\n"
      "wait 600\n"
      "screenshot shot.png\n");
  ASSERT_FALSE(script.error) << script.error->message();
  const auto& c = script.commands;
  // Fourteen lines give twelve commands, as the comment and the blank line yield none.
  ASSERT_EQ(c.size(), 12u);
  EXPECT_EQ(c[0].action, ReplayAction::move);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[0].x, 10);
  EXPECT_EQ(c[0].y, 20);
  EXPECT_EQ(c[1].action, ReplayAction::down);
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[2].action, ReplayAction::up);
  EXPECT_EQ(c[3].action, ReplayAction::click);
  EXPECT_EQ(c[4].action, ReplayAction::dblclick);
  EXPECT_EQ(c[4].y, 4);
  EXPECT_EQ(c[5].action, ReplayAction::drag);
  // The first drag leaves out its step count and gets the default; the next one gives 3.
  EXPECT_EQ(c[5].steps, kDefaultDragSteps);
  EXPECT_EQ(c[5].x2, 7);
  EXPECT_EQ(c[5].y2, 8);
  EXPECT_EQ(c[6].steps, 3);
  EXPECT_EQ(c[7].key, ReplayKey::enter);
  EXPECT_EQ(c[8].key, ReplayKey::character);
  EXPECT_EQ(c[8].character, 'x');
  EXPECT_EQ(c[9].action, ReplayAction::type);
  EXPECT_EQ(c[9].text, " hello world");  // one blank ends the word; the rest is typed
  EXPECT_EQ(c[10].milliseconds, 600u);
  EXPECT_EQ(c[11].text, "shot.png");
  EXPECT_EQ(c[11].line, 14);
}

TEST(ReplayScript, ModifiersAndFunctionKeysComeBeforeTheKey) {
  ReplayScript script =
      parse_replay("key ctrl+z\nkey Shift+Right\nkey CTRL+shift+Z\nkey F2\nkey alt+f12\nkey ctrl++\nkey +\n");
  ASSERT_FALSE(script.error);
  const auto& c = script.commands;
  ASSERT_EQ(c.size(), 7u);
  EXPECT_TRUE(c[0].held.ctrl && !c[0].held.shift && !c[0].held.alt);
  EXPECT_EQ(c[0].key, ReplayKey::character);
  EXPECT_EQ(c[0].character, 'z');
  EXPECT_TRUE(!c[1].held.ctrl && c[1].held.shift);
  EXPECT_EQ(c[1].key, ReplayKey::right);
  EXPECT_TRUE(c[2].held.ctrl && c[2].held.shift);
  EXPECT_EQ(c[3].key, ReplayKey::function);
  EXPECT_EQ(c[3].function_number, 2);
  EXPECT_FALSE(c[3].held.ctrl || c[3].held.shift || c[3].held.alt);
  EXPECT_TRUE(c[4].held.alt);
  EXPECT_EQ(c[4].function_number, 12);
  // In "ctrl++" the first plus joins the modifier and the second is the key; a plus alone is a key
  // without modifiers.
  EXPECT_TRUE(c[5].held.ctrl);
  EXPECT_EQ(c[5].character, '+');
  EXPECT_EQ(c[6].character, '+');
}

TEST(ReplayScript, KeyNamesAndCommandsIgnoreCase) {
  ReplayScript script = parse_replay("KEY escape\nKey TAB\nkey backspace\nkey Delete\nkey left\nkey Right\n"
                                     "key up\nkey DOWN\nkey home\nkey end\nCLICK 1 1\nkey E\n");
  ASSERT_FALSE(script.error) << script.error->message();
  // In the order of the script's first ten lines, so that index i names both the command and its
  // expected key.
  const ReplayKey expected[] = {ReplayKey::escape, ReplayKey::tab,  ReplayKey::backspace, ReplayKey::del,
                                ReplayKey::left,   ReplayKey::right, ReplayKey::up,       ReplayKey::down,
                                ReplayKey::home,   ReplayKey::end};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(script.commands[i].key, expected[i]) << i;
  EXPECT_EQ(script.commands[10].action, ReplayAction::click);
  EXPECT_EQ(script.commands[11].key, ReplayKey::character);  // one letter is a character, not a name
  EXPECT_EQ(script.commands[11].character, 'E');
}

TEST(ReplayScript, CarriageReturnsAndIndentedCommentsAreFine) {
  ReplayScript script = parse_replay("  # indented comment\r\nmove 1 2\r\n\t\r\nwait 0");
  ASSERT_FALSE(script.error) << script.error->message();
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[1].line, 4);
}

// One case: a script, the 1-based number of its bad line, and the message expected after the "line
// N: " prefix. Each line before the bad one must hold a valid command, because the test expects
// exactly line - 1 commands.
struct BadLine {
  const char* text;
  int line;
  const char* reason;
};

// The bad line itself, with bytes outside printable ASCII written as \xNN.
void PrintTo(const BadLine& bad, std::ostream* os) {
  std::string_view text = bad.text;
  for (int line = 1; line < bad.line; ++line) text.remove_prefix(text.find('\n') + 1);
  // When no newline follows, find returns npos and substr keeps the whole rest.
  text = text.substr(0, text.find('\n'));
  *os << "line " << bad.line << ": ";
  constexpr const char* kHex = "0123456789abcdef";
  for (char c : text) {
    // A plain char may be signed; without the cast a byte such as 0xC3 could turn negative and
    // index outside kHex.
    auto byte = static_cast<unsigned char>(c);
    // Space up to the tilde prints as it is. 0xC3 becomes \xc3: the high half 12 picks 'c' and the
    // low half 3 picks '3'.
    if (byte >= 0x20 && byte < 0x7F)
      *os << c;
    else
      *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0xF];
  }
}

class ReplayScriptBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ReplayScriptBadLine, StopsWithItsLineAndReason) {
  const BadLine& bad = GetParam();
  ReplayScript script = parse_replay(bad.text);
  ASSERT_TRUE(script.error);
  EXPECT_EQ(script.error->line, bad.line);
  EXPECT_EQ(script.error->message(), "line " + std::to_string(bad.line) + ": " + bad.reason);
  EXPECT_EQ(script.commands.size(), static_cast<size_t>(bad.line - 1)) << "the lines before it are kept";
}

// A number can fail in two ways: -1 is read and then found out of range, while
// 99999999999999999999 is too large to read and is reported as not a whole number. Cases are named
// by index because test names may not hold the blanks and signs found in the scripts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayScriptBadLine,
    testing::Values(
        BadLine{"jump 1 2", 1,
                "unknown command 'jump' (move, down, up, click, rclick, dblclick, drag, key, keydown, keyup, type, "
                "wait, screenshot)"},
        BadLine{"keydown", 1, "expected a modifier after the command (Ctrl, Shift, Alt)"},
        BadLine{"keyup ctrl shift", 1, "expected a modifier after the command (Ctrl, Shift, Alt)"},
        BadLine{"keydown z", 1, "unknown modifier 'z' (Ctrl, Shift, Alt)"},
        BadLine{"rclick 1", 1, "expected X Y after the command"},
        BadLine{"down\nmove 1", 2, "expected X Y after the command"},
        BadLine{"move 1 2 3", 1, "expected X Y after the command"},
        BadLine{"click a 2", 1, "X 'a' is not a whole number"},
        BadLine{"click 1 2.5", 1, "Y '2.5' is not a whole number"},
        BadLine{"move -1 0", 1, "X -1 is outside 0 to 32767"},
        BadLine{"move 0 99999999999999999999", 1, "Y '99999999999999999999' is not a whole number"},
        BadLine{"down now", 1, "expected nothing after the command"},
        BadLine{"drag 1 2 3", 1, "expected drag X1 Y1 X2 Y2 [STEPS]"},
        BadLine{"drag 1 2 3 4 0", 1, "STEPS 0 is outside 1 to 10000"},
        BadLine{"key", 1, "expected key NAME"},
        BadLine{"key F13", 1,
                "unknown key 'F13' (Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, F1 to "
                "F12 or one character, after any of Ctrl+, Shift+ and Alt+)"},
        BadLine{"key ctrl+F0", 1,
                "unknown key 'F0' (Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, F1 to "
                "F12 or one character, after any of Ctrl+, Shift+ and Alt+)"},
        BadLine{"key hyper+z", 1, "unknown modifier 'hyper' (Ctrl, Shift, Alt)"},
        BadLine{"type", 1, "expected type TEXT"},
        BadLine{"type caf\xc3\xa9", 1, "type takes printable characters only"},
        BadLine{"wait", 1, "expected wait MS"},
        BadLine{"wait -5", 1, "MS -5 is outside 0 to 3600000"},
        BadLine{"screenshot", 1, "expected screenshot FILE (a name without blanks)"}),
    [](const testing::TestParamInfo<BadLine>& param) { return "case" + std::to_string(param.index); });

TEST(ReplayScript, HeldModifiersAndRightClicks) {
  ReplayScript script = parse_replay("keydown Ctrl\nrclick 7 8\nkeyup ctrl\nkeydown SHIFT\nkeyup alt\n");
  ASSERT_FALSE(script.error) << script.error->message();
  const auto& c = script.commands;
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].action, ReplayAction::keydown);
  EXPECT_TRUE(c[0].held.ctrl);
  EXPECT_FALSE(c[0].held.shift);
  EXPECT_EQ(c[1].action, ReplayAction::rclick);
  EXPECT_EQ(c[1].x, 7);
  EXPECT_EQ(c[1].y, 8);
  EXPECT_EQ(c[2].action, ReplayAction::keyup);
  // On keyup, held names the modifier being released, not those still down.
  EXPECT_TRUE(c[2].held.ctrl);
  EXPECT_TRUE(c[3].held.shift);
  // Alt was never pressed in this script, yet its keyup parses: the parser does not pair releases
  // with presses.
  EXPECT_TRUE(c[4].held.alt);
}

TEST(ReplayScript, AMissingFileIsAnErrorWithoutALine) {
  ReplayScript script = load_replay("/nonexistent/replay.txt");
  ASSERT_TRUE(script.error);
  EXPECT_EQ(script.error->line, 0);
  EXPECT_EQ(script.error->message(), "cannot read the replay file '/nonexistent/replay.txt'");
}

TEST(ReplayScript, LoadsAFile) {
  // The process id keeps test processes that run side by side from sharing the file.
  std::string path = testing::TempDir() + std::to_string(getpid()) + "_replay_script_test.replay";
  std::ofstream(path) << "click 5 6\nwait 10\n";
  ReplayScript script = load_replay(path);
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the file
  // behind.
  std::remove(path.c_str());
  ASSERT_FALSE(script.error);
  EXPECT_EQ(script.commands.size(), 2u);
}

}  // namespace
}  // namespace demo
