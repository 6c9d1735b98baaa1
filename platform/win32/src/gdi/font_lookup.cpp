#include "gdi/font_lookup.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "gdi/fontconfig_library.h"

namespace w32::gdi {
namespace {

// The installed family that stands in for a face name programs commonly ask for.
const char* stand_in(const std::string& name) {
  static const std::pair<const char*, const char*> names[] = {
      {"ms shell dlg", "Liberation Sans"}, {"ms shell dlg 2", "Liberation Sans"}, {"ms sans serif", "Liberation Sans"},
      {"system", "Liberation Sans"},       {"tahoma", "Liberation Sans"},         {"segoe ui", "Liberation Sans"},
      {"arial", "Liberation Sans"},        {"helvetica", "Liberation Sans"},      {"verdana", "DejaVu Sans"},
      {"times new roman", "Liberation Serif"}, {"ms serif", "Liberation Serif"}, {"courier", "Liberation Mono"},
      {"courier new", "Liberation Mono"},  {"fixedsys", "Liberation Mono"},       {"terminal", "Liberation Mono"},
  };
  // The table's keys are in lower case, so "Arial" and "ARIAL" both find "arial".
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [from, to] : names)
    if (lower == from) return to;
  return nullptr;
}

const char* generic_family(BYTE pitch_and_family) {
  // The low two bits hold the pitch and the high four the family. Pitch is tested first, so
  // FIXED_PITCH with FF_ROMAN gives "monospace", not "serif".
  if ((pitch_and_family & 0x3) == FIXED_PITCH || (pitch_and_family & 0xF0) == FF_MODERN) return "monospace";
  if ((pitch_and_family & 0xF0) == FF_ROMAN) return "serif";
  return "sans-serif";
}

std::optional<FontMatch> ask_fontconfig(const FontRequest& request) {
  const FontconfigLibrary* fc = fontconfig_library();
  if (!fc) return std::nullopt;
  FcPattern* pat = fc->FcPatternCreate();
  fc->FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
  fc->FcPatternAddInteger(pat, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  fc->FcPatternAddInteger(pat, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  fc->FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
  // rules first, then defaults for whatever is still unset.
  fc->FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  fc->FcDefaultSubstitute(pat);
  FcResult result;
  std::optional<FontMatch> out;
  if (FcPattern* found = fc->FcFontMatch(nullptr, pat, &result)) {
    FontMatch m;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    // The strings belong to the found pattern, so they are copied into m before FcPatternDestroy
    // frees them.
    if (fc->FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) m.file = reinterpret_cast<char*>(file);
    if (fc->FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch) m.family = reinterpret_cast<char*>(family);
    fc->FcPatternGetInteger(found, FC_INDEX, 0, &m.index);
    fc->FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    fc->FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    m.bold = weight >= FC_WEIGHT_DEMIBOLD;
    m.slanted = slant != FC_SLANT_ROMAN;
    if (!m.file.empty()) out = m;
    fc->FcPatternDestroy(found);
  }
  fc->FcPatternDestroy(pat);
  return out;
}

}  // namespace

FontLookup::FontLookup() : cache_(default_font_match_cache_path(), font_setup_fingerprint()) {}

std::vector<FontMatch> FontLookup::candidates(const LOGFONTA& log) {
  // A name that fills all LF_FACESIZE bytes may lack a terminator, hence the bounded length.
  std::string name(log.lfFaceName, strnlen(log.lfFaceName, LF_FACESIZE));
  std::vector<std::string> families;
  if (const char* s = stand_in(name)) families.push_back(s);
  else if (!name.empty()) families.push_back(name);
  families.push_back(generic_family(log.lfPitchAndFamily));
  std::vector<FontMatch> out;
  for (std::string& family : families) {
    FontRequest request{std::move(family), log.lfWeight >= FW_SEMIBOLD, log.lfItalic != 0};
    std::optional<FontMatch> match = cache_.find(request);
    // A fontconfig answer is assigned inside the condition, so the push below serves both cached
    // and fresh matches.
    if (!match && (match = ask_fontconfig(request))) cache_.store(request, *match);
    if (match) out.push_back(std::move(*match));
  }
  cache_.save();
  return out;
}

}  // namespace w32::gdi
