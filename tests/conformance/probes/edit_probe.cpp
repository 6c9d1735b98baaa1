// The edit control's limits and undo: without ES_AUTOHSCROLL a single line
// takes no more than it shows, without ES_AUTOVSCROLL a multi-line control no
// more lines than it shows, and each refusal sends EN_MAXTEXT; Ctrl+Z and
// EM_UNDO undo the whole last operation.
#include "probe.h"

using namespace probe;

namespace {

int maxtext = 0;
LRESULT host_handler(HWND, UINT message, WPARAM wparam, LPARAM, bool&) {
  if (message == WM_COMMAND && HIWORD(wparam) == EN_MAXTEXT) ++maxtext;
  return 0;
}

std::string text_of(HWND edit) {
  char text[256] = "";
  GetWindowTextA(edit, text, sizeof text);
  return text;
}

void type(HWND edit, const std::string& text) {
  for (char c : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 0);
}

void keys(std::initializer_list<WORD> vks) {
  for (WORD vk : vks) {
    key(vk, false);
    key(vk, true);
  }
  pump();
}

}  // namespace

int main() {
  const char* cls = register_class("ProbeEditHost");
  HWND host = make("host", cls, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 400, 300);
  handlers()[host] = host_handler;
  HFONT font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
  SIZE cell{};
  HDC dc = GetDC(host);
  SelectObject(dc, font);
  GetTextExtentPoint32A(dc, "M", 1, &cell);
  ReleaseDC(host, dc);

  // Room for 10 characters of the fixed font and a little more, whatever its size.
  const int wide = 10 * cell.cx + cell.cx / 2 + 4;
  struct Case {
    const char* name;
    DWORD style;
    int height_in_lines;
    const char* typed;
  } cases[] = {
      {"single line", 0, 1, "abcdefghijklmnopqrstuvwxyz"},
      {"single line with ES_AUTOHSCROLL", ES_AUTOHSCROLL, 1, "abcdefghijklmnopqrstuvwxyz"},
      {"two lines", ES_MULTILINE, 2, "one\rtwo\rthree\rfour"},
      {"two long lines", ES_MULTILINE, 2, "one\rtwothreefourfivesix"},
      {"two lines wrapping", ES_MULTILINE, 2, "aaaa bbbb cccc dddd eeee ffff gggg"},
      {"two lines with ES_AUTOVSCROLL", ES_MULTILINE | ES_AUTOVSCROLL, 2, "one\rtwo\rthree\rfour"},
  };
  for (const Case& c : cases) {
    const int height = c.height_in_lines * cell.cy + cell.cy / 2 + 4;
    HWND edit = make("edit", "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | c.style, 10, 10, wide, height, host);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    maxtext = 0;
    type(edit, c.typed);
    // Margins differ between implementations: what counts is that the text
    // fills the format rectangle and stops there.
    std::string typed = text_of(edit), expected;
    for (const char* t = c.typed; *t; ++t) expected += *t == '\r' ? std::string("\r\n") : std::string(1, *t);
    RECT format{};
    SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const LRESULT lines = SendMessageA(edit, EM_GETLINECOUNT, 0, 0);
    const std::string name = c.name;
    fact(name + ": the text is what was typed, or its start", expected.compare(0, typed.size(), typed) == 0);
    fact(name + ": all was taken", typed == expected);
    if (c.style & ES_MULTILINE)
      fact(name + ": lines", lines);
    else
      fact(name + ": as many characters as the line holds",
           typed.size() == static_cast<size_t>((format.right - format.left) / cell.cx));
    fact(name + ": EN_MAXTEXT", maxtext > 0);
    DestroyWindow(edit);
  }

  HWND edit = make("edit", "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 300, 24, host);
  SetFocus(edit);
  type(edit, "hello");
  fact("EM_CANUNDO after typing", SendMessageA(edit, EM_CANUNDO, 0, 0));
  SendMessageA(edit, EM_UNDO, 0, 0);
  fact("EM_UNDO after typing a word", text_of(edit));
  SendMessageA(edit, EM_UNDO, 0, 0);
  fact("EM_UNDO again", text_of(edit));
  // Where undo leaves the selection is not compared.
  SendMessageA(edit, EM_SETSEL, 5, 5);
  type(edit, " world");
  SendMessageA(edit, EM_SETSEL, 2, 2);
  type(edit, "XY");
  SendMessageA(edit, EM_UNDO, 0, 0);
  fact("EM_UNDO after typing elsewhere", text_of(edit));
  SendMessageA(edit, EM_SETSEL, 5, 5);
  type(edit, " there");
  SendMessageA(edit, EM_SETSEL, 17, 17);
  keys({VK_BACK, VK_BACK, VK_BACK});
  fact("after three Backspaces", text_of(edit));
  keys({VK_CONTROL});
  key(VK_CONTROL, false);
  keys({'Z'});
  key(VK_CONTROL, true);
  pump();
  fact("Ctrl+Z after three Backspaces", text_of(edit));
  SendMessageA(edit, EM_SETSEL, 0, 5);
  type(edit, "J");
  type(edit, "ump");
  SendMessageA(edit, EM_UNDO, 0, 0);
  fact("EM_UNDO after typing over a selection", text_of(edit));
  DestroyWindow(host);
  return 0;
}
