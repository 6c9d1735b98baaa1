// One run of the fuzzer in a fresh process: the program plays generated
// input (or a replay file) headless with the host's actions, then the checks.
#pragma once

#include <cstdint>
#include <string>

#include "run_checks.h"

namespace fuzz {

struct RunSetup {
  std::uint64_t seed = 1;
  long events = 1000;
  // Plays this replay file instead of generating input.
  std::string replay;
  // Where the generated lines go, each written before it plays.
  std::string record;
};

struct RunReport {
  Failures failures;
  long events = 0;
  long host_actions = 0;
  long message_boxes = 0;
};

RunReport run_once(const RunSetup& setup);

// The first line of a replay file the fuzzer wrote, naming its seed.
std::string replay_header(std::uint64_t seed);
// The seed a replay file's header names; fallback when it names none.
std::uint64_t seed_of_replay(const std::string& path, std::uint64_t fallback);

}  // namespace fuzz
