// Every helper the engine uses for geometry, mouse words, window strings,
// the version test and the forms run time.
#pragma once

#include "winapi/forms_runtime.h"
#include "winapi/func_ptr.h"
#include "winapi/geometry.h"
#include "winapi/handle_value.h"
#include "winapi/host_bool.h"
#include "winapi/mouse_words.h"
#include "winapi/os_version.h"
#include "winapi/window_strings.h"
