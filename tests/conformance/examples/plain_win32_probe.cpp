// The plain Win32 example driven by input at screen pixels, as its user
// would: a drag, a double-click edit and Ctrl+Z; after each, whether every
// control shows on the screen, and at the end whether a full repaint
// changes what the screen shows.
#include <sstream>

#include "demo/app/repaint_check.h"
#include "probe.h"
#include "sample_window.h"

using namespace probe;

namespace {

constexpr int kIds[] = {101, 102, 201, 202};

POINT screen_point(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  return p;
}

RECT place_of(HWND window, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(window, id), &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// A control shows when at least a row's worth of the pixels in its rectangle
// are neither the window's background nor its grid dots: a face, a frame,
// text. Controls that were painted over show only the grid.
void report_controls_shown(HWND window, const std::string& when) {
  const std::vector<DWORD> screen = demo::screen_pixels();
  const int width = GetSystemMetrics(SM_CXSCREEN);
  auto at = [&](POINT p) { return screen[static_cast<size_t>(p.y) * width + p.x]; };
  const DWORD background = at(screen_point(window, 300, 200)), dot = at(screen_point(window, 303, 199));
  for (int id : kIds) {
    RECT r{};
    GetWindowRect(GetDlgItem(window, id), &r);
    long other = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const DWORD p = at(POINT{x, y});
        if (p != background && p != dot) ++other;
      }
    fact(when + ": control " + std::to_string(id) + " shows", other >= r.right - r.left);
  }
}

void hand_drag(POINT from, POINT to) {
  mouse_to(from.x, from.y);
  pump();
  button(true);
  pump();
  for (int i = 1; i <= 4; ++i) {
    mouse_to(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
    pump();
  }
  button(false);
  pump();
}

void hand_click(POINT at) {
  mouse_to(at.x, at.y);
  pump();
  button(true);
  button(false);
  pump();
}

// Only the events, without the screen pixels they carry.
std::string events_of(std::ostringstream& printed) {
  std::string events;
  std::istringstream lines(printed.str());
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(" at ");
    events += (events.empty() ? "" : ", ") + line.substr(0, at);
  }
  printed.str("");
  return events.empty() ? "nothing" : events;
}

}  // namespace

int main() {
  std::ostringstream printed;
  SampleWindow sample(printed);
  if (!sample.Open()) return 1;
  const HWND window = sample.Hwnd();
  SetForegroundWindow(window);
  pump();
  report_controls_shown(window, "opened");
  fact("opened", demo::full_repaint_check());

  hand_drag(screen_point(window, 64, 32), screen_point(window, 64 + 37, 32 + 21));
  fact("drag: Hello is at", text(place_of(window, 101)));
  fact("drag: events", events_of(printed));
  report_controls_shown(window, "after the drag");
  fact("after the drag", demo::full_repaint_check());

  Sleep(600);  // no double-click with the press before
  const POINT edit = screen_point(window, 96, 84);
  hand_click(edit);
  hand_click(edit);
  for (char c : std::string("NEW")) {
    key(static_cast<WORD>(c), false);
    key(static_cast<WORD>(c), true);
  }
  pump();
  Sleep(600);
  hand_click(screen_point(window, 300, 180));
  char typed[32] = "";
  GetWindowTextA(GetDlgItem(window, 201), typed, sizeof typed);
  fact("edit: text", typed);
  fact("edit: events", events_of(printed));
  report_controls_shown(window, "after the edit");
  fact("after the edit", demo::full_repaint_check());

  key(VK_CONTROL, false);
  key('Z', false);
  key('Z', true);
  key(VK_CONTROL, true);
  pump();
  fact("Ctrl+Z: events", events_of(printed));
  fact("Ctrl+Z: Hello is at", text(place_of(window, 101)));
  report_controls_shown(window, "after Ctrl+Z");
  fact("after Ctrl+Z", demo::full_repaint_check());

  // The check finds pixels that no paint would give.
  HDC dc = GetDC(window);
  const RECT stray{300, 150, 340, 190};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &stray, red);
  ReleaseDC(window, dc);
  DeleteObject(red);
  const std::string stale = demo::full_repaint_check();
  fact("a stray drawing is found", stale.find("1600 pixels differ") != std::string::npos);
  sample.Close();
  return 0;
}
