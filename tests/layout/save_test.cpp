// Saving: what cannot be written unambiguously is an error with nothing
// written, plain Win32 children are named by their control IDs, and a file
// is replaced only by a whole new layout.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine_probe.h"
#include "layout_fixture.h"

namespace layout_test {
namespace {

using namespace engine_test;

// The container is detached before the save, so the save is handed a window that no longer counts
// as a container. The empty text matters as much as the error: a caller that overlooks the error
// still has no half layout to write out.
TEST_F(LayoutTest, SavingADetachedContainerIsAnError) {
  m_Tolvane::DetachContainerHwnd(pic2());
  const m_Layout::SaveResult saved = Save();
  ASSERT_TRUE(saved.error);
  EXPECT_NE(saved.error->Message().find("is not an attached container"), std::string::npos) << saved.error->Message();
  EXPECT_TRUE(saved.text.empty());
}

// The key function answers "Button" for button2 and leaves every other window its usual key, so
// exactly one clash arises, with the window that already has that key. The whole message is
// compared because it must name the key in question.
TEST_F(LayoutTest, SavingTwoWindowsOfOneKeyIsAnError) {
  const std::vector<HWND> given = containers();
  const HWND other = button2();
  const m_Layout::SaveResult saved = m_Layout::SaveLayout(
      given, [&](HWND window) { return window == other ? std::string("Button") : m_Layout::FormsControlKey(window); });
  ASSERT_TRUE(saved.error);
  EXPECT_EQ(saved.error->Message(), "two windows have the key 'Button'");
  EXPECT_TRUE(saved.text.empty());
}

// The window without a key is one of the containers given to the save, which makes it an error. A
// keyless window further down is merely skipped, as the next test shows.
TEST_F(LayoutTest, SavingAContainerWithoutAKeyIsAnError) {
  const std::vector<HWND> given = containers();
  const HWND unnamed = pic2();
  const m_Layout::SaveResult saved = m_Layout::SaveLayout(
      given, [&](HWND window) { return window == unnamed ? std::string() : m_Layout::FormsControlKey(window); });
  ASSERT_TRUE(saved.error);
  EXPECT_NE(saved.error->Message().find("has no key"), std::string::npos) << saved.error->Message();
}

TEST_F(LayoutTest, AWindowWithoutAKeyIsLeftOutWithTheWindowsBelowIt) {
  const std::vector<HWND> given = containers();
  const HWND unnamed = inner();
  // Only the first two containers are given, so the keyless inner window is met as a child and not
  // as a container that must have a key.
  const m_Layout::SaveResult saved = m_Layout::SaveLayout(std::span<const HWND>(given).first(2), [&](HWND window) {
    return window == unnamed ? std::string() : m_Layout::FormsControlKey(window);
  });
  ASSERT_FALSE(saved.error) << saved.error->Message();
  EXPECT_EQ(saved.text.find("\"Inner\""), std::string::npos) << saved.text;
  // The key function still names the grandchild, so its absence shows that the whole branch under
  // a keyless window is skipped. The check after this one keeps an empty text from passing.
  EXPECT_EQ(saved.text.find("\"Grandchild\""), std::string::npos) << saved.text;
  EXPECT_NE(saved.text.find("child \"Button\" in \"Pic1\""), std::string::npos) << saved.text;
}

// Plain Win32 buttons in Pic2, named by their control IDs.
class ControlIdLayout : public DragTest {
 protected:
  // The base set-up runs first because the buttons need pic2() as their parent. They are made
  // before Attach, so they already exist when Pic2 becomes a container.
  void SetUp() override {
    DragTest::SetUp();
    // The vertical place is 10 + (id - 101) * 40, which puts 101 at 10 and 102 at 50. For a child
    // window the HMENU argument carries the control ID.
    for (int id : {101, 102}) {
      CreateWindowExA(0, "BUTTON", ("Plain " + std::to_string(id)).c_str(), WS_CHILD | WS_VISIBLE, 150,
                      10 + (id - 101) * 40, 80, 30, pic2(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                      nullptr);
    }
    Attach(form().pic2, &rec2, -1);
  }

  // Finds direct children of Pic2 only, and gives null when none has the ID.
  HWND plain(int id) const { return GetDlgItem(pic2(), id); }

  // Pic2 gets a fixed name because a container given to a save must have a key; every other window
  // goes by its control ID.
  std::string Key(HWND window) const { return window == pic2() ? "Pic2" : m_Layout::ControlIdKey(window); }
  // The returned function holds this fixture's pointer, so it must not outlive the test.
  m_Layout::WindowKey key() const {
    return [this](HWND window) { return Key(window); };
  }
};

TEST_F(ControlIdLayout, PlainChildrenComeBackByTheirIds) {
  const HWND container = pic2();
  const m_Layout::SaveResult saved = m_Layout::SaveLayout({&container, 1}, key());
  ASSERT_FALSE(saved.error) << saved.error->Message();
  EXPECT_NE(saved.text.find("child \"101\" in \"Pic2\" at 150 10 size 80 30 z "), std::string::npos) << saved.text;
  EXPECT_NE(saved.text.find("child \"102\" in \"Pic2\" at 150 50 size 80 30 z "), std::string::npos) << saved.text;
  // The drag goes 120 left and 100 down. The check after it proves that the button really left its
  // place; otherwise the restore could pass by doing nothing.
  DragFromTo(CentreOf(plain(101)), Offset(CentreOf(plain(101)), -120, 100));
  EXPECT_FALSE(SameRect(PlaceOf(plain(101)), RECT{150, 10, 230, 40}));
  const m_Layout::RestoreResult restored = m_Layout::RestoreLayout({&container, 1}, saved.text, key());
  ASSERT_FALSE(restored.error) << restored.error->Message();
  EXPECT_RECT_EQ((RECT{150, 10, 230, 40}), PlaceOf(plain(101)));
}

TEST_F(ControlIdLayout, TheKeyIsTheIdInDecimalAndEmptyWithoutOne) {
  EXPECT_EQ(m_Layout::ControlIdKey(plain(102)), "102");
  // A grab box and a null window both give an empty key, which a save treats as no name.
  EXPECT_EQ(m_Layout::ControlIdKey(GrabBoxOf(pic2(), 1)), "");
  EXPECT_EQ(m_Layout::ControlIdKey(nullptr), "");
}

// Tests run in processes of their own, side by side: each names its files apart.
std::string UniquePath(const std::string& name) { return testing::TempDir() + std::to_string(getpid()) + "_" + name; }

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, not as a failure.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(LayoutTest, AFileSavedIsRestoredAndAFailedSaveLeavesTheOldFileWhole) {
  const std::string path = UniquePath("layout.txt");
  const std::vector<HWND> given = containers();
  ASSERT_FALSE(m_Layout::SaveLayoutFile(path, given, m_Layout::FormsControlKey));
  const std::string written = FileText(path);
  EXPECT_EQ(written, Save().text);
  const RECT start = PlaceOf(button());
  // Moves the button after the save, so that only a working restore can bring it back to its
  // start.
  DragBy(button(), -100, 100);
  const m_Layout::RestoreResult restored = m_Layout::RestoreLayoutFile(path, given, m_Layout::FormsControlKey);
  ASSERT_FALSE(restored.error) << restored.error->Message();
  EXPECT_RECT_EQ(start, PlaceOf(button()));

  // Detaching a container makes the next save fail; the file must then still hold the bytes of the
  // first save.
  m_Tolvane::DetachContainerHwnd(pic2());
  EXPECT_TRUE(m_Layout::SaveLayoutFile(path, given, m_Layout::FormsControlKey));
  EXPECT_EQ(FileText(path), written);
  std::filesystem::remove(path);
}

TEST_F(LayoutTest, ASaveKeepsTheFilesModeAndOwner) {
  const std::string path = UniquePath("owned.txt");
  const std::vector<HWND> given = containers();
  ASSERT_FALSE(m_Layout::SaveLayoutFile(path, given, m_Layout::FormsControlKey));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // Without the right to give the file away, chown fails and the owner check below is skipped,
  // while the mode is checked either way.
  const bool given_away = chown(path.c_str(), 4321, 4321) == 0;  // only root may
  DragBy(button(), 30, 30);
  ASSERT_FALSE(m_Layout::SaveLayoutFile(path, given, m_Layout::FormsControlKey));
  EXPECT_EQ(FileText(path), Save().text);
  struct stat saved {};
  ASSERT_EQ(stat(path.c_str(), &saved), 0);
  // The mask drops the file type bits, which st_mode also holds, and keeps the permission bits.
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
  if (given_away) {
    EXPECT_EQ(saved.st_uid, 4321u);
  }
  std::filesystem::remove(path);
}

// Whatever lies beside the file, under the name a save might take, is left
// alone: nothing is written through a link planted there.
TEST_F(LayoutTest, ASaveWritesNothingThroughWhatIsPlantedBesideTheFile) {
  const std::filesystem::path folder = UniquePath("planted");
  std::filesystem::create_directory(folder);
  const std::filesystem::path path = folder / "layout.txt", victim = folder / "victim.txt";
  std::ofstream(victim) << "keep me";
  std::filesystem::create_symlink(victim, folder / "layout.txt.new");
  const std::vector<HWND> given = containers();
  // The first round creates the file and the second replaces one that exists, so both ways of
  // saving meet the planted link.
  for (int save = 0; save < 2; ++save) {
    ASSERT_FALSE(m_Layout::SaveLayoutFile(path.string(), given, m_Layout::FormsControlKey));
    EXPECT_EQ(FileText(path.string()), Save().text);
  }
  EXPECT_EQ(FileText(victim.string()), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "layout.txt.new"));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  // The three are layout.txt, victim.txt and the link; a leftover temporary file would make four.
  EXPECT_EQ(files, 3) << "no file is left behind";
  std::filesystem::remove_all(folder);
}

TEST_F(LayoutTest, AFileThatIsNotThereIsAnError) {
  const std::vector<HWND> given = containers();
  const m_Layout::RestoreResult restored =
      m_Layout::RestoreLayoutFile(UniquePath("missing.txt"), given, m_Layout::FormsControlKey);
  ASSERT_TRUE(restored.error);
  EXPECT_NE(restored.error->Message().find("cannot open"), std::string::npos) << restored.error->Message();
}

// The parent folders do not exist, so no file can be created at this path.
TEST_F(LayoutTest, AFileThatCannotBeWrittenIsAnError) {
  const std::vector<HWND> given = containers();
  const auto failed =
      m_Layout::SaveLayoutFile(UniquePath("no/such/folder/layout.txt"), given, m_Layout::FormsControlKey);
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->Message().find("cannot write"), std::string::npos) << failed->Message();
}

}  // namespace
}  // namespace layout_test
