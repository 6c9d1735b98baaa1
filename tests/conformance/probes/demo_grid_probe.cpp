// The demo's own main form, as on Windows: Container 2's dots after Command5
// attaches it again and the demo refreshes it (the erase comes from the
// BeginPaint of an RDW_UPDATENOW), and Container 1's after an invalidation.
#include <demo/forms/frm_test.h>

#include "probe.h"

using namespace probe;

namespace {

struct Found {
  const char* text;
  const char* cls;
  HWND window = nullptr;
};

BOOL CALLBACK find(HWND window, LPARAM wanted) {
  auto* found = reinterpret_cast<Found*>(wanted);
  char text[64] = {}, cls[64] = {};
  GetWindowTextA(window, text, sizeof text);
  GetClassNameA(window, cls, sizeof cls);
  if (std::string(text) == found->text && std::string(cls) == found->cls) found->window = window;
  return found->window == nullptr;
}

HWND child(HWND form, const char* text, const char* cls) {
  Found found{text, cls};
  EnumChildWindows(form, find, reinterpret_cast<LPARAM>(&found));
  return found.window;
}

// Which client pixels of the top-left 10 by 24, where no control lies,
// differ from the one at (0, 0).
std::string dots(HWND window) {
  HDC dc = GetDC(window);
  const COLORREF back = GetPixel(dc, 0, 0);
  std::string found;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 10; ++x)
      if (GetPixel(dc, x, y) != back) found += text(POINT{x, y});
  ReleaseDC(window, dc);
  return found.empty() ? "none" : found;
}

}  // namespace

int main() {
  demo::FrmTest form;
  form.show();
  pump();
  Found main_form{"Brisquel (Version 2.0)", "BrisquelForm"};
  EnumWindows(find, reinterpret_cast<LPARAM>(&main_form));
  HWND container1 = GetParent(child(main_form.window, "Text1", "Edit"));
  HWND container2 = GetParent(child(main_form.window, "Text2", "Edit"));
  fact("Container 1 dots at the start", dots(container1));
  fact("Container 2 dots at the start", dots(container2));
  SendMessageA(child(main_form.window, "Command5", "Button"), BM_CLICK, 0, 0);
  pump();
  fact("Container 2 dots after Command5", dots(container2));
  InvalidateRect(container1, nullptr, TRUE);
  pump();
  fact("Container 1 dots after an invalidation", dots(container1));
  form.unload();
  pump();
  return 0;
}
