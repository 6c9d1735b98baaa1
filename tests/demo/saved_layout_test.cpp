// The demo's --layout file: a run's arrangement comes back in the next run
// and is where undo starts, a refused file changes nothing, and the file is
// read and written as the user keeps it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "program_fixture.h"

namespace demo_test {
namespace {

namespace fs = std::filesystem;

// A person's session: an edit of Text1, a move of Check1, two Wiblets added,
// Container 2 attached again, Wiblet0 dropped into Container 1, the sample
// form opened and Text2 dropped into it.
constexpr const char* kArranging =
    "dblclick 98 151\n"
    "type Saved\n"
    "click 60 118\n"
    "wait 600\n"
    "drag 60 118 100 142\n"
    "click 384 323\n"
    "wait 600\n"
    "click 384 323\n"
    "click 464 307\n"
    "wait 600\n"
    "drag 370 63 270 80\n"
    "click 542 303\n"
    "drag 400 120 850 225\n";

// Runs the demo three times: the first makes and saves the arrangement, the second only waits, so
// whatever it shows beyond the default came from the file, and the third drops the option.
TEST_F(Program, LayoutOptionBringsTheArrangementBackInTheNextRun) {
  const std::string layout = unique_path("program_test.layout");
  // A file left from an earlier run would be restored first, and the script's fixed coordinates
  // would then meet controls that had already moved.
  std::remove(layout.c_str());
  demo::Options options;
  options.print_tree = true;
  options.layout = layout;
  ASSERT_EQ(run(kArranging, options), 0) << err_;
  const std::string arranged = arrangement_of(out_);
  ASSERT_NE(arranged.find("text=\"Saved\""), std::string::npos) << arranged;
  const std::string saved = file_text(layout);
  EXPECT_NE(saved.find("child \"FrmTest.Wiblet0\" in \"FrmTest.PicContainer\" at "), std::string::npos) << saved;
  EXPECT_NE(saved.find("child \"FrmTest.Text2\" in \"FrmTest2\" at "), std::string::npos) << saved;
  EXPECT_NE(saved.find(" text \"Saved\""), std::string::npos) << saved;

  ASSERT_EQ(run("wait 10\n", options), 0) << err_;
  EXPECT_TRUE(err_.empty()) << err_;
  EXPECT_EQ(arrangement_of(out_), arranged);
  // Comparing the whole text checks the round trip: loading and saving again may neither lose an
  // entry nor write one differently.
  EXPECT_EQ(file_text(layout), saved) << "the second run saved what it restored";

  // The saved file still exists here, so this run also shows that it is not picked up unless the
  // option names it.
  options.layout.clear();
  ASSERT_EQ(run("wait 10\n", options), 0) << err_;
  EXPECT_NE(arrangement_of(out_), arranged) << "without --layout the demo starts as it always does";
  std::remove(layout.c_str());
}

TEST_F(Program, WithoutTheLayoutOptionNothingIsWritten) {
  const std::filesystem::path folder = unique_path("no_layout");
  std::filesystem::create_directory(folder);
  // The run happens in an empty folder, where a file written under a relative name would show up.
  // The working directory belongs to the whole process, so it is put back before anything is
  // checked and before the folder is removed.
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const int code = run(kArranging);
  std::filesystem::current_path(was);
  EXPECT_EQ(code, 0) << err_;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

TEST_F(Program, ALayoutFileThatCannotBeReadIsToldAndLeftAsItIs) {
  const std::string layout = unique_path("future.layout");
  const std::string future = "brisquel-layout 7\ncontainer \"FrmTest.PicContainer\"\nend\n";
  std::ofstream(layout) << future;
  demo::Options options;
  options.print_tree = true;
  options.layout = layout;
  // The drag changes the arrangement, so an untouched file shows that saving was held back and not
  // merely that there was nothing new to write.
  EXPECT_EQ(run("drag 60 118 100 142\n", options), 1);
  EXPECT_NE(err_.find("line 1: the layout is version 7; this program reads version 1 and older"), std::string::npos)
      << err_;
  EXPECT_NE(err_.find("is not saved there"), std::string::npos) << err_;
  EXPECT_EQ(file_text(layout), future);
  EXPECT_EQ(out_.find("class=\"BrisquelForm\" text=\"Form1\""), std::string::npos) << "the sample form stayed closed";
  std::remove(layout.c_str());
}

// Dir1 of Container 1, which the arranging session leaves where it was.
constexpr const char* kMoveDir1 = "drag 60 220 100 236\n";

// Gives each test a path with no file at it and one set of options naming that path, so successive
// runs in a test act as one user's sessions. Tests that need a saved layout call Arrange() first;
// until then arranged_ and saved_ are empty.
class SavedLayout : public Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    layout_ = unique_path("saved.layout");
    fs::remove(layout_);
    options_.print_tree = true;
    options_.layout = layout_;
  }
  void TearDown() override {
    std::error_code ignored;
    // A test may leave a directory or a link here as well as a file. The error code overload
    // reports a failure without throwing out of the teardown.
    fs::remove_all(layout_, ignored);
  }

