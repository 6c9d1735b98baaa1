#include "demo/forms/selection_menu.h"

#include <engine/engine.h>

#include <functional>

namespace demo {
namespace {

struct MenuCommand {
  const char* text;  // nullptr: a separator
  size_t needs = 0;  // children selected at least
  std::function<void(HWND)> run;
};

using m_Tolvane::AlignEdge;

const MenuCommand kSeparator{nullptr, 0, {}};

const MenuCommand kCommands[] = {
    {"Align Lefts", 2, [](HWND c) { m_Tolvane::AlignSelection(c, AlignEdge::Lefts); }},
    {"Align Centres", 2, [](HWND c) { m_Tolvane::AlignSelection(c, AlignEdge::Centres); }},
    {"Align Rights", 2, [](HWND c) { m_Tolvane::AlignSelection(c, AlignEdge::Rights); }},
    kSeparator,
    {"Align Tops", 2, [](HWND c) { m_Tolvane::AlignSelection(c, AlignEdge::Tops); }},
    {"Align Middles", 2, [](HWND c) { m_Tolvane::AlignSelection(c, AlignEdge::Middles); }},
    {"Align Bottoms", 2, [](HWND c) { m_Tolvane::AlignSelection(c, AlignEdge::Bottoms); }},
    kSeparator,
    {"Same Width", 2, [](HWND c) { m_Tolvane::MakeSameSize(c, m_Tolvane::SameSize::Width); }},
    {"Same Height", 2, [](HWND c) { m_Tolvane::MakeSameSize(c, m_Tolvane::SameSize::Height); }},
    {"Same Size", 2, [](HWND c) { m_Tolvane::MakeSameSize(c, m_Tolvane::SameSize::Both); }},
    kSeparator,
    {"Space Across", 3, [](HWND c) { m_Tolvane::SpaceEvenly(c, m_Tolvane::Spacing::Horizontal); }},
    {"Space Down", 3, [](HWND c) { m_Tolvane::SpaceEvenly(c, m_Tolvane::Spacing::Vertical); }},
    kSeparator,
    {"Bring to Front", 1, [](HWND c) { m_Tolvane::BringToFront(c); }},
    {"Send to Back", 1, [](HWND c) { m_Tolvane::SendToBack(c); }},
};

// Command identifiers start at 1: TrackPopupMenu answers 0 for none.
constexpr UINT kFirstId = 1;

}  // namespace

void ShowSelectionMenu(HWND container, POINT at) {
  const size_t selected = m_Tolvane::GetSelectedChildren(container).size();
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  UINT id = kFirstId;
  for (const MenuCommand& command : kCommands) {
    if (!command.text) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    AppendMenuA(menu, MF_STRING | (selected >= command.needs ? MF_ENABLED : MF_GRAYED), id++, command.text);
  }
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, container,
                     nullptr));
  DestroyMenu(menu);
  UINT next = kFirstId;
  for (const MenuCommand& command : kCommands) {
    if (command.text && next++ == chosen) command.run(container);
  }
}

}  // namespace demo

namespace demo {

void ShowSelectionMenuAtCursor(HWND container) {
  POINT at{};
  GetCursorPos(&at);
  ShowSelectionMenu(container, at);
}

}  // namespace demo
