// A shown form with two picture boxes full of controls, for driving the engine
// as a user would: pressing the mouse at screen points, pumping messages and
// reading the screen.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "forms/forms.h"

namespace engine_test {

// Pixel places of the controls, in client pixels of their containers.
inline constexpr RECT kPic1{10, 10, 430, 310};
inline constexpr RECT kButton{280, 10, 380, 40};
inline constexpr RECT kInner{280, 60, 400, 140};
inline constexpr RECT kGrandchild{10, 10, 70, 40};
inline constexpr RECT kText{280, 160, 380, 185};
inline constexpr RECT kLabel{280, 200, 380, 220};
inline constexpr RECT kPic2{10, 320, 430, 470};
inline constexpr RECT kButton2{20, 20, 120, 50};

inline constexpr COLORREF kPicFore = RGB(200, 30, 40);
inline constexpr COLORREF kPicBack = RGB(20, 60, 220);

class ContainerForm : public forms::Form {
 public:
  ContainerForm();

  forms::PictureBox* pic1 = nullptr;
  forms::CommandButton* button = nullptr;
  forms::PictureBox* inner = nullptr;
  forms::CommandButton* grandchild = nullptr;
  forms::TextBox* text = nullptr;
  forms::Label* label = nullptr;
  forms::PictureBox* pic2 = nullptr;
  forms::CommandButton* button2 = nullptr;

 protected:
  void create_controls() override;
};

// Boots headless and shows a ContainerForm at the screen's top left.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ContainerForm& form() { return *form_; }
  HWND pic1() const { return form_->pic1->hwnd(); }
  HWND pic2() const { return form_->pic2->hwnd(); }
  HWND button() const { return form_->button->hwnd(); }
  HWND inner() const { return form_->inner->hwnd(); }
  HWND text() const { return form_->text->hwnd(); }

  std::unique_ptr<ContainerForm> form_;
};

// Messages waiting for the thread, dispatched.
void Pump();

// A left click (press and release) at a screen point, far enough in time from
// the previous one not to make a double-click.
void ClickAt(POINT screen);
void PressAt(POINT screen);
void ReleaseAt(POINT screen);

// The screen point of a client point of window.
POINT ScreenPoint(HWND window, POINT client);
// The screen centre of a window.
POINT CentreOf(HWND window);

COLORREF ScreenPixel(POINT screen);

}  // namespace engine_test