  // The arrangement of the arranging session, saved; its window tree is kept.
  void Arrange() {
    ASSERT_EQ(run(kArranging, options_), 0) << err_;
    arranged_ = arrangement_of(out_);
    saved_ = file_text(layout_);
  }

  std::string layout_, arranged_, saved_;
  demo::Options options_;
};

// Restoring must leave no undo steps. If the loaded moves were recorded like edits, the two Ctrl+Z
// would take some of them back and both comparisons would fail.
TEST_F(SavedLayout, UndoAfterARestoreLeavesTheFileAsItWas) {
  Arrange();
  // Dir1 selected, so that Container 1 takes the keys.
  ASSERT_EQ(run("click 60 220\nwait 600\nkey ctrl+z\nkey ctrl+z\n", options_), 0) << err_;
  EXPECT_EQ(arrangement_of(out_), arranged_);
  EXPECT_EQ(file_text(layout_), saved_);
}

TEST_F(SavedLayout, AnEditedTextDroppedIntoTheSampleFormIsKept) {
  // Text1 edited, the edit applied by a press on Dir1, then Text1 dropped into the sample form.
  ASSERT_EQ(run("dblclick 98 151\ntype Kept\nclick 60 220\nwait 600\nclick 542 303\ndrag 98 151 850 225\n", options_),
            0)
      << err_;
  const std::string saved = file_text(layout_);
  EXPECT_NE(saved.find("child \"FrmTest.Text1\" in \"FrmTest2\" at "), std::string::npos) << saved;
  EXPECT_NE(saved.find(" text \"Kept\""), std::string::npos) << saved;

  // The second pass reads a file last written by a run that edited nothing, so a text kept only
  // when it was typed in the same run would be missing by then.
  for (int next_run = 0; next_run < 2; ++next_run) {
    SCOPED_TRACE(next_run);
    ASSERT_EQ(run("wait 10\n", options_), 0) << err_;
    EXPECT_NE(out_.find("class=\"Edit\" text=\"Kept\""), std::string::npos) << out_;
    EXPECT_EQ(file_text(layout_), saved) << "a restored text is saved again";
  }
}

TEST_F(SavedLayout, ARefusedFileStartsTheDemoAsARunWithoutIt) {
  options_.layout.clear();
  ASSERT_EQ(run("wait 10\n", options_), 0) << err_;
  const std::string plain = arrangement_of(out_);
  options_.layout = layout_;
  // Each names Wiblets and the sample form before the line that is refused.
  const std::string start =
      "brisquel-layout 1\ncontainer \"FrmTest.PicContainer2\"\ncontainer \"FrmTest2\"\n"
      "child \"FrmTest.Wiblet5\" in \"FrmTest.PicContainer2\" at 0 0 size 89 29 z 0\n";
  const struct {
    std::string rest, reason;
  } refused[] = {
      {"child \"FrmTest.Text2\" in \"FrmTest2\" at 0 0 size 99999 10 z 0\nend\n", "line 5: the width 99999"},
      {"container \"FrmTest.Nowhere\"\nend\n", "line 5: the container 'FrmTest.Nowhere' is not attached"},
      {"child \"FrmTest.Text2\" in \"FrmTest2\" at 0 0 size 10 10 z 0\n", "the layout stops before its 'end' line"},
  };
  for (const auto& file : refused) {
    SCOPED_TRACE(file.rest);
    std::ofstream(layout_, std::ios::trunc) << start + file.rest;
    EXPECT_EQ(run("wait 10\n", options_), 1);
    EXPECT_NE(err_.find(layout_ + ": " + file.reason), std::string::npos) << err_;
    // The four accepted lines must leave no trace: Wiblet5 is not added and the sample form is not
    // opened.
    EXPECT_EQ(arrangement_of(out_), plain);
    EXPECT_EQ(file_text(layout_), start + file.rest);
  }
}

// The mask keeps only the mode bits, so the result can be compared exactly with a sum of
// permissions.
fs::perms mode_of(const std::string& path) { return fs::status(path).permissions() & fs::perms::mask; }

TEST_F(SavedLayout, AReadOnlyFileIsToldAndKept) {
  Arrange();
  // This replaces the whole mode, giving 0444: the layout can still be read at the start, and only
  // the save is refused.
  fs::permissions(layout_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(run(kMoveDir1, options_), 1);
  EXPECT_NE(err_.find(layout_ + ": '" + layout_ + "' is read-only"), std::string::npos) << err_;
  EXPECT_EQ(file_text(layout_), saved_);
  EXPECT_EQ(mode_of(layout_), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(SavedLayout, ASavedFileKeepsItsMode) {
  Arrange();
  fs::permissions(layout_, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(run(kMoveDir1, options_), 0) << err_;
  // The file must really have been rewritten, or the unchanged mode below would prove nothing.
  EXPECT_NE(file_text(layout_), saved_);
  EXPECT_EQ(mode_of(layout_), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SavedLayout, ALinkIsFollowedAndItsTargetReplaced) {
  Arrange();
  const std::string target = layout_ + ".target";
  fs::rename(layout_, target);
  // The link holds only a file name, which is resolved from the link's own folder and not from the
  // working directory.
  fs::create_symlink(fs::path(target).filename(), layout_);
  ASSERT_EQ(run(kMoveDir1, options_), 0) << err_;
  // A save that renamed a new file over the given path would turn the link into a regular file and
  // leave the target old.
  EXPECT_TRUE(fs::is_symlink(layout_));
  EXPECT_NE(file_text(target), saved_);
  const std::string moved = arrangement_of(out_);
  ASSERT_EQ(run("wait 10\n", options_), 0) << err_;
  EXPECT_EQ(arrangement_of(out_), moved) << "the next run restores what was saved through the link";
  // The teardown removes the link but does not follow it, so the target is removed here.
  fs::remove(target);
}

TEST_F(SavedLayout, WhatIsNotARegularFileIsRefusedAtOnce) {
  const struct {
    const char* what;
    // Returns void because ASSERT_EQ, used in the FIFO's maker, leaves its function with a plain
    // return.
    void (*make)(const std::string& path);
  } kinds[] = {
      {"a FIFO (named pipe)", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a directory", [](const std::string& path) { fs::create_directory(path); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    kind.make(layout_);
    // Opening a FIFO for reading normally blocks until a writer comes, so the kind has to be found
    // out before the file is opened.
    EXPECT_EQ(run(kMoveDir1, options_), 1);
    EXPECT_NE(err_.find("'" + layout_ + "' is " + kind.what + ", not a layout file"), std::string::npos) << err_;
    EXPECT_NE(err_.find("is not saved there"), std::string::npos) << err_;
    EXPECT_FALSE(fs::is_regular_file(layout_));
    // The next kind is made at the same path, which must be free again.
    fs::remove_all(layout_);
  }
}

TEST_F(SavedLayout, AByteOrderMarkBeforeTheFirstLineIsAccepted) {
  Arrange();
  // The three bytes are the UTF-8 byte order mark, which some editors put first. They must not
  // hide the header line that follows them.
  std::ofstream(layout_, std::ios::trunc | std::ios::binary) << "\xEF\xBB\xBF" + saved_;
  ASSERT_EQ(run("wait 10\n", options_), 0) << err_;
  EXPECT_TRUE(err_.empty()) << err_;
  EXPECT_EQ(arrangement_of(out_), arranged_);
}

}  // namespace
}  // namespace demo_test
