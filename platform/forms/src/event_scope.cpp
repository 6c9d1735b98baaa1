#include "event_scope.h"

#include <vector>

#include "forms/control.h"

namespace forms::detail {

namespace {

int depth = 0;
bool flushing = false;
std::vector<std::unique_ptr<Control>> graveyard;

// Destroying a control sends its window messages, which open and close
// scopes again; the flag keeps those from re-entering the loop.
void flush() {
  if (flushing) return;
  flushing = true;
  while (!graveyard.empty()) {
    auto dying = std::move(graveyard);
    graveyard.clear();
    // Later controls first, as they were created after the ones they lie in.
    while (!dying.empty()) dying.pop_back();
  }
  flushing = false;
}

}  // namespace

EventScope::EventScope() { ++depth; }

EventScope::~EventScope() {
  if (--depth == 0) flush();
}

void bury(std::unique_ptr<Control> control) {
  graveyard.push_back(std::move(control));
  if (depth == 0) flush();
}

}  // namespace forms::detail
