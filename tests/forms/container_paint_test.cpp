// What containers paint and the colours they answer with.
#include <string>

#include "forms_fixture.h"
#include "win32_host.h"

namespace forms_test {
namespace {

// Checks what picture boxes, frames and labels draw and which colours, styles and parents their
// windows report. ContainerPaint shows one form with a picture box and a frame that hold further
// controls, and pumps messages so that its tests start from a painted screen. They then send Win32
// messages to the windows or read screen pixels, with helpers turning client coordinates into
// screen ones. The PictureBoxPicture tests build their own forms around small bitmaps made in
// memory.
constexpr COLORREF kFore = RGB(200, 30, 40);
constexpr COLORREF kBack = RGB(20, 60, 220);

std::string class_of(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Whether colour appears anywhere in the screen rectangle.
bool shows(const RECT& screen, COLORREF colour) {
  // Right and bottom are exclusive, so an empty rectangle gives false. The match is exact: a shade
  // blended by font smoothing does not count.
  for (LONG y = screen.top; y < screen.bottom; ++y) {
    for (LONG x = screen.left; x < screen.right; ++x) {
      if (screen_pixel(POINT{x, y}) == colour) return true;
    }
  }
  return false;
}

// With the window's client origin at screen (320, 110), {10, 30, 120, 50} becomes {330, 140, 440,
// 160}; the caller's rectangle is unchanged.
RECT screen_rect(HWND window, RECT client) {
  const POINT origin = screen_point(window, 0, 0);
  OffsetRect(&client, origin.x, origin.y);
  return client;
}

class ContainerPaint : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    // The description runs when the form loads, so the pointers it fills stay null until then.
    make_form([this](TestForm& f) {
      // Positions and sizes are 15 to a pixel: 150 is 10 pixels, and 3000 by 2250 is 200 by 150.
      picture = &f.add<forms::PictureBox>("Picture", f,
                                          {.left = 150,
                                           .top = 150,
                                           .width = 3000,
                                           .height = 2250,
                                           .fore_color = kFore,
                                           .back_color = kBack,
                                           .fill_color = RGB(0, 255, 0)});
      check = &f.add<forms::CheckBox>("Check", *picture,
                                      {.caption = "Check", .left = 150, .top = 150, .width = 1500, .height = 375});
      // Its place counts from the picture box's client area, (10, 80) in pixels. AutoSize takes
      // the size from the text, so none is given.
      inner_label =
          &f.add<forms::Label>("Inner", *picture, {.caption = "WWWW", .left = 150, .top = 1200, .auto_size = true});
      frame = &f.add<forms::Frame>("Frame", f,
                                   {.caption = "WARNING",
                                    .left = 3300,
                                    .top = 150,
                                    .width = 2400,
                                    .height = 1200,
                                    .fore_color = RGB(255, 0, 0)});
      // No ForeColor is given here, so red in this label could only have come from the frame. In
      // pixels it covers {10, 30, 130, 50} of the frame.
      frame_label = &f.add<forms::Label>("Warning", *frame,
                                         {.caption = "Careful", .left = 150, .top = 450, .width = 1800, .height = 300});
    });
    form_->show();
    pump();
  }

  forms::PictureBox* picture = nullptr;
  forms::CheckBox* check = nullptr;
  forms::Label* inner_label = nullptr;
  forms::Frame* frame = nullptr;
  forms::Label* frame_label = nullptr;
};

TEST_F(ContainerPaint, CtlColorStaticWithItsOwnHandleGivesForeAndBackColour) {
  HDC dc = GetDC(picture->hwnd());
  // Colours used nowhere else in the test, so the values read back must have been set by the
  // message.
  SetTextColor(dc, RGB(9, 9, 9));
  SetBkColor(dc, RGB(8, 8, 8));
  const LRESULT brush = SendMessageA(picture->hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(picture->hwnd()));
  EXPECT_NE(brush, 0);
  EXPECT_EQ(GetTextColor(dc), kFore);
  EXPECT_EQ(GetBkColor(dc), kBack);
  ReleaseDC(picture->hwnd(), dc);

  // A form answers the same way with its own colours.
  form_->set_fore_color(RGB(0, 0, 255));
  dc = GetDC(form_->hwnd());
  SendMessageA(form_->hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(form_->hwnd()));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
  ReleaseDC(form_->hwnd(), dc);
}

TEST_F(ContainerPaint, ChildControlsTakeTheContainerBackground) {
  HDC dc = GetDC(check->hwnd());
  // A button asks its parent for colours with its own DC and handle, as done here. The answer must
  // be the picture box's very brush, not just one of the same colour.
  const LRESULT brush = SendMessageA(picture->hwnd(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(check->hwnd()));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), picture->background_brush());
  EXPECT_EQ(GetBkColor(dc), kBack);
  ReleaseDC(check->hwnd(), dc);
}

