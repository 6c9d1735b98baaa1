// The names objects go by in error messages: "CommandButton", "Form".
#pragma once

#include "forms/object.h"

namespace forms::detail {

const char* type_name(ObjectType type);

}  // namespace forms::detail
