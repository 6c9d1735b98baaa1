#include "engine/attaching/container_list.h"

#include <charconv>

#include "engine/engine_state.h"
#include "winapi/handle_value.h"

namespace m_Tolvane {

namespace {

constexpr char EntryStart = '\x01';
constexpr char EntryEnd = '\x02';

}  // namespace

std::string ContainerEntry(HWND hWndContainer) {
  return EntryStart + std::to_string(m_API::HandleValue(hWndContainer)) + EntryEnd;
}

void ListAddContainer(HWND hWndContainer) { State().ContainerList += ContainerEntry(hWndContainer); }

bool ListHasContainer(HWND hWndContainer) {
  return State().ContainerList.find(ContainerEntry(hWndContainer)) != std::string::npos;
}

void ListRemoveContainer(HWND hWndContainer) {
  std::string& list = State().ContainerList;
  const size_t start = list.find(ContainerEntry(hWndContainer));
  if (start == std::string::npos) return;
  const size_t end = list.find(EntryEnd, start);
  list.erase(start, end - start + 1);
}

std::vector<HWND> ListedContainers() {
  const std::string& list = State().ContainerList;
  std::vector<HWND> listed;
  for (size_t start = 0, end; (end = list.find(EntryEnd, start)) != std::string::npos; start = end + 1) {
    LONG value = 0;
    std::from_chars(list.data() + start + 1, list.data() + end, value);
    listed.push_back(m_API::HandleFromValue(value));
  }
  return listed;
}

}  // namespace m_Tolvane