TEST_F(ContainerPaint, BackgroundLabelsAndFrameCaptionArePainted) {
  RECT client;
  GetClientRect(picture->hwnd(), &client);
  EXPECT_EQ(screen_pixel(screen_point(picture->hwnd(), client.right - 2, client.bottom - 2)), kBack);
  // A label keeps its own ForeColor, button text unless set, whatever its
  // container's: the frame's caption is red, its label is not.
  const COLORREF label_ink = GetSysColor(COLOR_BTNTEXT);
  // The label's size follows its text and font, so it is read back and divided by 15; its place is
  // 150 / 15 = 10 and 1200 / 15 = 80.
  const RECT label_area{10, 80, 10 + inner_label->width() / 15, 80 + inner_label->height() / 15};
  EXPECT_TRUE(shows(screen_rect(picture->hwnd(), label_area), label_ink));
  EXPECT_TRUE(shows(screen_rect(frame->hwnd(), RECT{8, 0, 60, 12}), RGB(255, 0, 0)));
  EXPECT_TRUE(shows(screen_rect(frame->hwnd(), RECT{10, 30, 120, 50}), label_ink));
  EXPECT_FALSE(shows(screen_rect(frame->hwnd(), RECT{10, 30, 120, 50}), RGB(255, 0, 0)));
}

TEST_F(ContainerPaint, RepaintingTheBackgroundLeavesTheControlsOnTop) {
  RECT check_client;
  GetClientRect(check->hwnd(), &check_client);
  const RECT check_area = screen_rect(check->hwnd(), check_client);
  const COLORREF caption_ink = GetSysColor(COLOR_BTNTEXT);
  ASSERT_TRUE(shows(check_area, caption_ink));
  // RDW_NOCHILDREN keeps the check box from being redrawn after its container, which would hide
  // damage: the background itself must stay off the child's area. RDW_ERASENOW erases before the
  // call returns, and the pump handles the paint.
  RedrawWindow(picture->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_NOCHILDREN);
  pump();
  EXPECT_TRUE(shows(check_area, caption_ink));
}

TEST_F(ContainerPaint, AutoSizeLabelsFitTheirText) {
  const int width = inner_label->width();
  EXPECT_GT(width, 0);
  EXPECT_GT(inner_label->height(), 0);
  inner_label->set_text("WWWWWWWW");
  EXPECT_GT(inner_label->width(), width);
  // A label without AutoSize keeps its size.
  frame_label->set_text("a much longer text than fits");
  EXPECT_EQ(frame_label->width(), 1800);
}

