/*
 * Builds a form of nested controls and drives it with injected mouse input. EngineTest boots the
 * headless host, then creates and shows the form, whose controls are laid out from pixel
 * rectangles converted to twips. The mouse helpers take screen points, so tests first turn a
 * window or client point into one. They pump after each step, so the handlers have run by the time
 * a helper returns.
 */
#include "container_form.h"

#include "support/boot.h"
#include "win32_host.h"

namespace engine_test {

namespace {

// At 15 twips per pixel, kButton {280, 10, 380, 40} becomes left 4200, top 150, width 1500 and
// height 450.
forms::ControlSettings At(const RECT& pixels) {
  const int tx = forms::twips_per_pixel_x();
  const int ty = forms::twips_per_pixel_y();
  forms::ControlSettings settings;
  settings.left = pixels.left * tx;
  settings.top = pixels.top * ty;
  settings.width = (pixels.right - pixels.left) * tx;
  settings.height = (pixels.bottom - pixels.top) * ty;
  return settings;
}

forms::ControlSettings Captioned(const RECT& pixels, const char* caption) {
  forms::ControlSettings settings = At(pixels);
  settings.caption = caption;
  return settings;
}

forms::ControlSettings Coloured(const RECT& pixels) {
  forms::ControlSettings settings = At(pixels);
  settings.fore_color = kPicFore;
  settings.back_color = kPicBack;
  return settings;
}

// The event carries no position and takes effect wherever the cursor is, so callers must set the
// cursor first.
void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(INPUT));
  Pump();
}

}  // namespace

ContainerForm::ContainerForm()
    : Form({.caption = "Containers",
            .left = 0,
            .top = 0,
            .width = 460 * 15,
            .height = 490 * 15,
            .start_up_position = forms::StartUpPosition::manual}) {}

// Each container is made before the controls in it, since they take it by reference.
void ContainerForm::create_controls() {
  pic1 = &add<forms::PictureBox>("Pic1", *this, Coloured(kPic1));
  button = &add<forms::CommandButton>("Button", *pic1, Captioned(kButton, "Button"));
  inner = &add<forms::PictureBox>("Inner", *pic1, At(kInner));
  grandchild = &add<forms::CommandButton>("Grandchild", *inner, Captioned(kGrandchild, "Deep"));
  text = &add<forms::TextBox>("Text", *pic1, Captioned(kText, "text"));
  label = &add<forms::Label>("Label", *pic1, Captioned(kLabel, "label"));
  pic2 = &add<forms::PictureBox>("Pic2", *this, Coloured(kPic2));
  button2 = &add<forms::CommandButton>("Button2", *pic2, Captioned(kButton2, "Other"));
}

void EngineTest::SetUp() {
  testing_support::boot_headless();
  form_ = std::make_unique<ContainerForm>();
  form_->show();
  Pump();
}

void EngineTest::TearDown() {
  // A test may have unloaded the form itself, so unloading depends on it still being loaded.
  if (form_->loaded()) form_->unload();
  form_.reset();
}

void Pump() { forms::do_events(); }

void PressAt(POINT screen) {
  // The clock moves only before a press, which separates clicks from each other but keeps a press
  // and its release together.
  Win32HostAdvanceClock(1000);
  SetCursorPos(screen.x, screen.y);
  Pump();
  SendMouse(MOUSEEVENTF_LEFTDOWN);
}

void ReleaseAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  Pump();
  SendMouse(MOUSEEVENTF_LEFTUP);
}

void ClickAt(POINT screen) {
  PressAt(screen);
  ReleaseAt(screen);
}

POINT ScreenPoint(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

POINT CentreOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

COLORREF ScreenPixel(POINT screen) {
  // The DC is released on each call, so reading a pixel leaves no screen DC behind.
  const HDC screen_dc = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen_dc, screen.x, screen.y);
  ReleaseDC(nullptr, screen_dc);
  return pixel;
}

}  // namespace engine_test
