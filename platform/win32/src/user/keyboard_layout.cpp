/*
 * Maps virtual keys to the characters of a US layout and searches that mapping backwards for
 * VkKeyScanA. character_of settles letters first, then Ctrl combinations, digits, the keypad, the
 * fixed keys and the OEM table; 0 means the key types nothing. VkKeyScanA has no table of its own
 * but tries character_of on the main keys, so a change to the mapping changes both directions.
 */
#include "user/keyboard_layout.h"

#include <vector>

#include "windows.h"

namespace w32::keyboard {
namespace {

// Indexed by the digit, so Shift+2 gives element 2, '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct OemKey {
  int vk;
  char plain, shifted;
};
constexpr OemKey kOemKeys[] = {
    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},      {VK_OEM_7, '\'', '"'},
};

int control_character(int vk) {
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_OEM_4: return 0x1B;
    case VK_OEM_6: return 0x1D;
    case VK_OEM_5: return 0x1C;
    case VK_RETURN: return '\n';
    case VK_BACK: return 0x7F;
  }
  return 0;
}

int plain_character(int vk) {
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
  }
  return 0;
}

// The keys VkKeyScanA looks through, so that '\n' is Ctrl+Enter rather than
// Ctrl+J; the keypad types nothing that these do not.
const std::vector<int>& main_keys() {
  static const std::vector<int> keys = [] {
    std::vector<int> all = {VK_SPACE, VK_RETURN, VK_BACK, VK_TAB, VK_ESCAPE};
    for (int vk = 'A'; vk <= 'Z'; ++vk) all.push_back(vk);
    for (int vk = '0'; vk <= '9'; ++vk) all.push_back(vk);
    for (const OemKey& key : kOemKeys) all.push_back(key.vk);
    return all;
  }();
  return keys;
}

}  // namespace

int character_of(int vk, Modifiers modifiers) {
  if (vk >= 'A' && vk <= 'Z') {
    if (modifiers.control) return vk - 'A' + 1;
    // Shift and Caps Lock cancel each other out; Caps Lock affects letters alone.
    bool upper = modifiers.shift != modifiers.caps;
    return upper ? vk : vk - 'A' + 'a';
  }
  // Ctrl is settled before digits and OEM keys, so Ctrl+1 gives 0 rather than '1'.
  if (modifiers.control) return control_character(vk);
  if (vk >= '0' && vk <= '9') return modifiers.shift ? kShiftedDigits[vk - '0'] : vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + vk - VK_NUMPAD0;
  if (int ch = plain_character(vk)) return ch;
  for (const OemKey& key : kOemKeys)
    if (key.vk == vk) return modifiers.shift ? key.shifted : key.plain;
  return 0;
}

}  // namespace w32::keyboard

using namespace w32::keyboard;

// The first key and Shift (0x100) or Ctrl (0x200) state that types ch, -1
// for none: plain keys first, then shifted, then with Ctrl.
SHORT WINAPI VkKeyScanA(CHAR ch) {
  const int wanted = static_cast<unsigned char>(ch);
  // 0 is also character_of's answer for none; without this test the Ctrl pass would match Tab.
  if (wanted == 0) return -1;
  // 'A' is found in the Shift pass as 0x41 | 0x100 = 0x141, and '\n' in the Ctrl pass as 0x0D |
  // 0x200 = 0x20D.
  for (const Modifiers m : {Modifiers{}, Modifiers{.shift = true}, Modifiers{.control = true}})
    for (int vk : main_keys())
      if (character_of(vk, m) == wanted)
        return static_cast<SHORT>(vk | (m.shift ? 0x100 : 0) | (m.control ? 0x200 : 0));
  return -1;
}
