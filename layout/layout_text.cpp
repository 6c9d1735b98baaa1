#include "layout/layout_text.h"

#include <charconv>
#include <limits>
#include <map>
#include <stdexcept>

namespace m_Layout {

namespace {

constexpr std::string_view Magic = "brisquel-layout";

// A fault in the line being read; ReadLayout adds the line number.
struct LineFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The flag keeps a key spelled "in" apart from the bare word in, so a key may look like a keyword
// of the format.
struct Token {
  std::string text;
  bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The value 0 to 15 of a hex digit in either case, or -1 for another character; ReadQuoted tests
// for that before it computes a byte.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text from just after its opening quote to just after its closing one.
std::string ReadQuoted(std::string_view line, size_t& at) {
  std::string text;
  while (at < line.size()) {
    const char c = line[at++];
    if (c == '"') return text;
    if (static_cast<unsigned char>(c) < 0x20) throw LineFault("a control character inside quotes (write it as \\xHH)");
    if (c != '\\') {
      text += c;
      continue;
    }
    // A backslash at the very end of the line has nothing to escape, so the text counts as not
    // closed.
    if (at >= line.size()) break;
    const char escaped = line[at++];
    if (escaped == '\\' || escaped == '"') {
      text += escaped;
    } else if (escaped == 'x' && at + 1 < line.size() && HexDigit(line[at]) >= 0 && HexDigit(line[at + 1]) >= 0) {
      // Both digits were checked above: \x41 gives 4 * 16 + 1 = 65, the letter A.
      text += static_cast<char>(HexDigit(line[at]) * 16 + HexDigit(line[at + 1]));
      at += 2;
    } else {
      throw LineFault("unknown escape in quotes (\\\\, \\\" and \\xHH are known)");
    }
  }
  throw LineFault("a quoted text is not closed");
}

std::vector<Token> Tokens(std::string_view line) {
  std::vector<Token> tokens;
  size_t at = 0;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at >= line.size()) return tokens;
    Token token;
    if (line[at] == '"') {
      token.quoted = true;
      token.text = ReadQuoted(line, ++at);
      // "a"b is refused here; without this test it would pass as two tokens with no blank between
      // them.
      if (at < line.size() && !IsBlank(line[at])) throw LineFault("a quoted text runs into what follows it");
    } else {
      const size_t start = at;
      while (at < line.size() && !IsBlank(line[at])) ++at;
      token.text = std::string(line.substr(start, at - start));
    }
    tokens.push_back(std::move(token));
  }
}

// The tokens of one line, taken from the front in the order the format gives them.
class LineTokens {
 public:
  explicit LineTokens(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  void Word(std::string_view word) {
    const Token* token = Next();
    if (!token || token->quoted || token->text != word)
      throw LineFault("expected '" + std::string(word) + "'" + After());
    previous_ = std::string(word);
  }

  std::string Quoted(const char* what, bool may_be_empty = false) {
    const Token* token = Next();
    if (!token || !token->quoted) throw LineFault(std::string("expected ") + what + " in quotes" + After());
    if (token->text.empty() && !may_be_empty) throw LineFault(std::string(what) + " is empty");
    previous_ = token->text;
    return token->text;
  }

  // Takes the next token as a decimal LONG. It is parsed as a long long first, so that 3000000000
  // can be reported as out of range and not as a malformed number.
  LONG Number(const char* what) {
    const Token* token = Next();
    if (!token || token->quoted) throw LineFault(std::string("expected ") + what + After());
    const std::string& text = token->text;
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so 12abc yields 12 but leaves stop
    // short of end and is refused.
    const bool digits = stop == end && !text.empty() && text != "-" && text[0] != '+';
    // A number too large for long long is an error of from_chars itself; one too large only for
    // LONG has to be compared here.
    if (error == std::errc::result_out_of_range ||
        (digits && (value < std::numeric_limits<LONG>::min() || value > std::numeric_limits<LONG>::max())))
      throw LineFault(std::string(what) + " " + text + " is beyond the signed 32-bit range");
    if (error != std::errc{} || !digits)
      throw LineFault(std::string("expected ") + what + " as a whole number, not '" + text + "'");
    previous_ = text;
    return static_cast<LONG>(value);
  }

  // The word the line starts with, empty when it starts with a quoted text.
  std::string FirstWord() const { return tokens_.empty() || tokens_[0].quoted ? std::string() : tokens_[0].text; }
  bool More() const { return next_ < tokens_.size(); }
  // Called after the last expected token, so that extra tokens are an error instead of being
  // dropped unseen.
  void End() const {
    if (More()) throw LineFault("unexpected '" + tokens_[next_].text + "'" + After());
  }

 private:
  // The pointer goes into tokens_, which does not change after construction, so it stays valid
  // while the line is read.
  const Token* Next() { return next_ < tokens_.size() ? &tokens_[next_++] : nullptr; }
  std::string After() const { return previous_.empty() ? "" : " after '" + previous_ + "'"; }

  std::vector<Token> tokens_;
  size_t next_ = 0;
  std::string previous_;
};

// Takes the first line that is neither blank nor a comment. With LayoutVersion at 1, versions 0
// and 2 are both refused, each with its own message.
int ReadHeader(LineTokens& tokens) {
  try {
    tokens.Word(Magic);
  } catch (const LineFault&) {
    // Replaces the message from Word, which would speak of one expected word when the whole text
    // may be something else.
    throw LineFault("not a layout: the first line must be '" + std::string(Magic) + " VERSION'");
  }
  const LONG version = tokens.Number("the version");
  tokens.End();
  if (version < 1) throw LineFault("version " + std::to_string(version) + " does not exist");
  if (version > LayoutVersion)
    throw LineFault("the layout is version " + std::to_string(version) + "; this program reads version " +
                    std::to_string(LayoutVersion) + " and older");
  return version;
}

// A width or height: zero is allowed, a negative value is not.
LONG Size(LineTokens& tokens, const char* what) {
  const LONG value = tokens.Number(what);
  if (value < 0) throw LineFault(std::string(what) + " " + std::to_string(value) + " is negative");
  return value;
}

// Reads the rest of a child line after its first word. ReadLayout sets the line number and checks
// the parent and the key, since those checks need the lines above.
LayoutChild ReadChild(LineTokens& tokens) {
  LayoutChild child;
  child.key = tokens.Quoted("the child's key");
  tokens.Word("in");
  child.parent = tokens.Quoted("the parent's key");
  tokens.Word("at");
  child.x = tokens.Number("x");
  child.y = tokens.Number("y");
  tokens.Word("size");
  child.width = Size(tokens, "the width");
  child.height = Size(tokens, "the height");
  tokens.Word("z");
  child.z = tokens.Number("z");
  if (child.z < 0) throw LineFault("z " + std::to_string(child.z) + " is negative");
  // The text is optional. An empty one is still a set value and differs from a line without text,
  // which leaves the window's text alone on restore.
  if (tokens.More()) {
    tokens.Word("text");
    child.text = tokens.Quoted("the text", true);
  }
  tokens.End();
  return child;
}

// Keys already read, with their lines, so a second use names the first.
class KeyLines {
 public:
  void Add(const std::string& key, int line, const char* what) {
    // emplace leaves an existing entry untouched, so on a repeated key it->second is still the
    // line of the first use.
    auto [it, added] = lines_.emplace(key, line);
    if (!added)
      throw LineFault(std::string(what) + " '" + key + "' is listed twice (first on line " +
                      std::to_string(it->second) + ")");
  }
  bool Has(const std::string& key) const { return lines_.count(key) != 0; }

