// ContainerList: entries delimited so that one handle's entry never matches
// inside another's.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/attaching/container_list.h"
#include "engine/engine_state.h"
#include "winapi/handle_value.h"

namespace {

using m_API::HandleFromValue;
using m_Tolvane::ListAddContainer;
using m_Tolvane::ListRemoveContainer;
using m_Tolvane::State;

std::string Entries(std::initializer_list<const char*> handles) {
  std::string list;
  // The delimiters are joined on as characters because a literal such as "\x0112" would read the
  // digits as part of the escape.
  for (const char* h : handles) list += std::string(1, '\x01') + h + '\x02';
  return list;
}

void Add(std::initializer_list<LONG> handles) {
  for (LONG h : handles) ListAddContainer(HandleFromValue(h));
}

// The tests compare the whole list and never clear it beforehand, so each relies on starting with
// an empty one.
TEST(ContainerList, StartsEmptyAndKeepsAttachOrder) {
  EXPECT_EQ(State().ContainerList, "");
  Add({1234, 56});
  EXPECT_EQ(State().ContainerList, Entries({"1234", "56"}));
}

TEST(ContainerList, RemovingTwelveLeavesItsLookAlikes) {
  // A bare search for 12 would already hit inside 112; only the entry with both delimiters around
  // 12 matches.
  Add({112, 12, 123});
  ListRemoveContainer(HandleFromValue(12));
  EXPECT_EQ(State().ContainerList, Entries({"112", "123"}));
}

TEST(ContainerList, NegativeHandlesAreWrittenAndRemovedBySign) {
  // The lowest LONG is written as a subtraction because 2147483648 does not fit in a LONG before
  // the minus is applied.
  Add({-77, 77, -2147483647 - 1});
  EXPECT_EQ(State().ContainerList, Entries({"-77", "77", "-2147483648"}));
  ListRemoveContainer(HandleFromValue(-77));
  EXPECT_EQ(State().ContainerList, Entries({"77", "-2147483648"}));
  ListRemoveContainer(HandleFromValue(-2147483647 - 1));
  EXPECT_EQ(State().ContainerList, Entries({"77"}));
}

TEST(ContainerList, AbsentHandleChangesNothingAndTheLastEntryLeavesItEmpty) {
  Add({5});
  ListRemoveContainer(HandleFromValue(6));
  EXPECT_EQ(State().ContainerList, Entries({"5"}));
  ListRemoveContainer(HandleFromValue(5));
  EXPECT_EQ(State().ContainerList, "");
}

// Adding does not look for duplicates, so 9, 8, 9 is stored in full and one removal leaves 8, 9.
TEST(ContainerList, OnlyTheFirstOfTwoEqualEntriesGoes) {
  Add({9, 8, 9});
  ListRemoveContainer(HandleFromValue(9));
  EXPECT_EQ(State().ContainerList, Entries({"8", "9"}));
}

}  // namespace
