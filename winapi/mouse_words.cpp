/*
 * Splits a 32-bit value into signed halves; the lParam readers first cut down to the low 32 bits.
 */
#include "winapi/mouse_words.h"

namespace m_API {

SHORT LoWordOf(LONG value) {
  return static_cast<SHORT>(static_cast<WORD>(static_cast<DWORD>(value) & 0xFFFF));
}

SHORT HiWordOf(LONG value) {
  // Shifting as unsigned brings in zeros: 0xFFFBFFF6 gives 0xFFFB, then -5 as a SHORT.
  return static_cast<SHORT>(static_cast<WORD>(static_cast<DWORD>(value) >> 16));
}

LONG GetXFromLParam(LPARAM lParam) { return LoWordOf(static_cast<LONG>(lParam)); }

LONG GetYFromLParam(LPARAM lParam) { return HiWordOf(static_cast<LONG>(lParam)); }

}  // namespace m_API
