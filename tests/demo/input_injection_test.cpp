/*
 * Checks the INPUT records built for mouse moves, typed text and key chords. Mouse coordinates are
 * verified by arithmetic and then by sending a move and reading the cursor back. Keyboard records
 * are only inspected, never sent; the chords come from replay lines run through parse_replay(), so
 * parser and builder are tested together.
 */
#include "demo/app/input_injection.h"

#include <gtest/gtest.h>

#include "support/boot.h"

namespace demo {
namespace {

TEST(InputInjection, AbsoluteCoordinatesLandOnTheirPixel) {
  testing_support::boot_headless();
  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  // Scaling back by width / 65536 must give the same pixel after truncation. On a 1024-pixel
  // screen, x = 1 needs a value from 64 to 127: 64 * 1024 >> 16 is 1, while 63 would give 0.
  for (int x = 0; x < width; ++x) ASSERT_EQ((static_cast<long long>(normalised_x(x)) * width) >> 16, x);
  for (int y = 0; y < height; ++y) ASSERT_EQ((static_cast<long long>(normalised_y(y)) * height) >> 16, y);
}

TEST(InputInjection, TheCursorGoesWhereTheMoveSays) {
  testing_support::boot_headless();
  for (POINT target : {POINT{0, 0}, POINT{517, 300}, POINT{1023, 767}}) {
    std::vector<INPUT> inputs;
    append_mouse_move(inputs, target.x, target.y);
    ASSERT_TRUE(send_inputs(inputs));
    // The queue is drained so that the sent move has been handled before the cursor is read.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, target.x);
    EXPECT_EQ(cursor.y, target.y);
  }
}

TEST(InputInjection, CharactersNeedShiftWhereAKeyboardDoes) {
  struct Case {
    char c;
    WORD key;
    bool shift;
  };
  for (Case test : {Case{'a', 'A', false}, Case{'A', 'A', true}, Case{'7', '7', false}, Case{'&', '7', true},
                    Case{'.', VK_OEM_PERIOD, false}, Case{'-', VK_OEM_MINUS, false}, Case{'"', VK_OEM_7, true},
                    Case{' ', VK_SPACE, false}}) {
    std::vector<INPUT> inputs;
    append_text(inputs, std::string_view(&test.c, 1));
    // A shifted character takes four records: Shift down, key down, key up, Shift up. For '&' the
    // press of '7' is therefore at index 1 and its release at 2; unshifted, they are at 0 and 1.
    ASSERT_EQ(inputs.size(), test.shift ? 4u : 2u) << test.c;
    const INPUT& press = inputs[test.shift ? 1 : 0];
    EXPECT_EQ(press.ki.wVk, test.key) << test.c;
    EXPECT_EQ(press.ki.dwFlags, 0u);
    EXPECT_EQ(inputs[test.shift ? 2 : 1].ki.dwFlags, static_cast<DWORD>(KEYEVENTF_KEYUP));
    if (test.shift) {
      EXPECT_EQ(inputs[0].ki.wVk, VK_SHIFT);
    }
  }
}

// Modifiers go down in the order written and come up in reverse. A capital letter in a chord adds
// no Shift: ctrl+Z and ctrl+z give the same four records.
TEST(InputInjection, ModifiersAreHeldAroundTheKey) {
  struct Case {
    const char* line;
    std::vector<std::pair<WORD, bool>> expected;  // key, up
  };
  const Case cases[] = {
      {"key ctrl+z", {{VK_CONTROL, false}, {'Z', false}, {'Z', true}, {VK_CONTROL, true}}},
      {"key ctrl+Z", {{VK_CONTROL, false}, {'Z', false}, {'Z', true}, {VK_CONTROL, true}}},
      {"key ctrl+shift+z",
       {{VK_CONTROL, false}, {VK_SHIFT, false}, {'Z', false}, {'Z', true}, {VK_SHIFT, true}, {VK_CONTROL, true}}},
      {"key shift+right", {{VK_SHIFT, false}, {VK_RIGHT, false}, {VK_RIGHT, true}, {VK_SHIFT, true}}},
      {"key F2", {{VK_F2, false}, {VK_F2, true}}},
      {"key alt+f4", {{VK_MENU, false}, {VK_F4, false}, {VK_F4, true}, {VK_MENU, true}}},
  };
  for (const Case& test : cases) {
    const ReplayScript script = parse_replay(test.line);
    ASSERT_EQ(script.commands.size(), 1u) << test.line;
    std::vector<INPUT> inputs;
    append_key(inputs, script.commands[0]);
    std::vector<std::pair<WORD, bool>> got;
    // Only the key-up bit is compared, so other flags on a record do not affect the result.
    for (const INPUT& input : inputs) got.emplace_back(input.ki.wVk, (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0);
    EXPECT_EQ(got, test.expected) << test.line;
  }
}

}  // namespace
}  // namespace demo
