/*
 * Parses the text of a replay into commands, one per line, and stops at the first line it cannot
 * accept. parse_replay cuts the text into lines and words, and parse_line picks the command by its
 * first word and reads the arguments. The helpers throw LineFault, which parse_replay catches and
 * pairs with the line number, keeping the commands read so far. Words are views into the text,
 * while whatever a command keeps is copied, so the text need only live until parsing ends.
 */
#include "demo/app/replay_script.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace demo {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Folds ASCII letters only, whatever the locale; other bytes pass unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// A run of blanks counts as one separator, so no word is ever empty and callers may look at a
// word's first character.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !is_blank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Thrown inside the parser only; parse_replay turns it into a ReplayError.
struct LineFault {
  std::string reason;
};

long long read_integer(std::string_view word, const char* what) {
  long long value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The number must fill the whole word, so "12px" is refused, and so is "+5", as from_chars takes
  // no plus sign. A value too large for long long ends up here too.
  if (error != std::errc() || end != word.data() + word.size())
    throw LineFault{std::string(what) + " '" + std::string(word) + "' is not a whole number"};
  return value;
}

// The check is made on the wide value, before the cast: 3000000000 is reported as out of range
// instead of turning into some other int. The bounds must themselves fit an int.
int read_in_range(std::string_view word, const char* what, long long low, long long high) {
  long long value = read_integer(word, what);
  if (value < low || value > high)
    throw LineFault{std::string(what) + " " + std::string(word) + " is outside " + std::to_string(low) + " to " +
                    std::to_string(high)};
  return static_cast<int>(value);
}

int read_coordinate(std::string_view word, const char* what) { return read_in_range(word, what, 0, kMaxCoordinate); }

void expect_arguments(const std::vector<std::string_view>& words, size_t low, size_t high, const char* usage) {
  // The command word is not an argument. There must be at least that one word, or the subtraction
  // would wrap; parse_replay skips lines without words.
  size_t given = words.size() - 1;
  if (given < low || given > high) throw LineFault{std::string("expected ") + usage};
}

struct NamedKey {
  const char* name;
  ReplayKey key;
};
// The count must match the entries. A larger one would leave a null name at the end, which
// read_key would hand to same_word.
constexpr std::array<NamedKey, 11> kKeyNames{{
    {"Enter", ReplayKey::enter},
    {"Escape", ReplayKey::escape},
    {"Tab", ReplayKey::tab},
    {"Backspace", ReplayKey::backspace},
    {"Delete", ReplayKey::del},
    {"Left", ReplayKey::left},
    {"Right", ReplayKey::right},
    {"Up", ReplayKey::up},
    {"Down", ReplayKey::down},
    {"Home", ReplayKey::home},
    {"End", ReplayKey::end},
}};

// Bytes above 0x7F fail whether char is signed or not: they are either negative or too large.
bool printable(char c) { return c >= 0x20 && c < 0x7F; }

// F1 to F12; 0 for any other name.
int function_number(std::string_view name) {
  // A leading zero is refused, so "F05" is an unknown key. A lone "f" has already been taken as a
  // character by read_key.
  if (name.size() < 2 || lower(name[0]) != 'f' || name[1] == '0') return 0;
  int number = 0;
  auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  return error == std::errc() && end == name.data() + name.size() && number <= 12 ? number : 0;
}

// Ctrl, Shift or Alt: a modifier before a key, or the one a `keydown` or
// `keyup` names.
void read_held_key(std::string_view name, ReplayModifiers& held) {
  // Only sets flags, so naming a modifier twice does no harm.
  if (same_word(name, "ctrl")) {
    held.ctrl = true;
  } else if (same_word(name, "shift")) {
    held.shift = true;
  } else if (same_word(name, "alt")) {
    held.alt = true;
  } else {
    throw LineFault{"unknown modifier '" + std::string(name) + "' (Ctrl, Shift, Alt)"};
  }
}

// "Ctrl+", "Shift+" and "Alt+" before the key, in any order; a key that is
// itself '+' may follow them ("ctrl++").
std::string_view read_modifiers(std::string_view name, ReplayModifiers& held) {
  // A plus sign splits only with something on both sides. "ctrl++" has its first at 4 of 6
  // characters, which leaves "+", and there the sign at 0 ends the loop. "ctrl+" is not split at
  // all and fails later as an unknown key.
  for (size_t plus = name.find('+'); plus != std::string_view::npos && plus > 0 && plus + 1 < name.size();
       plus = name.find('+')) {
    read_held_key(name.substr(0, plus), held);
    name.remove_prefix(plus + 1);
  }
  return name;
}

void read_key(std::string_view words, ReplayCommand& command) {
  const std::string_view name = read_modifiers(words, command.held);
  // A single character keeps its case, so "a" and "A" stay different, while the key names below
  // match in any case.
  if (name.size() == 1 && printable(name[0])) {
    command.key = ReplayKey::character;
    command.character = name[0];
    return;
  }
  for (const NamedKey& named : kKeyNames) {
    if (same_word(name, named.name)) {
      command.key = named.key;
      return;
    }
  }
  if (const int number = function_number(name)) {
    command.key = ReplayKey::function;
    command.function_number = number;
    return;
  }
  throw LineFault{"unknown key '" + std::string(name) +
                  "' (Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, F1 to F12 or one "
                  "character, after any of Ctrl+, Shift+ and Alt+)"};
}

