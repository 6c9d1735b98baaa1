// The application: its title, instance handle, start-up form and message
// loop, and the helpers its code calls (DoEvents, MsgBox).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Form;

// The title; message boxes without a caption of their own show it.
const std::string& app_title();
void set_app_title(std::string title);
// The instance handle of the running program.
HINSTANCE app_instance();

// Shows the start-up form (loading it) and runs the message loop until the
// last loaded form is unloaded. Returns the exit code (0 when every form was
// unloaded).
int run(Form& startup);
// Hands a message taken from the queue to its window as the run time's own
// loops do: the key filter looks at key presses first, Tab and Shift+Tab move
// the focus through a form's controls, and a
// left press is followed while it is dispatched, so that its release, taken
// from the queue meanwhile, still comes after it and makes a Click. A
// program with a message loop of its own dispatches through this.
void dispatch_message(const MSG& msg);
// A look at every key press the run time's dispatch takes, before the window
// with the focus has it; true keeps the key from that window. One filter at a
// time; nullptr removes it.
using KeyFilter = bool (*)(const MSG& msg);
void set_key_filter(KeyFilter filter);
// Dispatches every message waiting for the thread, then returns. A WM_QUIT
// met on the way is posted again so the outer loop still sees it.
void do_events();
// The loaded forms, in load order.
const std::vector<Form*>& loaded_forms();

// A message box modal to the whole program: every loaded form is disabled
// while it is up, so it keeps the activation and the keyboard focus until it
// closes. It is owned by the asking form when that is loaded, else by the
// main form (the first loaded one). style is a MessageBoxA style (0 is
// MB_OK); an empty title takes app_title(). Returns the button pressed (IDOK, ...).
int msg_box(std::string_view prompt, UINT style = 0, std::string_view title = {});
int msg_box(const Form& asking, std::string_view prompt, UINT style = 0, std::string_view title = {});

}  // namespace forms
