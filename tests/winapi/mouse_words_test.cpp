// Signed words of a mouse message's lParam.
#include <gtest/gtest.h>

#include "winapi/mouse_words.h"

namespace {

TEST(MouseWords, WordsAreSigned) {
  // In the first row the low word 0xFFF6 reads as -10 and the high word 0xFFFB as -5.
  struct Case {
    DWORD lparam;
    LONG x, y;
  } cases[] = {
      {0xFFFBFFF6, -10, -5}, {0x00050003, 3, 5}, {0x0001FFFF, -1, 1},
      {0x7FFF8000, -32768, 32767}, {0, 0, 0},
  };
  for (const Case& c : cases) {
    // Going through LONG sign-extends the value, so on a 64-bit build a set top bit fills the
    // upper half of the LPARAM with ones.
    const LPARAM lparam = static_cast<LONG>(c.lparam);
    EXPECT_EQ(m_API::GetXFromLParam(lparam), c.x) << std::hex << c.lparam;
    EXPECT_EQ(m_API::GetYFromLParam(lparam), c.y) << std::hex << c.lparam;
  }
  EXPECT_EQ(m_API::LoWordOf(0x0001FFFF), -1);
  EXPECT_EQ(m_API::HiWordOf(0x0001FFFF), 1);
}

TEST(MouseWords, OnlyTheLow32BitsOfLParamCount) {
  const LPARAM lparam = static_cast<LPARAM>(static_cast<LONG>(0xFFFBFFF6));
  EXPECT_EQ(m_API::GetXFromLParam(lparam), -10);
  EXPECT_EQ(m_API::GetYFromLParam(lparam), -5);
}

}  // namespace
