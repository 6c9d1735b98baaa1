// Property names as SetPropA, GetPropA and RemovePropA read them: names that
// end at the last readable byte or run on into the next page, integer atoms,
// names looked up but never set, and long names that differ late.
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

#include "user_fixture.h"

namespace testing_support {
namespace {

using PropertyNameTest = UserTest;

// Two readable pages and an unreadable one after them, to place names at a page's end.
class Pages {
 public:
  Pages() : size_(static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
    void* pages = mmap(nullptr, 3 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(pages, MAP_FAILED);
    base_ = static_cast<char*>(pages);
    std::memset(base_, 'x', 2 * size_);
    EXPECT_EQ(mprotect(base_ + 2 * size_, size_, PROT_NONE), 0);
  }
  ~Pages() { munmap(base_, 3 * size_); }
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;

  // The name copied so that its terminating zero is the last readable byte.
  const char* at_end(const std::string& name) { return put(name, base_ + 2 * size_ - name.size() - 1); }
  // The name copied to start `before` bytes before the first page ends.
  const char* across(const std::string& name, size_t before) { return put(name, base_ + size_ - before); }

 private:
  static const char* put(const std::string& name, char* where) {
    std::memcpy(where, name.c_str(), name.size() + 1);
    return where;
  }

  size_t size_;
  char* base_ = nullptr;
};

std::string upper(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

HANDLE data_for(size_t n) { return reinterpret_cast<HANDLE>(n + 1); }

// Every name is set, found in another case (twice: once hashed, once from the
// address seen before), told apart from a name one letter off, and removed,
// each time read from where its end is the last byte before unreadable memory.
TEST_F(PropertyNameTest, NamesEndingAtTheLastReadableByteAreFound) {
  HWND w = top(0, 0, 10, 10);
  Pages pages;
  const std::string base = "aBcDeFgHiJkLmNoPq";
  for (size_t length = 1; length <= base.size(); ++length) {
    const std::string name = base.substr(0, length), other = name.substr(0, length - 1) + "~";
    ASSERT_TRUE(SetPropA(w, pages.at_end(name), data_for(length))) << name;
    const char* asked = pages.at_end(upper(name));
    EXPECT_EQ(GetPropA(w, asked), data_for(length)) << name;
    EXPECT_EQ(GetPropA(w, asked), data_for(length)) << name;
    EXPECT_EQ(GetPropA(w, name.c_str()), data_for(length)) << name;
    EXPECT_EQ(GetPropA(w, pages.at_end(other)), nullptr) << other;
    EXPECT_EQ(RemovePropA(w, pages.at_end(name)), data_for(length)) << name;
    EXPECT_EQ(GetPropA(w, asked), nullptr) << name;
  }
}

// A name that starts a few bytes before a page ends and goes on into the next.
TEST_F(PropertyNameTest, NamesRunningOnIntoTheNextPageAreReadWhole) {
  HWND w = top(0, 0, 10, 10);
  Pages pages;
  const std::string name = "Engine.Grid.Size.Of.The.Form";
  for (size_t before = 1; before <= 9; ++before) {
    const std::string cut = name.substr(0, before + 3);
    ASSERT_TRUE(SetPropA(w, cut.c_str(), data_for(before)));
    EXPECT_EQ(GetPropA(w, pages.across(cut, before)), data_for(before)) << cut;
    EXPECT_EQ(GetPropA(w, pages.across(upper(cut), before)), data_for(before)) << cut;
    EXPECT_EQ(GetPropA(w, pages.across(cut + "!", before)), nullptr) << cut;
  }
}

TEST_F(PropertyNameTest, IntegerAtomsNameTheirOwnProperties) {
  HWND w = top(0, 0, 10, 10);
  HANDLE a = reinterpret_cast<HANDLE>(0x1111), b = reinterpret_cast<HANDLE>(0x2222);
  EXPECT_TRUE(SetPropA(w, MAKEINTATOM(7), a));
  EXPECT_TRUE(SetPropA(w, "Seven", b));
  EXPECT_EQ(GetPropA(w, MAKEINTATOM(7)), a);
  EXPECT_EQ(GetPropA(w, MAKEINTATOM(8)), nullptr);
  EXPECT_EQ(GetPropA(w, "Seven"), b);
  EXPECT_EQ(RemovePropA(w, MAKEINTATOM(7)), a);
  EXPECT_EQ(GetPropA(w, MAKEINTATOM(7)), nullptr);
  EXPECT_EQ(GetPropA(w, "Seven"), b);
  EXPECT_FALSE(SetPropA(w, MAKEINTATOM(0), a));
}

// Looking a name up, at any length, leaves the atom table as it was: the
// next new string takes the atom right after the one before.
TEST_F(PropertyNameTest, LookingUpANameNeverSetAddsNoAtom) {
  HWND w = top(0, 0, 10, 10);
  const UINT before = RegisterWindowMessageA("Probe.Before");
  for (const char* name : {"n", "Never.Set", "Never.Set.And.Longer.Than.Words.In.Place"}) {
    EXPECT_EQ(GetPropA(w, name), nullptr) << name;
    EXPECT_EQ(RemovePropA(w, name), nullptr) << name;
  }
  EXPECT_EQ(RegisterWindowMessageA("Probe.After"), before + 1);
}

// Names that share their first 24 characters or more are still told apart
// by what follows, and match without case there too.
TEST_F(PropertyNameTest, LongNamesDifferingOnlyLateAreToldApart) {
  HWND w = top(0, 0, 10, 10);
  const std::string shared = "Engine.Container.Layout.";  // 24 characters
  const std::string names[] = {shared + "Alpha", shared + "Alphb", shared + "AlphaAlphaAlpha1",
                               shared + "AlphaAlphaAlpha2"};
  for (size_t i = 0; i < std::size(names); ++i) ASSERT_TRUE(SetPropA(w, names[i].c_str(), data_for(i)));
  for (size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(GetPropA(w, upper(names[i]).c_str()), data_for(i)) << names[i];
    EXPECT_EQ(GetPropA(w, (names[i] + "x").c_str()), nullptr) << names[i];
    EXPECT_EQ(GetPropA(w, names[i].substr(0, names[i].size() - 1).c_str()), nullptr) << names[i];
  }
  EXPECT_EQ(GetPropA(w, shared.c_str()), nullptr);
  EXPECT_EQ(RemovePropA(w, (shared + "ALPHB").c_str()), data_for(1));
  EXPECT_EQ(GetPropA(w, names[0].c_str()), data_for(0));
}

}  // namespace
}  // namespace testing_support
