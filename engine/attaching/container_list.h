// ContainerList, the text list of attached containers (format in EngineState).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace m_Tolvane {

// 0x01, the handle's signed decimal value, 0x02: unique as a substring.
std::string ContainerEntry(HWND hWndContainer);

void ListAddContainer(HWND hWndContainer);
bool ListHasContainer(HWND hWndContainer);
// Removes the first entry of the handle only; absent handles change nothing.
void ListRemoveContainer(HWND hWndContainer);
// The listed handles, in the list's order.
std::vector<HWND> ListedContainers();

}  // namespace m_Tolvane
