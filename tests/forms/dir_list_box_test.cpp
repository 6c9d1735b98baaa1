// The directory list: the way down to the current directory and what is inside.
#include <filesystem>
#include <string>
#include <vector>

#include "forms_fixture.h"

namespace fs = std::filesystem;

namespace forms_test {
namespace {

// Builds a small directory tree in the temporary directory and makes its alpha directory current
// before creating the list, which starts at the current directory.
class DirList : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    previous_ = fs::current_path();
    // The seed and the test's name go into the directory name, which keeps the tests of a run out
    // of each other's trees.
    root_ = fs::temp_directory_path() /
            ("forms_dirlist_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a tree of the same name, whose extra directories
    // would show up in the list.
    fs::remove_all(root_);
    for (const char* inside : {"gamma", "Beta", "delta/deeper"}) fs::create_directories(root_ / "alpha" / inside);
    fs::current_path(root_ / "alpha");
    make_form([this](TestForm& f) {
      dir = &f.add<forms::DirListBox>("Dir1", f, {.left = 150, .top = 150, .width = 2400, .height = 3000});
    });
    form_->show();
    pump();
  }
  void TearDown() override {
    // The order matters: the form goes first, then the process leaves the tree, and only then is
    // the tree deleted, since Windows won't remove a directory that is current.
    FormsTest::TearDown();
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  std::vector<std::string> names() const {
    std::vector<std::string> result;
    // The list holds full paths and this keeps the last part of each. The root entry has no file
    // name and becomes an empty string.
    for (int i = 0; i < dir->list_count(); ++i) result.push_back(fs::path(dir->list(i)).filename().string());
    return result;
  }

  fs::path previous_;
  fs::path root_;
  forms::DirListBox* dir = nullptr;
};

TEST_F(DirList, ListsTheDirectoriesAboveThenThoseInside) {
  // The temporary directory may be reached through a link, so the expected path is resolved before
  // it is compared.
  const fs::path alpha = fs::canonical(root_ / "alpha");
  EXPECT_EQ(dir->path(), alpha.string());
  const std::vector<std::string> all = names();
  // The root, alpha and its three directories make at least five entries. The check must stop the
  // test, as the range below steps back four from the end.
  ASSERT_GE(all.size(), 5u);
  const std::vector<std::string> tail(all.end() - 4, all.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"alpha", "Beta", "delta", "gamma"}));
  EXPECT_EQ(dir->list(0), alpha.root_path().string());
  // The current directory is selected and its three subdirectories follow it, so with 7 entries
  // the selection is at 3. How many come before it depends on where the temporary directory lies.
  EXPECT_EQ(dir->list_index(), dir->list_count() - 4);
  EXPECT_EQ(std::get<std::string>(dir->property("Path")), alpha.string());
}

TEST_F(DirList, KeysMoveTheSelectionAndEnterOpensIt) {
  int changes = 0, clicks = 0;
  dir->on_change = [&changes] { ++changes; };
  dir->on_click = [&clicks] { ++clicks; };
  click(screen_point(dir->hwnd(), 30, 3));
  EXPECT_EQ(dir->list_index(), 0);
  key(VK_END);
  EXPECT_EQ(names()[static_cast<size_t>(dir->list_index())], "gamma");
  key(VK_UP);
  key(VK_RETURN);
  EXPECT_EQ(fs::path(dir->path()).filename(), "delta");
  EXPECT_EQ(names().back(), "deeper");
  EXPECT_EQ(changes, 1);
  // The mouse click, End and Up each move the selection and raise Click. Enter opens delta and
  // raises Change instead, which gives three clicks and one change.
  EXPECT_EQ(clicks, 3);
}

TEST_F(DirList, DoubleClickOpensAndFoldersAreDrawn) {
  RECT client;
  GetClientRect(dir->hwnd(), &client);
  bool folder = false;
  for (int y = 0; y < client.bottom && !folder; ++y) {
    for (int x = 0; x < client.right && !folder; ++x)
      folder = screen_pixel(screen_point(dir->hwnd(), x, y)) == RGB(0xE8, 0xC0, 0x40);
  }
  EXPECT_TRUE(folder);
  // The first row is the root directory, so opening it leaves no ancestors above and the selection
  // stays at 0.
  double_click(screen_point(dir->hwnd(), 30, 3));
  EXPECT_EQ(dir->path(), fs::canonical(root_).root_path().string());
  EXPECT_EQ(dir->list_index(), 0);
}

TEST_F(DirList, ItsScrollBarAndWheelScrollALongList) {
  // Forty entries are more than the 200-pixel box can show. Counting from 100 keeps the names the
  // same length, so their text order matches their number order.
  for (int i = 0; i < 40; ++i) fs::create_directory(root_ / "alpha" / "Beta" / ("sub" + std::to_string(100 + i)));
  dir->set_path((root_ / "alpha" / "Beta").string());
  pump();
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(dir->hwnd(), SB_VERT, &info));
  EXPECT_EQ(info.nMax, dir->list_count() - 1);
  EXPECT_GT(info.nPage, 0u);
  // The list need not start at the top, so the arrow is checked against this position and not
  // against 0.
  const int shown = info.nPos;
  // The down arrow at the bottom of the bar, just right of the client area.
  RECT client;
  GetClientRect(dir->hwnd(), &client);
  click(screen_point(dir->hwnd(), client.right + 3, client.bottom - 3));
  GetScrollInfo(dir->hwnd(), SB_VERT, &info);
  EXPECT_EQ(info.nPos, shown + 1);
  key(VK_HOME);
  GetScrollInfo(dir->hwnd(), SB_VERT, &info);
  EXPECT_EQ(info.nPos, 0);
  key(VK_END);
  GetScrollInfo(dir->hwnd(), SB_VERT, &info);
  // At the end the last page is full: with 50 entries and a page of 12, the position is 38 and the
  // two add up to 50.
  EXPECT_EQ(info.nPos + static_cast<int>(info.nPage), dir->list_count());
}

TEST_F(DirList, SettingAPathThatIsNoDirectoryFails) {
  EXPECT_THROW(dir->set_path((root_ / "missing").string()), forms::PropertyError);
  dir->set_property("Path", (root_ / "alpha" / "Beta").string());
  EXPECT_EQ(fs::path(dir->path()).filename(), "Beta");
}

}  // namespace
}  // namespace forms_test
