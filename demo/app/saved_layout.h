// The demo's arrangement kept in a layout file: the controls the user moved,
// sized, dropped into another container or edited, the Wiblets Command3 added
// and the controls of the sample form.
#pragma once

#include <ostream>
#include <string>

#include "demo/forms/frm_test.h"

namespace demo {

// Restores the file when it exists: checks all of it, then adds the Wiblets it
// names again and opens the sample form when it holds a part of the layout,
// and puts every control in place. False, with the reason on errors and
// nothing changed, when the file cannot be read or applied; what was left
// alone is told there too.
bool restore_layout(FrmTest& form, const std::string& path, std::ostream& errors);

// Saves the arrangement while the forms are still open; false, with the
// reason on errors, when it could not.
bool save_layout(FrmTest& form, const std::string& path, std::ostream& errors);

}  // namespace demo