TEST_F(ContainerPaint, ClassesAndStylesSayWhatTheWindowsAre) {
  EXPECT_EQ(class_of(form_->hwnd()), "BrisquelForm");
  EXPECT_EQ(class_of(picture->hwnd()), "BrisquelPictureBox");
  EXPECT_EQ(class_of(frame->hwnd()), "BrisquelFrame");
  EXPECT_EQ(class_of(check->hwnd()), "Button");
  EXPECT_TRUE(GetClassLongA(picture->hwnd(), GCL_STYLE) & CS_DBLCLKS);
  EXPECT_TRUE(GetWindowLongA(picture->hwnd(), GWL_STYLE) & WS_CLIPCHILDREN);
  EXPECT_TRUE(GetWindowLongA(frame->hwnd(), GWL_STYLE) & WS_CLIPCHILDREN);
  EXPECT_TRUE(GetWindowLongA(picture->hwnd(), GWL_STYLE) & WS_CLIPSIBLINGS);
  EXPECT_TRUE(GetWindowLongA(picture->hwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(GetParent(check->hwnd()), picture->hwnd());
  EXPECT_EQ(check->container(), picture);
  EXPECT_EQ(inner_label->container(), picture);
  // The property is a variant, and std::get throws if it holds another type. Colours come as
  // signed 32-bit numbers, hence the cast: this one is 65280.
  EXPECT_EQ(std::get<std::int32_t>(picture->property("FillColor")), static_cast<std::int32_t>(RGB(0, 255, 0)));
}

TEST_F(ContainerPaint, AControlMovedIntoAnotherContainerBelongsToIt) {
  // The move goes straight to Win32, past the forms classes, so container() has to follow the
  // window's present parent rather than the one given to add.
  SetParent(check->hwnd(), frame->hwnd());
  EXPECT_EQ(check->container(), frame);
  int clicks = 0;
  check->on_click = [&clicks] { ++clicks; };
  click(centre_of(check->hwnd()));
  EXPECT_EQ(clicks, 1);  // the notification reaches it through its new parent
}

class PictureBoxPicture : public FormsTest {};

TEST_F(PictureBoxPicture, AutoSizeFitsThePictureWhichIsDrawnWithoutBorder) {
  forms::Picture icon;
  icon.width = 32;
  icon.height = 32;
  // Pixels are 0xAARRGGBB, row by row from the top left: this is opaque with green 0xC0. A
  // COLORREF has red in its lowest byte instead, so expected colours are built with RGB.
  icon.pixels.assign(32 * 32, 0xFF00C000);
  icon.pixels[0] = 0;  // transparent: the background shows
  forms::PictureBox* box = nullptr;
  make_form([&](TestForm& t) {
    box = &t.add<forms::PictureBox>("Picture1", t,
                                    {.left = 150,
                                     .top = 150,
                                     .width = 480,
                                     .height = 480,
                                     .auto_size = true,
                                     .border_style = forms::BorderStyle::none,
                                     .picture = icon});
  });
  form_->show();
  pump();
  RECT bounds;
  GetWindowRect(box->hwnd(), &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 32);
  EXPECT_EQ(bounds.bottom - bounds.top, 32);
  EXPECT_FALSE(GetWindowLongA(box->hwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(screen_pixel(screen_point(box->hwnd(), 5, 5)), RGB(0, 0xC0, 0));
  EXPECT_EQ(screen_pixel(screen_point(box->hwnd(), 0, 0)), GetSysColor(COLOR_BTNFACE));
}

// A picture the host sets from a click handler shows at the next paint: its
// own pixels, at its own size, with the old picture's gone.
TEST_F(PictureBoxPicture, ANewPictureShowsOnTheNextPaint) {
  forms::Picture first;
  first.width = 32;
  first.height = 32;
  first.pixels.assign(32 * 32, 0xFF00C000);
  // 20 by 12, red but for a transparent column 3 and a blue pixel at (5, 7).
  forms::Picture second;
  second.width = 20;
  second.height = 12;
  second.pixels.assign(20 * 12, 0xFFFF0000);
  // The index is y * width + x. The column is white with alpha 0, so ignoring alpha would show
  // white instead of the background.
  for (int y = 0; y < 12; ++y) second.pixels[static_cast<size_t>(y) * 20 + 3] = 0x00FFFFFF;
  second.pixels[7 * 20 + 5] = 0x800000FF;  // any alpha but 0 is opaque
  forms::PictureBox* fitted = nullptr;
  forms::PictureBox* fixed = nullptr;
  make_form([&](TestForm& t) {
    fitted = &t.add<forms::PictureBox>("Fitted", t,
                                       {.left = 150, .top = 150, .width = 480, .height = 480, .auto_size = true,
                                        .border_style = forms::BorderStyle::none, .picture = first});
    // 600 / 15 gives 40 pixels, and without AutoSize the box keeps them when its picture shrinks.
    // That leaves room to see whether remains of the 32 by 32 picture are cleared.
    fixed = &t.add<forms::PictureBox>("Fixed", t,
                                      {.left = 1500, .top = 150, .width = 600, .height = 600,
                                       .border_style = forms::BorderStyle::none, .picture = first});
  });
  form_->show();
  pump();
  fitted->on_click = [&] {
    fitted->set_picture(second);
    fixed->set_picture(second);
  };
  click(screen_point(fitted->hwnd(), 10, 10));
  pump();
  RECT bounds;
  GetWindowRect(fitted->hwnd(), &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 20);
  EXPECT_EQ(bounds.bottom - bounds.top, 12);
  const COLORREF background = GetSysColor(COLOR_BTNFACE);
  for (forms::PictureBox* box : {fitted, fixed}) {
    RECT client;
    GetClientRect(box->hwnd(), &client);
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x) {
        COLORREF expected = background;
        // Red unless a case applies: (5, 7) is blue, (3, 7) is in the transparent column, and (25,
        // 5), inside the fixed box alone, lies past the picture's 20 columns.
        if (x < 20 && y < 12 && x != 3) expected = x == 5 && y == 7 ? RGB(0, 0, 0xFF) : RGB(0xFF, 0, 0);
        ASSERT_EQ(screen_pixel(screen_point(box->hwnd(), x, y)), expected) << x << ", " << y;
      }
  }
}

}  // namespace
}  // namespace forms_test
