/*
 * Drives the layout tests: SetUp() attaches three containers, Arrange() and Rearrange() move the
 * controls about with simulated mouse and keyboard input, and Save() and Restore() run the layout
 * code on those containers. Now() and StacksNow() take snapshots, which the equality operators
 * compare and Show() turns into text.
 */
#include "layout_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine_probe.h"
#include "support/input.h"

namespace layout_test {

using namespace engine_test;

bool Standing::operator==(const Standing& other) const {
  return parent == other.parent && SameRect(place, other.place) && rank == other.rank && text == other.text;
}

std::string Show(const Arrangement& arrangement) {
  std::ostringstream out;
  for (const auto& [key, standing] : arrangement) {
    out << key << ": parent " << standing.parent << " at " << ShowRect(standing.place) << " rank " << standing.rank
        << " text \"" << standing.text << "\"\n";
  }
  return out.str();
}

bool Stacked::operator==(const Stacked& other) const {
  // Unlike Standing, this compares the control's own handle too, so a window made anew with the
  // same place and text is not equal.
  return window == other.window && SameRect(place, other.place) && text == other.text;
}

std::string Show(const Stacks& stacks) {
  std::ostringstream out;
  for (const auto& [parent, children] : stacks) {
    out << m_Layout::FormsControlKey(parent) << ":";
    for (const Stacked& child : children) {
      out << " " << m_Layout::FormsControlKey(child.window) << " " << ShowRect(child.place) << " \"" << child.text
          << "\"";
    }
    out << "\n";
  }
  return out.str();
}

void LayoutTest::SetUp() {
  DragTest::SetUp();
  // The nested container first: attaching Pic1 then only makes it draggable.
  Attach(form().inner, nullptr, -1);
  Attach(form().pic1, &rec1, -1, -1);
  Attach(form().pic2, &rec2, -1);
}

m_Layout::SaveResult LayoutTest::Save() const {
  const std::vector<HWND> given = containers();
  // FormsControlKey names the controls here and in Restore(); the two must agree, or saved keys
  // would not find their controls.
  return m_Layout::SaveLayout(given, m_Layout::FormsControlKey);
}

m_Layout::RestoreResult LayoutTest::Restore(const std::string& text) const {
  const std::vector<HWND> given = containers();
  return m_Layout::RestoreLayout(given, text, m_Layout::FormsControlKey);
}

Arrangement LayoutTest::Now() const {
  Arrangement now;
  for (HWND container : containers()) {
    // Rank 0 is the top of the z-order, where GW_CHILD starts.
    int rank = 0;
    for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const std::string key = m_Layout::FormsControlKey(child);
      // A child without a key is left out before rank++, so it leaves no gap: keyed, unkeyed,
      // keyed gives ranks 0 and 1.
      if (key.empty()) continue;
      char text[256] = "";
      GetWindowTextA(child, text, sizeof text);
      now[key] = Standing{container, PlaceOf(child), rank++, text};
    }
  }
  return now;
}

Stacks LayoutTest::StacksNow() const {
  Stacks stacks;
  for (HWND container : containers()) {
    // Looked up before the loop so that a container without children gets an empty entry and still
    // takes part in the comparison.
    std::vector<Stacked>& children = stacks[container];
    for (const HWND child : StackOf(container)) {
      char text[256] = "";
      GetWindowTextA(child, text, sizeof text);
      children.push_back(Stacked{child, PlaceOf(child), text});
    }
  }
  return stacks;
}

void LayoutTest::Edit(HWND child, const char* typed) {
  // The double-click opens the editor and the click further down applies it, so 200,280 in Pic1
  // must stay clear of controls in each arrangement that uses this.
  DoubleClickAt(CentreOf(child));
  testing_support::type_text(typed);
  Pump();
  ClickAt(ScreenPoint(pic1(), POINT{200, 280}));  // an empty part of Pic1 applies the text
}

void LayoutTest::DragBy(HWND child, LONG dx, LONG dy) {
  const POINT from = CentreOf(child);
  DragFromTo(from, Offset(from, dx, dy));
}

void LayoutTest::DragInto(HWND child, HWND container, POINT client) {
  DragFromTo(CentreOf(child), ScreenPoint(container, client));
  // A failed ASSERT leaves only this function, so the caller carries on with its next step.
  ASSERT_EQ(GetParent(child), container) << m_Layout::FormsControlKey(child) << " went into "
                                         << m_Layout::FormsControlKey(GetParent(child));
}

void LayoutTest::Arrange() {
  DragBy(button(), -250, 0);
  ClickAt(CentreOf(text()));
  DragFromTo(GrabBoxCentre(pic1(), 5), Offset(GrabBoxCentre(pic1(), 5), -30, 0));  // narrower by its right box
  DragInto(button2(), inner(), POINT{60, 60});                                     // below Grandchild
  DragInto(grandchild(), pic1(), POINT{90, 150});
  DragInto(text(), pic2(), POINT{300, 100});
  Edit(button(), "Edited");
}

void LayoutTest::Rearrange() {
  // After Arrange() this brings Text back from Pic2 to Pic1, and the later steps take Button2 from
  // Inner and Grandchild from Pic1 to Pic2, so each of the three changes its container.
  DragInto(text(), pic1(), POINT{150, 240});
  DragInto(button2(), pic2(), POINT{60, 60});
  DragBy(button(), 100, 120);
  DragInto(grandchild(), pic2(), POINT{250, 40});
  Edit(button(), "Changed");
}

}  // namespace layout_test
