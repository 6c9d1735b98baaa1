// The US keyboard layout: the character a key gives under a set of modifiers.
// TranslateMessage reads it one way, VkKeyScanA the other.
#pragma once

namespace w32::keyboard {

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool caps = false;  // Caps Lock on
};

// The character vk types, 0 for none.
int character_of(int vk, Modifiers modifiers);

}  // namespace w32::keyboard
