/*
 * Rewrites the replay without one chunk of lines at a time and plays each candidate; a candidate
 * that fails with the same kind of failure becomes the new starting point. The header line stays
 * in front of every candidate, and the replay itself is only read. Chunks get finer when none can
 * be left out, down to single lines or until the tries run out.
 */
#include "shrink.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace fuzz {

namespace {

// Enough tries to shorten a thousand-event run to a few lines, few enough to
// keep a failing campaign quick.
constexpr int kMostTries = 600;

using Lines = std::vector<std::string>;

bool write_lines(const std::string& path, const std::string& header, const Lines& lines) {
  std::ofstream out(path);
  out << header << "\n";
  for (const std::string& line : lines) out << line << "\n";
  return static_cast<bool>(out.flush());
}

Lines without_chunk(const Lines& lines, size_t first, size_t count) {
  Lines rest(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
  rest.insert(rest.end(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), first + count)),
              lines.end());
  return rest;
}

}  // namespace

std::string failure_kind(const std::string& failure) { return failure.substr(0, failure.find(':')); }

ShortReplay shrink_replay(const std::string& replay, const std::string& failure,
                          const std::function<Failures(const std::string& path)>& play) {
  std::ifstream in(replay);
  std::string header;
  if (!std::getline(in, header)) return {};
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  const std::string kind = failure_kind(failure);
  const std::string attempt = replay + ".try";
  int tries = 0;
  // A candidate that cannot be written counts as a try that did not fail, so its lines are kept.
  auto still_fails = [&](const Lines& candidate) {
    ++tries;
    if (!write_lines(attempt, header, candidate)) return false;
    const Failures failures = play(attempt);
    return std::ranges::any_of(failures, [&](const std::string& f) { return failure_kind(f) == kind; });
  };

  const size_t before = lines.size();
  size_t parts = 2;
  while (lines.size() >= 2 && tries < kMostTries) {
    // Rounded up: 10 lines in 4 parts give chunks of 3, starting at 0, 3, 6 and 9, the last with
    // one line.
    const size_t chunk = (lines.size() + parts - 1) / parts;
    bool shortened = false;
    for (size_t first = 0; first < lines.size() && tries < kMostTries; first += chunk) {
      Lines rest = without_chunk(lines, first, chunk);
      if (still_fails(rest)) {
        lines = std::move(rest);
        parts = std::max<size_t>(parts - 1, 2);
        shortened = true;
        break;
      }
    }
    if (shortened) continue;
    // Chunks were single lines already, so no finer split is left.
    if (parts >= lines.size()) break;
    parts = std::min(lines.size(), parts * 2);
  }
  std::remove(attempt.c_str());
  if (lines.size() == before) return {};
  // run.replay becomes run.short.replay; a path without .replay just gets the ending added.
  std::string path = replay.substr(0, replay.rfind(".replay")) + ".short.replay";
  if (!write_lines(path, header, lines)) return {};
  return {path, before, lines.size()};
}

}  // namespace fuzz
