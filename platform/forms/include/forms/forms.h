// The whole forms run time.
#pragma once

#include "forms/app.h"
#include "forms/check_box.h"
#include "forms/command_button.h"
#include "forms/dir_list_box.h"
#include "forms/external_control.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/number.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "forms/time_text.h"
#include "forms/twips.h"
#include "forms/vscroll_bar.h"