 private:
  std::map<std::string, int> lines_;
};

// Each parent's children rank 0 to n - 1 from the top, each rank once.
std::optional<LayoutError> CheckZRanks(const Layout& layout) {
  // Counted in a pass of its own, because the range allowed for a rank depends on how many
  // siblings the whole layout lists.
  std::map<std::string, int> count;
  for (const LayoutChild& child : layout.children) ++count[child.parent];
  std::map<std::pair<std::string, LONG>, int> taken;
  for (const LayoutChild& child : layout.children) {
    const int n = count[child.parent];
    // ReadChild has already refused negative ranks. If n ranks are all below n and none repeats,
    // each of 0 to n - 1 is used. For three children, ranks 0, 1, 3 fail here and ranks 0, 1, 1
    // fail at the second test.
    if (child.z >= n)
      return LayoutError{child.line, "z " + std::to_string(child.z) + " is out of range: '" + child.parent + "' has " +
                                         std::to_string(n) + " child" + (n == 1 ? "" : "ren") + " in the layout"};
    auto [it, added] = taken.emplace(std::make_pair(child.parent, child.z), child.line);
    if (!added)
      return LayoutError{child.line, "z " + std::to_string(child.z) + " in '" + child.parent + "' is taken by line " +
                                         std::to_string(it->second)};
  }
  return std::nullopt;
}

// Bytes outside printable ASCII, quotes and backslashes are escaped, so the
// file reads the same in every code page.
std::string QuotedText(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      out += "\\x";
      // High four bits first: byte 0xE9 becomes E and then 9. Both digits are written even for
      // small bytes, since ReadQuoted demands two.
      out += Hex[byte >> 4];
      out += Hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string LayoutError::Message() const { return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason; }

ReadResult ReadLayout(std::string_view text) {
  ReadResult result;
  Layout& layout = result.layout;
  KeyLines containers, children;
  bool header = false, ended = false;
  int number = 0;
  // A byte-order mark that an editor put in front of the first line.
  size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  try {
    while (start < text.size()) {
      size_t stop = text.find('\n', start);
      if (stop == std::string_view::npos) stop = text.size();
      std::string_view line = text.substr(start, stop - start);
      start = stop + 1;
      ++number;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const size_t first = line.find_first_not_of(" \t");
      if (first == std::string_view::npos || line[first] == '#') continue;
      LineTokens tokens(Tokens(line));
      if (ended) throw LineFault("nothing may follow the 'end' line");
      if (!header) {
        ReadHeader(tokens);
        header = true;
        continue;
      }
      const std::string command = tokens.FirstWord();
      if (command == "container") {
        tokens.Word("container");
        LayoutContainer container{number, tokens.Quoted("the container's key")};
        tokens.End();
        containers.Add(container.key, number, "the container");
        layout.containers.push_back(std::move(container));
      } else if (command == "child") {
        tokens.Word("child");
        LayoutChild child = ReadChild(tokens);
        child.line = number;
        if (!containers.Has(child.parent) && !children.Has(child.parent))
          throw LineFault("the parent '" + child.parent + "' is neither a container nor a child listed above");
        children.Add(child.key, number, "the child");
        layout.children.push_back(std::move(child));
      } else if (command == "end") {
        tokens.Word("end");
        tokens.End();
        ended = true;
      } else {
        throw LineFault("unknown line '" + command + "' (container, child, end)");
      }
    }
  } catch (const LineFault& fault) {
    result.layout = {};
    result.error = LayoutError{number, fault.what()};
    return result;
  }
  if (!header) {
    result.error = LayoutError{0, "the layout is empty"};
  } else if (!ended) {
    result.error = LayoutError{0, "the layout stops before its 'end' line: it is cut short"};
  } else if (layout.containers.empty()) {
    result.error = LayoutError{0, "the layout names no container"};
  } else {
    result.error = CheckZRanks(layout);
  }
  if (result.error) result.layout = {};
  return result;
}

// Writes the children in the order given and does not check it; ReadLayout would refuse the text
// if a child came before its parent.
std::string WriteLayout(const Layout& layout) {
  std::string text = std::string(Magic) + " " + std::to_string(LayoutVersion) + "\n";
  for (const LayoutContainer& container : layout.containers) text += "container " + QuotedText(container.key) + "\n";
  for (const LayoutChild& child : layout.children) {
    text += "child " + QuotedText(child.key) + " in " + QuotedText(child.parent) + " at " + std::to_string(child.x) +
            " " + std::to_string(child.y) + " size " + std::to_string(child.width) + " " +
            std::to_string(child.height) + " z " + std::to_string(child.z);
    if (child.text) text += " text " + QuotedText(*child.text);
    text += "\n";
  }
  return text + "end\n";
}

}  // namespace m_Layout
