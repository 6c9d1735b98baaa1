// One case of a table of texts that must not be read: the case's name for
// the test list, and the line and part of the reason the error must give.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "layout/layout_text.h"

namespace layout_test {

struct BadText {
  const char* name;
  std::string text;
  int line;
  const char* reason;
};

inline void PrintTo(const BadText& bad, std::ostream* out) { *out << bad.name; }

inline std::string CaseName(const ::testing::TestParamInfo<BadText>& each) { return each.param.name; }

inline void ExpectError(const std::optional<m_Layout::LayoutError>& error, const BadText& bad) {
  ASSERT_TRUE(error) << "read without an error";
  EXPECT_EQ(error->line, bad.line) << error->Message();
  EXPECT_NE(error->reason.find(bad.reason), std::string::npos) << error->Message();
}

}  // namespace layout_test
