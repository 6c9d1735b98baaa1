// The whole forms run time.
#pragma once

#include <brisquel/forms/app.h>
#include <brisquel/forms/check_box.h>
#include <brisquel/forms/command_button.h>
#include <brisquel/forms/dir_list_box.h>
#include <brisquel/forms/external_control.h>
#include <brisquel/forms/form.h>
#include <brisquel/forms/frame.h>
#include <brisquel/forms/label.h>
#include <brisquel/forms/list_box.h>
#include <brisquel/forms/number.h>
#include <brisquel/forms/option_button.h>
#include <brisquel/forms/picture_box.h>
#include <brisquel/forms/text_box.h>
#include <brisquel/forms/time_text.h>
#include <brisquel/forms/twips.h>
#include <brisquel/forms/vscroll_bar.h>
