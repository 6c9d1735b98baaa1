// Event handlers and window procedures of the run time may unload the form
// whose code is running. Controls released then are kept alive until the
// outermost handler or procedure returns, so no running code loses its object.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace forms {
class Control;
}

namespace forms::detail {

class EventScope {
 public:
  EventScope();
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;
};

// Destroys control at once when no scope is open, otherwise when the last
// one closes.
void bury(std::unique_ptr<Control> control);

// Runs handler, if one is connected, inside a scope. The handler is copied
// first, so it may replace or clear itself while it runs.
template <class Signature, class... Args>
void raise(const std::function<Signature>& handler, Args&&... args) {
  if (!handler) return;
  EventScope scope;
  auto running = handler;
  running(std::forward<Args>(args)...);
}

}  // namespace forms::detail
