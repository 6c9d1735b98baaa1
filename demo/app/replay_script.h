// A replay: a plain text file of user input, one command a line, turned into
// commands before anything runs so that a bad line stops the replay at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

enum class ReplayAction {
  move,        // x, y
  down,        // left button
  up,
  click,       // x, y: move, down, up
  rclick,      // x, y: move, right button down, up
  keydown,     // held: the one modifier pressed until its keyup
  keyup,       // held: the one modifier released
  dblclick,    // x, y: two clicks
  drag,        // x, y to x2, y2 in steps moves
  key,         // key
  type,        // text
  wait,        // milliseconds
  screenshot,  // text: the file
};

// Keys a replay can press besides single characters.
enum class ReplayKey { character, enter, escape, tab, backspace, del, left, right, up, down, home, end, function };

// The keys held down around a key: `key ctrl+shift+z`.
struct ReplayModifiers {
  bool ctrl = false, shift = false, alt = false;
};

struct ReplayCommand {
  ReplayAction action = ReplayAction::move;
  int line = 0;  // 1-based line of the file, for messages
  int x = 0, y = 0, x2 = 0, y2 = 0;
  int steps = 0;
  ReplayKey key = ReplayKey::character;
  char character = 0;  // the key when it is ReplayKey::character
  int function_number = 0;  // 1 to 12 when it is ReplayKey::function
  ReplayModifiers held;
  std::uint32_t milliseconds = 0;
  std::string text;
};

struct ReplayError {
  int line = 0;  // 0 when the fault is not in a line (an unreadable file)
  std::string reason;
  // "line 3: expected X Y after the command"; no line number for line 0
  std::string message() const;
};

struct ReplayScript {
  std::vector<ReplayCommand> commands;
  std::optional<ReplayError> error;  // set when a line could not be read
};

// Parses the whole text. Blank lines and lines starting with '#' are skipped;
// the first bad line ends the parse with an error naming it.
ReplayScript parse_replay(std::string_view text);

// Reads the file and parses it; a file that cannot be read is an error on line 0.
ReplayScript load_replay(const std::string& path);

// Steps a drag takes when the line gives none.
inline constexpr int kDefaultDragSteps = 10;
// Limits that keep a replay finite and its coordinates inside 16-bit screen space.
inline constexpr int kMaxDragSteps = 10000;
inline constexpr int kMaxCoordinate = 32767;
inline constexpr std::uint32_t kMaxWaitMilliseconds = 3'600'000;

}  // namespace demo
