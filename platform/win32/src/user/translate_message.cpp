// TranslateMessage: key presses into WM_CHAR (WM_SYSCHAR with Alt), posted
// to the same window, from a US keyboard layout.
#include "user/input_state.h"
#include "user/queue.h"

using namespace w32;

namespace {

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

bool down(int vk) { return input::is_down_in_messages(vk); }
bool caps_on() { return (GetKeyState(VK_CAPITAL) & 1) != 0; }

// The character a key gives, 0 for none; characters beyond the ANSI code
// page arrive as '?'.
int character_of(const MSG& msg) {
  int vk = LOWORD(msg.wParam);
  if (vk == VK_PACKET) {
    unsigned ch = input::take_packet_character(msg);
    return ch < 256 ? static_cast<int>(ch) : '?';
  }
  bool shift = down(VK_SHIFT), control = down(VK_CONTROL);
  if (vk >= 'A' && vk <= 'Z') {
    if (control) return vk - 'A' + 1;
    bool upper = shift != caps_on();
    return upper ? vk : vk - 'A' + 'a';
  }
  if (control) {
    if (vk == VK_SPACE) return ' ';
    if (vk == VK_OEM_4) return 0x1B;
    if (vk == VK_OEM_6) return 0x1D;
    if (vk == VK_OEM_5) return 0x1C;
    if (vk == VK_RETURN) return '\n';
    if (vk == VK_BACK) return 0x7F;
    return 0;
  }
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + vk - VK_NUMPAD0;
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
  for (const OemKey& key : kOemKeys)
    if (key.vk == vk) return shift ? key.shifted : key.plain;
  return 0;
}

}  // namespace

BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) return TRUE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  int ch = character_of(*msg);
  if (!ch) return TRUE;
  UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  queue::post(msg->hwnd, message, static_cast<WPARAM>(static_cast<unsigned char>(ch)), msg->lParam);
  return TRUE;
}
