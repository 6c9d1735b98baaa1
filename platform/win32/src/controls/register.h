// The standard window classes ("Button", "Edit", "Static", "ListBox",
// "ScrollBar"), registered as system classes when the layer boots.
#pragma once

namespace w32::controls {

void register_classes();

}  // namespace w32::controls
