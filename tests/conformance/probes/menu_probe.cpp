// Shortcut menus: items appended and counted, TrackPopupMenu chosen from by
// the keys (separators passed over) and by a click, dismissed by Escape and
// by a press outside it, the command it returns or posts, and the menu
// messages its owner hears. The input comes from a timer that fires inside
// the menu's own message loop.
#include "probe.h"

using namespace probe;

namespace {

constexpr UINT kFirst = 101, kSecond = 102, kThird = 103, kGrayed = 104;

std::vector<WORD> keys_to_send;
bool click_item = false, click_outside = false;

// Runs once the menu is up: the keys, or a click on its first item or beside it.
void CALLBACK drive_menu(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  const HWND menu = FindWindowA("#32768", nullptr);
  fact("  menu window shown", menu && IsWindowVisible(menu) ? 1 : 0);
  for (WORD vk : keys_to_send) {
    key(vk, false);
    key(vk, true);
  }
  RECT frame{};
  if (menu) GetWindowRect(menu, &frame);
  if (click_item) click(frame.left + 20, frame.top + 8);
  if (click_outside) click(frame.right + 40, frame.bottom + 40);
}

LRESULT ignore(HWND, UINT, WPARAM, LPARAM, bool&) { return 0; }

int track(HWND owner, HMENU menu, UINT flags, std::vector<WORD> keys, bool on_item = false, bool outside = false) {
  pump();  // nothing left over from the menu before
  keys_to_send = std::move(keys);
  click_item = on_item;
  click_outside = outside;
  SetTimer(nullptr, 0, 100, drive_menu);
  return TrackPopupMenu(menu, flags, 200, 150, 0, owner, nullptr);
}

}  // namespace

int main() {
  HWND owner = focused_window("owner", "ProbeMenuOwner", 300, 200, ignore);

  HMENU menu = CreatePopupMenu();
  fact("IsMenu of a new menu", IsMenu(menu) ? 1 : 0);
  AppendMenuA(menu, MF_STRING, kFirst, "First");
  AppendMenuA(menu, MF_STRING, kSecond, "Second");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kThird, "Third");
  AppendMenuA(menu, MF_STRING | MF_GRAYED, kGrayed, "Grayed");
  fact("GetMenuItemCount", GetMenuItemCount(menu));
  fact("GetMenuItemID 3", GetMenuItemID(menu, 3));
  fact("GetMenuItemID 9", static_cast<int>(GetMenuItemID(menu, 9)));
  fact("GetMenuState of the grayed item", GetMenuState(menu, kGrayed, MF_BYCOMMAND) & MF_GRAYED ? 1 : 0);
  fact("EnableMenuItem gives the state before", EnableMenuItem(menu, kGrayed, MF_BYCOMMAND | MF_ENABLED));
  fact("EnableMenuItem again", EnableMenuItem(menu, kGrayed, MF_BYCOMMAND | MF_GRAYED));
  fact("EnableMenuItem of no item", EnableMenuItem(menu, 999, MF_BYCOMMAND | MF_GRAYED));

  fact("Down, Down, Enter returns", track(owner, menu, TPM_RETURNCMD, {VK_DOWN, VK_DOWN, VK_RETURN}));
  fact("Down three times passes the separator", track(owner, menu, TPM_RETURNCMD, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}));
  fact("Escape returns", track(owner, menu, TPM_RETURNCMD, {VK_DOWN, VK_ESCAPE}));
  fact("a click on the first item returns", track(owner, menu, TPM_RETURNCMD, {}, true));
  fact("a press outside returns", track(owner, menu, TPM_RETURNCMD, {}, false, true));
  fact("menu window after it", FindWindowA("#32768", nullptr) && IsWindowVisible(FindWindowA("#32768", nullptr)) ? 1 : 0);

  watched() = {{WM_ENTERMENULOOP, "WM_ENTERMENULOOP"}, {WM_EXITMENULOOP, "WM_EXITMENULOOP"},
               {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"}, {WM_UNINITMENUPOPUP, "WM_UNINITMENUPOPUP"},
               {WM_COMMAND, "WM_COMMAND"}};
  pump();
  take_log();
  const BOOL shown = track(owner, menu, 0, {VK_DOWN, VK_RETURN});
  fact("without TPM_RETURNCMD it returns non-zero", shown ? 1 : 0);
  fact("  heard before the pump", take_log());
  pump();
  fact("  heard after the pump", take_log());
  track(owner, menu, TPM_NONOTIFY, {VK_DOWN, VK_RETURN});
  pump();
  fact("with TPM_NONOTIFY", take_log());
  watched().clear();

  fact("DestroyMenu", DestroyMenu(menu) ? 1 : 0);
  fact("IsMenu after it", IsMenu(menu) ? 1 : 0);
  fact("DestroyMenu again", DestroyMenu(menu) ? 1 : 0);
  DestroyWindow(owner);
  return 0;
}
