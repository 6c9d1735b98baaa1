// The small folder pictures of the directory list.
#pragma once

#include "forms/picture.h"

namespace forms::detail {

// 16 by 16: a closed folder, and an open one for the directories on the way
// to the current one.
const Picture& closed_folder_picture();
const Picture& open_folder_picture();

}  // namespace forms::detail
