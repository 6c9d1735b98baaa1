// The application's record of its loaded forms, shared by Form and run().
#pragma once

namespace forms {
class Form;
}

namespace forms::detail {

void form_loaded(Form& form);
// Ends the message loop of run() when the last form goes.
void form_unloaded(Form& form);

}  // namespace forms::detail
