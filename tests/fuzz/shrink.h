// Shortens a failing replay by delta debugging over its lines: chunks of
// lines are left out for as long as what remains still fails the same way,
// so that what is left is a short replay of the fault.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "run_checks.h"

namespace fuzz {

struct ShortReplay {
  std::string path;  // empty when no line could be left out
  size_t lines_before = 0, lines_after = 0;
};

// play runs a replay file and gives its failures; a candidate fails the same
// way when one of them is of the kind of failure. The result goes beside
// the replay, its name ending in .short.replay.
ShortReplay shrink_replay(const std::string& replay, const std::string& failure,
                          const std::function<Failures(const std::string& path)>& play);

// A failure without its details: what comes before the first colon, or all of it.
std::string failure_kind(const std::string& failure);

}  // namespace fuzz