// The text of a `type` line: everything after the command word and the one
// blank that ends it, so leading and inner blanks are typed too.
std::string_view text_after_word(std::string_view line, std::string_view word) {
  // The word must be a view into this very line, as its offset comes from the two pointers. For "
  // type  hi" the word ends at 6, one blank is skipped, and " hi" is left. A bare "type" gives
  // empty text.
  size_t start = static_cast<size_t>(word.data() - line.data()) + word.size();
  if (start < line.size()) ++start;
  return line.substr(start);
}

void read_text(std::string_view text, ReplayCommand& command) {
  if (text.empty()) throw LineFault{"expected type TEXT"};
  // A tab inside the text is refused as well, although one may separate the command word from it.
  for (char c : text)
    if (!printable(c)) throw LineFault{"type takes printable characters only"};
  command.text = std::string(text);
}

ReplayCommand parse_line(std::string_view line, const std::vector<std::string_view>& words) {
  ReplayCommand command;
  std::string_view word = words[0];
  if (same_word(word, "move") || same_word(word, "click") || same_word(word, "rclick") ||
      same_word(word, "dblclick")) {
    command.action = same_word(word, "move")     ? ReplayAction::move
                     : same_word(word, "click")  ? ReplayAction::click
                     : same_word(word, "rclick") ? ReplayAction::rclick
                                                 : ReplayAction::dblclick;
    // The count is checked before any argument is indexed, here and in the other branches.
    expect_arguments(words, 2, 2, "X Y after the command");
    command.x = read_coordinate(words[1], "X");
    command.y = read_coordinate(words[2], "Y");
  } else if (same_word(word, "down") || same_word(word, "up")) {
    command.action = same_word(word, "down") ? ReplayAction::down : ReplayAction::up;
    expect_arguments(words, 0, 0, "nothing after the command");
  } else if (same_word(word, "drag")) {
    command.action = ReplayAction::drag;
    expect_arguments(words, 4, 5, "drag X1 Y1 X2 Y2 [STEPS]");
    command.x = read_coordinate(words[1], "X1");
    command.y = read_coordinate(words[2], "Y1");
    command.x2 = read_coordinate(words[3], "X2");
    command.y2 = read_coordinate(words[4], "Y2");
    // With the command word counted, six words mean that STEPS was given.
    command.steps = words.size() == 6 ? read_in_range(words[5], "STEPS", 1, kMaxDragSteps) : kDefaultDragSteps;
  } else if (same_word(word, "key")) {
    command.action = ReplayAction::key;
    expect_arguments(words, 1, 1, "key NAME");
    read_key(words[1], command);
  } else if (same_word(word, "keydown") || same_word(word, "keyup")) {
    command.action = same_word(word, "keydown") ? ReplayAction::keydown : ReplayAction::keyup;
    expect_arguments(words, 1, 1, "a modifier after the command (Ctrl, Shift, Alt)");
    read_held_key(words[1], command.held);
  } else if (same_word(word, "type")) {
    command.action = ReplayAction::type;
    // Needs the line itself, since splitting into words has lost the number of blanks. For the
    // same reason the arguments are not counted.
    read_text(text_after_word(line, word), command);
  } else if (same_word(word, "wait")) {
    command.action = ReplayAction::wait;
    expect_arguments(words, 1, 1, "wait MS");
    command.milliseconds = static_cast<std::uint32_t>(read_in_range(words[1], "MS", 0, kMaxWaitMilliseconds));
  } else if (same_word(word, "screenshot")) {
    command.action = ReplayAction::screenshot;
    expect_arguments(words, 1, 1, "screenshot FILE (a name without blanks)");
    command.text = std::string(words[1]);
  } else {
    throw LineFault{"unknown command '" + std::string(word) +
                    "' (move, down, up, click, rclick, dblclick, drag, key, keydown, keyup, type, wait, screenshot)"};
  }
  return command;
}

}  // namespace

std::string ReplayError::message() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
}

ReplayScript parse_replay(std::string_view text) {
  ReplayScript script;
  int number = 0;
  size_t position = 0;
  // Position goes one past the end after the last line, which stops the loop. In "a\nb" it runs 0,
  // 2, 4 against a size of 3. A final newline yields one more, empty line, which is skipped.
  while (position <= text.size()) {
    size_t end = text.find('\n', position);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(position, end - position);
    position = end + 1;
    // Counted before anything is skipped, so blank lines and comments keep the numbers in step
    // with an editor's.
    ++number;
    // A carriage return is no blank to split_words and would otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> words = split_words(line);
    // A comment needs a line of its own: after "click 1 2" a "#" is just one argument too many.
    if (words.empty() || words[0].front() == '#') continue;
    try {
      ReplayCommand command = parse_line(line, words);
      command.line = number;
      script.commands.push_back(std::move(command));
    } catch (const LineFault& fault) {
      script.error = ReplayError{number, fault.reason};
      break;
    }
  }
  return script;
}

ReplayScript load_replay(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    ReplayScript script;
    script.error = ReplayError{0, "cannot read the replay file '" + path + "'"};
    return script;
  }
  std::ostringstream contents;
  // An empty file makes this insertion set the stream's fail bit, but the string stays empty and
  // parses as a replay without commands.
  contents << file.rdbuf();
  return parse_replay(contents.str());
}

}  // namespace demo
