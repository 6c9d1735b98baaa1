// A C string read eight characters at a time, its end found in the same
// loads. A load may reach past the terminating zero, but never into a page
// the string does not touch, so it cannot fault; what lies past the zero is
// dropped.
#pragma once

#include <cstdint>

namespace w32::string_words {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uintptr_t kPage = 4096;  // the smallest page; larger ones are multiples of it

// The top bit of the first zero byte set (and perhaps of bytes above it); 0 when there is none.
inline uint64_t zero_bytes(uint64_t word) { return (word - kOnes) & ~word & (0x80 * kOnes); }

// The bytes of word before its first zero, zero from there on: the mask
// reaches up to the top bit of that zero byte, whose other bits are zero.
inline uint64_t before_end(uint64_t word) {
  const uint64_t ends = zero_bytes(word);
  return word & (ends ^ (ends - 1));
}

// The characters before the first zero byte of word: 8 when there is none.
inline unsigned chars_in(uint64_t word) {
  const uint64_t ends = zero_bytes(word);
  return ends ? static_cast<unsigned>(__builtin_ctzll(ends)) / 8 : 8;
}

// The bytes [at, at + size) lie in at's page, so that reading them cannot fault.
inline bool within_page(const char* at, uintptr_t size) {
  return (reinterpret_cast<uintptr_t>(at) & (kPage - 1)) <= kPage - size;
}

// Eight bytes from at, which lie within one page with some byte of a string.
// Reading past the end of the string's object is deliberate, hence unchecked
// by the address sanitizer.
__attribute__((no_sanitize("address"))) inline uint64_t word_in_page(const char* at) {
  using Unaligned = uint64_t __attribute__((may_alias, aligned(1)));
  return *reinterpret_cast<const Unaligned*>(at);
}

// Eight bytes from at, where at lies within a string (its zero included).
inline uint64_t word_at(const char* at) {
  if (!within_page(at, 8)) {
    // The word would cross into the next page: its bytes in this page come
    // first, read as the page's last aligned word, and the string goes on
    // into the next page only if none of them is its end.
    const unsigned in_page = static_cast<unsigned>(kPage - (reinterpret_cast<uintptr_t>(at) & (kPage - 1)));
    const uint64_t last = word_in_page(at + in_page - 8) >> (8 * (8 - in_page));
    if (zero_bytes(last | ~0ull << (8 * in_page))) return last;
  }
  return word_in_page(at);
}

// word_at, or a plain load where the caller has asked within_page for all its words.
inline uint64_t word_at(const char* at, bool in_page) { return in_page ? word_in_page(at) : word_at(at); }

}  // namespace w32::string_words
