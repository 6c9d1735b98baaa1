// The engine's container form with three containers attached (Pic1 with
// events and editing, Pic2, and Inner nested in Pic1, both taking drops), the
// forms run time's control names as keys, and a record of the arrangement to
// compare before and after a restore.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "drag_fixture.h"
#include "layout/layout.h"

namespace layout_test {

// Where one window stands: what a saved layout keeps.
struct Standing {
  HWND parent = nullptr;
  RECT place{};
  int rank = 0;  // among the keyed siblings, 0 at the top
  std::string text;
  bool operator==(const Standing& other) const;
};
using Arrangement = std::map<std::string, Standing>;

// Every container's children from the top (GW_HWNDNEXT order), grab boxes
// left out, with their places and texts.
struct Stacked {
  HWND window = nullptr;
  RECT place{};
  std::string text;
  bool operator==(const Stacked& other) const;
};
using Stacks = std::map<HWND, std::vector<Stacked>>;

std::string Show(const Arrangement& arrangement);
std::string Show(const Stacks& stacks);

class LayoutTest : public engine_test::DragTest {
 protected:
  void SetUp() override;

  HWND grandchild() const { return form_->grandchild->hwnd(); }
  HWND button2() const { return form_->button2->hwnd(); }

  std::vector<HWND> containers() const { return {pic1(), pic2(), inner()}; }
  m_Layout::SaveResult Save() const;
  m_Layout::RestoreResult Restore(const std::string& text) const;

  // Every keyed window below the containers, by key.
  Arrangement Now() const;
  Stacks StacksNow() const;
  // Every event either container's host heard so far.
  size_t EventsHeard() const { return rec1.heard.size() + rec2.heard.size(); }

  // A user's arrangement: moves, a resize, drops into the nested and into the
  // other container, and an edit.
  void Arrange();
  // A different one, undoing most of it.
  void Rearrange();

  void Edit(HWND child, const char* typed);
  void DragBy(HWND child, LONG dx, LONG dy);
  void DragInto(HWND child, HWND container, POINT client);
};

}  // namespace layout_test
