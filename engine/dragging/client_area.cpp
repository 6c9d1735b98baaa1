#include "engine/dragging/client_area.h"

#include <algorithm>
#include <cstdint>

#include "engine/grid/snap.h"

namespace m_Tolvane {

namespace {

struct Span {
  std::int64_t start, end;  // end exclusive, at least start + 1
};

Span SpanOf(LONG first, LONG second) {
  const std::int64_t start = std::min(first, second);
  return {start, std::max<std::int64_t>(std::max(first, second), start + 1)};
}

bool Overlaps(Span span, LONG extent) { return span.start < extent && span.end > 0; }

// How far a span that misses [0, extent) must go to lie in it as far as it fits.
std::int64_t ShiftInto(Span span, LONG extent) {
  if (Overlaps(span, extent)) return 0;
  const std::int64_t size = span.end - span.start;
  const std::int64_t to = std::clamp<std::int64_t>(span.start, 0, std::max<std::int64_t>(0, extent - size));
  return to - span.start;
}

RECT ClientOf(HWND container) {
  RECT client{};
  GetClientRect(container, &client);
  return client;
}

}  // namespace

bool ShowsInClientArea(HWND container, const RECT& rect) {
  const RECT client = ClientOf(container);
  return Overlaps(SpanOf(rect.left, rect.right), client.right) &&
         Overlaps(SpanOf(rect.top, rect.bottom), client.bottom);
}

void BringIntoClientArea(HWND container, RECT& rect) {
  const RECT client = ClientOf(container);
  ShiftRect(rect, ShiftInto(SpanOf(rect.left, rect.right), client.right),
            ShiftInto(SpanOf(rect.top, rect.bottom), client.bottom));
}

}  // namespace m_Tolvane
