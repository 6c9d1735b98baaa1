// A press and its release over different windows are no click of either:
// the "D" box of Container 1 opens only for a click that began and ended on it.
#include <gtest/gtest.h>

#include "demo_fixture.h"

namespace demo_test {
namespace {

using CrossedClick = DemoTest;

constexpr POINT kEmptyInContainer{260, 50};

TEST_F(CrossedClick, PressAndReleaseOnDifferentWindowsShowNoMessage) {
  const POINT container = client_point(window("PicContainer"), kEmptyInContainer.x, kEmptyInContainer.y);
  // An empty part of the main form, between the buttons and the event log.
  const POINT main_form = client_point(form().hwnd(), 246, 322);
  ASSERT_EQ(WindowFromPoint(main_form), form().hwnd());
  std::vector<SeenMessageBox> boxes = press(container);
  for (const SeenMessageBox& box : release(main_form)) boxes.push_back(box);
  pause();
  for (const SeenMessageBox& box : press(main_form)) boxes.push_back(box);
  for (const SeenMessageBox& box : release(container)) boxes.push_back(box);
  pause();
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(GetCapture(), nullptr);

  // A click that starts and ends there still shows it.
  boxes = click_seeing_boxes(container);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "D");
}

// A tap gives the press and its release together: it shows what a slow click
// shows, on the container and on a control that takes its own clicks.
TEST_F(CrossedClick, ATapShowsWhatASlowClickShows) {
  const POINT container = client_point(window("PicContainer"), kEmptyInContainer.x, kEmptyInContainer.y);
  const POINT text1 = centre(window("Text1"));
  const auto texts = [](const std::vector<SeenMessageBox>& boxes) {
    std::vector<std::string> shown;
    for (const SeenMessageBox& box : boxes) shown.push_back(box.text);
    return shown;
  };
  const std::vector<std::string> d{"D"};
  EXPECT_EQ(texts(tap(container)), d);
  pause();
  EXPECT_EQ(texts(tap(text1)), std::vector<std::string>{}) << "a press on a control starts its drag";
  pause();
  click(centre(window("CmdDisable")));
  pause();
  EXPECT_EQ(texts(click_seeing_boxes(text1)), d);
  pause();
  EXPECT_EQ(texts(tap(text1)), d);
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace demo_test
