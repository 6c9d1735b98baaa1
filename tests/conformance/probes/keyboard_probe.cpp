// Keyboard: VkKeyScanA over the characters a replay types, and the
// characters that key presses through SendInput turn into.
#include "probe.h"

using namespace probe;

namespace {

std::string typed;
LRESULT collect_chars(HWND, UINT message, WPARAM wparam, LPARAM, bool&) {
  if (message == WM_CHAR) typed += static_cast<char>(wparam);
  return 0;
}

std::string printable(int ch) {
  // A space goes to the hex form as well, since it could not be seen in the output.
  if (ch > ' ' && ch < 0x7F) return std::string(1, static_cast<char>(ch));
  return "0x" + hex(static_cast<unsigned long>(ch)).substr(4);
}

}  // namespace

int main() {
  for (int ch = 1; ch < 0x80; ++ch) {
    // The cast keeps the -1 for a character with no key at 0xFFFF instead of widening its sign.
    const auto scan = static_cast<USHORT>(VkKeyScanA(static_cast<char>(ch)));
    fact("VkKeyScanA " + printable(ch), hex(scan).substr(2));
  }

  focused_window("top", "ProbeKeys", 200, 100, collect_chars);
  fact("focus", name_of(GetFocus()));
  const std::string text = "Brisk 12, ok? \"a;b\" ~";
  for (char ch : text) {
    const SHORT scan = VkKeyScanA(ch);
    // The low byte is the virtual key and 0x100 means Shift: "B" gives 0x142, so Shift goes down,
    // 0x42 is tapped, then Shift comes up.
    if (scan & 0x100) key(VK_SHIFT, false);
    key(static_cast<WORD>(scan & 0xFF), false);
    key(static_cast<WORD>(scan & 0xFF), true);
    if (scan & 0x100) key(VK_SHIFT, true);
  }
  for (WORD vk : {VK_RETURN, VK_BACK, VK_TAB, VK_ESCAPE}) {
    key(vk, false);
    key(vk, true);
  }
  // collect_chars fills typed only as messages are dispatched, so this must come before the loop
  // that reads it.
  pump();
  std::string shown;
  for (char ch : typed) shown += printable(static_cast<unsigned char>(ch));
  fact("typed through VkKeyScanA", shown);
  return 0;
}
