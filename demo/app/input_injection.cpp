/*
 * Turns mouse and keyboard actions into INPUT records and hands them to SendInput as one batch.
 * The append functions only add to the caller's vector, so nothing reaches the system until
 * send_inputs runs, and the order of the calls is the order of the events. Characters and named
 * keys both become a KeyStroke first, which append_stroke expands into presses and releases. Mouse
 * positions pass through one pixel conversion, which lets drop_moves_to_the_cursor compare them
 * exactly.
 */
#include "demo/app/input_injection.h"

#include <cctype>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace demo {
namespace {

// ceil(v * 65536 / size): the first normalised value that maps back to pixel v.
LONG normalise(int v, int size) {
  if (size <= 0) return 0;
  // Pixel 100 of 1920 gives 3414, and 3414 * 1920 / 65536 is 100 again, while 3413 would fall back
  // to 99. The product is 64-bit because v * 65536 overflows an int from v = 32768. A v equal to
  // size reaches 65536, hence the clamp.
  long long scaled = (static_cast<long long>(v) * 65536 + size - 1) / size;
  return static_cast<LONG>(scaled > 65535 ? 65535 : scaled);
}

INPUT mouse_input(DWORD flags) {
  INPUT input;
  // Zero in the time field lets the system stamp the event itself.
  std::memset(&input, 0, sizeof input);
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

void append_virtual_key(std::vector<INPUT>& inputs, WORD key, bool up) {
  INPUT input;
  std::memset(&input, 0, sizeof input);
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  inputs.push_back(input);
}

// A key of 0 means that no key was found, and append_stroke then adds nothing.
struct KeyStroke {
  WORD key = 0;
  bool shift = false;
};

// The key and Shift state that type a character on a US keyboard.
KeyStroke stroke_for(char c) {
  if (c >= 'a' && c <= 'z') return {static_cast<WORD>('A' + (c - 'a')), false};
  if (c >= 'A' && c <= 'Z') return {static_cast<WORD>(c), true};
  if (c >= '0' && c <= '9') return {static_cast<WORD>(c), false};
  constexpr const char* kShiftedDigits = ")!@#$%^&*(";
  // strchr also finds the terminating zero, so c != 0 keeps a NUL from passing as an eleventh
  // digit. '%' stands at index 5 and becomes the 5 key with Shift.
  if (const char* found = std::strchr(kShiftedDigits, c); found && c != 0)
    return {static_cast<WORD>('0' + (found - kShiftedDigits)), true};
  struct Punctuation {
    char plain, shifted;
    WORD key;
  };
  constexpr Punctuation kPunctuation[] = {
      {' ', 0, VK_SPACE},       {';', ':', VK_OEM_1},      {'=', '+', VK_OEM_PLUS}, {',', '<', VK_OEM_COMMA},
      {'-', '_', VK_OEM_MINUS}, {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},    {'`', '~', VK_OEM_3},
      {'[', '{', VK_OEM_4},     {'\\', '|', VK_OEM_5},     {']', '}', VK_OEM_6},    {'\'', '"', VK_OEM_7},
  };
  for (const Punctuation& p : kPunctuation) {
    if (c == p.plain) return {p.key, false};
    // Space has 0 as its shifted form, which must not match a NUL character.
    if (c == p.shifted && p.shifted != 0) return {p.key, true};
  }
  return {};
}

WORD virtual_key_of(ReplayKey key, int function_number) {
  switch (key) {
    case ReplayKey::enter: return VK_RETURN;
    case ReplayKey::escape: return VK_ESCAPE;
    case ReplayKey::tab: return VK_TAB;
    case ReplayKey::backspace: return VK_BACK;
    case ReplayKey::del: return VK_DELETE;
    case ReplayKey::left: return VK_LEFT;
    case ReplayKey::right: return VK_RIGHT;
    case ReplayKey::up: return VK_UP;
    case ReplayKey::down: return VK_DOWN;
    case ReplayKey::home: return VK_HOME;
    case ReplayKey::end: return VK_END;
    // Function numbers count from 1, so 5 gives VK_F1 + 4, which is VK_F5.
    case ReplayKey::function: return static_cast<WORD>(VK_F1 + function_number - 1);
    case ReplayKey::character: break;
  }
  return 0;
}

void append_stroke(std::vector<INPUT>& inputs, KeyStroke stroke) {
  if (stroke.key == 0) return;
  if (stroke.shift) append_virtual_key(inputs, VK_SHIFT, false);
  append_virtual_key(inputs, stroke.key, false);
  append_virtual_key(inputs, stroke.key, true);
  if (stroke.shift) append_virtual_key(inputs, VK_SHIFT, true);
}

}  // namespace

LONG normalised_x(int x) { return normalise(x, GetSystemMetrics(SM_CXSCREEN)); }
LONG normalised_y(int y) { return normalise(y, GetSystemMetrics(SM_CYSCREEN)); }

void append_mouse_move(std::vector<INPUT>& inputs, int x, int y) {
  INPUT input = mouse_input(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  input.mi.dx = normalised_x(x);
  input.mi.dy = normalised_y(y);
  inputs.push_back(input);
}

// Carries no position: the button acts where the cursor is by then, so a move has to be appended
// first to press elsewhere.
void append_mouse_button(std::vector<INPUT>& inputs, bool down) {
  inputs.push_back(mouse_input(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP));
}

void append_right_button(std::vector<INPUT>& inputs, bool down) {
  inputs.push_back(mouse_input(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP));
}

void append_key(std::vector<INPUT>& inputs, ReplayKey key, char character) {
  append_stroke(inputs, key == ReplayKey::character ? stroke_for(character) : KeyStroke{virtual_key_of(key, 0)});
}

void append_key(std::vector<INPUT>& inputs, const ReplayCommand& command) {
  const ReplayModifiers& held = command.held;
  const bool modified = held.ctrl || held.shift || held.alt;
  KeyStroke stroke{virtual_key_of(command.key, command.function_number), false};
  if (command.key == ReplayKey::character) {
    stroke = stroke_for(command.character);
    // Only letters lose the Shift of their own. A held Ctrl with '+' still presses Shift, since
    // that character needs it to be typed.
    if (modified && std::isalpha(static_cast<unsigned char>(command.character))) stroke.shift = false;
  }
  append_modifiers(inputs, held, false);
  append_stroke(inputs, stroke);
  append_modifiers(inputs, held, true);
}

void append_modifiers(std::vector<INPUT>& inputs, const ReplayModifiers& held, bool up) {
  // Pressed as Ctrl, Alt, Shift and released as Shift, Alt, Ctrl, so that the modifiers nest
  // around the key.
  const std::pair<bool, WORD> modifiers[] = {{held.ctrl, VK_CONTROL}, {held.alt, VK_MENU}, {held.shift, VK_SHIFT}};
  // Released in the opposite order.
  if (!up) {
    for (const auto& [down, key] : modifiers)
      if (down) append_virtual_key(inputs, key, false);
    return;
  }
  for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
    if (it->first) append_virtual_key(inputs, it->second, true);
}

// Characters without an entry in stroke_for, such as a newline, are skipped silently.
void append_text(std::vector<INPUT>& inputs, std::string_view text) {
  for (char c : text) append_stroke(inputs, stroke_for(c));
}

// Compares with the cursor as it is at the time of the call. If the position can't be read, the
// inputs stay as they are.
void drop_moves_to_the_cursor(std::vector<INPUT>& inputs) {
  POINT cursor;
  if (!GetCursorPos(&cursor)) return;
  const LONG x = normalised_x(cursor.x), y = normalised_y(cursor.y);
  std::erase_if(inputs, [&](const INPUT& input) {
    return input.type == INPUT_MOUSE && input.mi.dwFlags == (MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE) &&
           input.mi.dx == x && input.mi.dy == y;
  });
}

bool send_inputs(std::vector<INPUT>& inputs) {
  // Dropping a lone move can leave nothing to send, which counts as success.
  if (inputs.empty()) return true;
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  return sent == inputs.size();
}

}  // namespace demo
