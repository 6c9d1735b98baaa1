// MessageBoxA: a modal window with the text, a row of buttons and the caption,
// built from the standard controls and run by its own message loop. Its owner
// is disabled while it is up.
#include <algorithm>
#include <string>
#include <vector>

#include "user/classes.h"
#include "user/message_box_icon.h"
#include "windows.h"

namespace {

// The dialog class, as a message box is a dialog.
constexpr char kClassName[] = "#32770";
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
// The text's control id. box_proc leaves it out of the answers, because a static control's click
// notification has the same code, 0, as BN_CLICKED.
constexpr int kTextId = 0xFFFF;

struct Choice {
  int id;
  const char* label;
};

// The order is the order on screen, and the default button and the arrow keys go by index into it.
// An unknown type falls back to a single OK, so the list is never empty.
std::vector<Choice> choices_for(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
  }
}

// What Escape and the close button answer: Cancel where there is one, OK
// when it is the only button, nothing for Yes/No and Abort/Retry/Ignore.
int cancel_choice(const std::vector<Choice>& choices) {
  for (const Choice& c : choices) {
    if (c.id == IDCANCEL) return IDCANCEL;
  }
  return choices.size() == 1 ? choices[0].id : 0;
}

// Lives on MessageBoxA's stack while the window holds a plain pointer to it. buttons runs parallel
// to choices.
struct Box {
  UINT icon = 0;  // MB_ICONMASK bits
  std::vector<Choice> choices;
  std::vector<HWND> buttons;
  int result = 0;
  bool done = false;
};

Box* box_of(HWND hwnd) { return reinterpret_cast<Box*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

// Only records the answer; the window is destroyed by MessageBoxA once its loop sees done. An id
// of 0 means there is nothing to answer, so the box stays up.
void answer(HWND hwnd, int id) {
  Box* box = box_of(hwnd);
  if (!box || id == 0) return;
  box->result = id;
  box->done = true;
}

LRESULT CALLBACK box_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED && LOWORD(wparam) != kTextId) answer(hwnd, LOWORD(wparam));
      return 0;
    case WM_CLOSE:
      if (Box* box = box_of(hwnd)) answer(hwnd, cancel_choice(box->choices));
      // Returning here keeps DefWindowProcA from destroying the window at once, which would happen
      // before the owner is enabled again.
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (Box* box = box_of(hwnd)) w32::user::paint_message_box_icon(dc, kMargin, kMargin, box->icon);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCDESTROY:
      // Drops the pointer to the Box, so messages that come later find none.
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

void register_box_class() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = box_proc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A class background may be a system colour index plus one in place of a brush; the one keeps
  // index 0 apart from a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kClassName;
  w32::classes::register_once(wc);
}

SIZE measure_text(const char* text, int max_width, UINT format) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  RECT r{0, 0, max_width, 0};
  // DT_CALCRECT draws nothing and fits the rectangle to the text. The font and format must match
  // what the controls draw with, or lines would wrap differently from the measured size.
  DrawTextA(dc, text, -1, &r, format | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// The rectangle the box is centred on: its owner's, else the screen's.
RECT centre_area(HWND owner) {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (owner && IsWindowVisible(owner)) GetWindowRect(owner, &area);
  return area;
}

HWND create_box(HWND owner, const char* text, const char* caption, UINT type, Box* box) {
  const UINT text_format = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;
  int screen_width = GetSystemMetrics(SM_CXSCREEN);
  // The text wraps at five eighths of the screen's width, for example 500 pixels of 800.
  SIZE text_size = measure_text(text, screen_width * 5 / 8, text_format);
  SIZE caption_size = measure_text(caption, screen_width, DT_SINGLELINE | DT_NOPREFIX);
  int count = static_cast<int>(box->choices.size());
  int buttons_width = count * kButtonWidth + (count - 1) * kButtonGap;
  int icon_width = box->icon ? w32::user::kMessageBoxIconSize + kMargin : 0;
  int body_height = std::max<int>(text_size.cy, box->icon ? w32::user::kMessageBoxIconSize : 0);
  // The widest of text, buttons and caption decides the width. With no icon, two buttons (2 * 75 +
  // 6 = 156), text 200 wide and a caption of 80 (104 with margins), the client area is 200 + 24 =
  // 224 wide. Text 13 high makes it 12 + 13 + 12 + 23 + 12 = 72 high.
  int client_width = std::max({icon_width + static_cast<int>(text_size.cx), buttons_width,
                               static_cast<int>(caption_size.cx) + 2 * kMargin}) + 2 * kMargin;
  int client_height = kMargin + body_height + kMargin + kButtonHeight + kMargin;

  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  DWORD ex_style = WS_EX_DLGMODALFRAME | ((type & MB_TOPMOST) ? WS_EX_TOPMOST : 0);
  RECT frame{0, 0, client_width, client_height};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  // AdjustWindowRectEx moves the left and top edges below zero, so the outer size is the
  // difference of the edges.
  int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT area = centre_area(owner);
  // A box 224 wide over an owner from 100 to 500 starts at 100 + (400 - 224) / 2 = 188. The lower
  // limit of 0 keeps the left edge on screen when the box is wider than its area.
  int x = std::max<LONG>(0, area.left + (area.right - area.left - width) / 2);
  int y = std::max<LONG>(0, area.top + (area.bottom - area.top - height) / 2);

  HWND hwnd = CreateWindowExA(ex_style, kClassName, caption, style, x, y, width, height, owner, nullptr, nullptr, nullptr);
  if (!hwnd) return nullptr;
  // Messages sent during creation come before this line, so box_proc has to cope with a null Box.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(box));
  auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));

  // Text shorter than the icon is centred beside it: 13 pixels against 32 gives an offset of 9.
  // SS_NOPREFIX shows an ampersand as it is, matching the DT_NOPREFIX used for measuring.
  HWND label = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kMargin + icon_width,
                               kMargin + (body_height - text_size.cy) / 2, client_width - 2 * kMargin - icon_width,
                               text_size.cy, hwnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), nullptr, nullptr);
  SendMessageA(label, WM_SETFONT, font, FALSE);

  // The default button's number sits in bits 8 to 11: MB_DEFBUTTON2 is 0x100 and gives index 1. A
  // number beyond the last button is cut to the last one, so MB_DEFBUTTON4 with two buttons also
  // gives 1.
  size_t default_index = std::min<size_t>((type & MB_DEFMASK) >> 8, box->choices.size() - 1);
  int bx = (client_width - buttons_width) / 2;
  int by = client_height - kMargin - kButtonHeight;
  for (size_t i = 0; i < box->choices.size(); ++i) {
    DWORD button_style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // For a child window the menu argument is its control id, which comes back in the low word of
    // WM_COMMAND and becomes the answer.
    HWND button = CreateWindowExA(0, "BUTTON", box->choices[i].label, button_style, bx, by, kButtonWidth, kButtonHeight,
                                  hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(box->choices[i].id)), nullptr, nullptr);
    SendMessageA(button, WM_SETFONT, font, FALSE);
    box->buttons.push_back(button);
    bx += kButtonWidth + kButtonGap;
  }
  ShowWindow(hwnd, SW_SHOW);
  SetActiveWindow(hwnd);
  SetFocus(box->buttons[default_index]);
  return hwnd;
}

