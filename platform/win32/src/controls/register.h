// The standard window classes ("BUTTON", "EDIT", "STATIC", "LISTBOX",
// "SCROLLBAR"), registered as system classes when the layer boots.
#pragma once

namespace w32::controls {

void register_classes();

}  // namespace w32::controls