// The keys a dialog handles for its controls: Escape cancels, Enter presses
// the focused or default button, Tab and the arrows move between buttons.
bool dialog_key(HWND hwnd, Box& box, const MSG& msg) {
  // Keys for windows outside the box are left to normal dispatch, as the loop receives the whole
  // thread's messages.
  if (msg.message != WM_KEYDOWN || (msg.hwnd != hwnd && !IsChild(hwnd, msg.hwnd))) return false;
  HWND focus = GetFocus();
  auto at = std::find(box.buttons.begin(), box.buttons.end(), focus);
  switch (msg.wParam) {
    case VK_ESCAPE:
      answer(hwnd, cancel_choice(box.choices));
      return true;
    case VK_RETURN: {
      HWND pressed = at != box.buttons.end() ? focus : nullptr;
      for (size_t i = 0; !pressed && i < box.buttons.size(); ++i) {
        // With the focus off the buttons, the one that reports itself as the default is pressed.
        // BM_CLICK then leads through WM_COMMAND to answer, just as a mouse click does.
        if (SendMessageA(box.buttons[i], WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) pressed = box.buttons[i];
      }
      if (pressed) SendMessageA(pressed, BM_CLICK, 0, 0);
      return true;
    }
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      bool back = msg.wParam == VK_LEFT || msg.wParam == VK_UP || (msg.wParam == VK_TAB && GetKeyState(VK_SHIFT) < 0);
      size_t n = box.buttons.size();
      size_t index = at != box.buttons.end() ? static_cast<size_t>(at - box.buttons.begin()) : 0;
      // Going back adds n - 1 instead of subtracting 1, which would wrap an unsigned index at 0:
      // with three buttons, back from 0 gives (0 + 2) % 3 = 2.
      SetFocus(box.buttons[(index + (back ? n - 1 : 1)) % n]);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  register_box_class();
  // The top-level window is the one to disable; disabling only the child that was passed would
  // leave the rest of its window usable.
  HWND owner = hWnd ? GetAncestor(hWnd, GA_ROOT) : nullptr;
  Box box;
  box.choices = choices_for(uType);
  box.icon = uType & MB_ICONMASK;
  // The box needs the mouse: a capture held from before would take its clicks.
  if (GetCapture()) ReleaseCapture();
  // An owner that was already disabled is left so afterwards, as when another modal window holds
  // it.
  bool owner_was_enabled = owner && IsWindowEnabled(owner);
  if (owner_was_enabled) EnableWindow(owner, FALSE);
  HWND hwnd = create_box(owner, lpText ? lpText : "", lpCaption ? lpCaption : "Error", uType, &box);

  bool quit = false;
  WPARAM quit_code = 0;
  // Ends on an answer, on WM_QUIT, or when something else destroys the box.
  while (hwnd && !box.done && IsWindow(hwnd)) {
    MSG msg;
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      // WM_QUIT is meant for the caller's loop, so it is remembered and posted again after the
      // clean-up.
      quit = true;
      quit_code = msg.wParam;
      break;
    }
    if (got < 0) break;
    // Keys used for navigation stop here, so the focused button does not see them as well.
    if (dialog_key(hwnd, box, msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }

  // The owner is enabled before the box goes, so that activation returns to it.
  if (owner_was_enabled) EnableWindow(owner, TRUE);
  if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  if (quit) PostQuitMessage(static_cast<int>(quit_code));
  // Stays 0 when the box could not be created or ended without an answer.
  return box.result;
}
