/*
 * Plays one whole session of the demo program headless and collects what went wrong. Control runs
 * inside demo::run_program, which calls back into two hooks: started puts the host's handler, the
 * session checks and the closing checks onto the main form, and more_input then supplies one
 * command at a time, from the generator or from a replay file, with checks between the commands.
 * The counters are taken after a warm-up session and handed to the check after teardown. What the
 * hooks share lives in run_once, so it outlasts the program's run.
 */
#include "fuzz_run.h"

#include <demo/app/program.h>
#include <demo/forms/frm_test.h>
#include <forms/app.h>
#include <win32_host.h>

#include <deque>
#include <fstream>
#include <functional>
#include <memory>

#include "host_actions.h"
#include "input_generator.h"
#include "session_checks.h"
#include "support/boot.h"

namespace fuzz {

namespace {

constexpr const char* kHeader = "# brisquel_fuzz seed ";

// Uses once what keeps caches for good (fonts, cursors, the outside
// control's class), so that the counters before the run are the resting ones.
constexpr const char* kWarmUp[] = {
    "click 384 323",   "wait 600", "click 464 307", "wait 600", "click 542 303",       "wait 600",
    "dblclick 98 151", "type x",   "click 290 60",  "wait 600", "drag 60 118 100 142", "wait 600",
};

demo::ProgramSetup headless_setup() {
  demo::ProgramSetup setup;
  setup.options.headless = true;
  setup.host.advance_clock = [](DWORD milliseconds) { Win32HostAdvanceClock(milliseconds); };
  return setup;
}

void warm_up() {
  demo::ProgramSetup setup = headless_setup();
  // Copies of the callback share this one queue, so a line taken through one copy is gone for the
  // others.
  auto lines = std::make_shared<std::deque<std::string>>(std::begin(kWarmUp), std::end(kWarmUp));
  setup.more_input = [lines]() -> std::optional<demo::ReplayCommand> {
    if (lines->empty()) return std::nullopt;
    demo::ReplayScript script = demo::parse_replay(lines->front());
    lines->pop_front();
    return script.commands.at(0);
  };
  demo::run_program(setup);
  forms::do_events();
}

}  // namespace

std::string replay_header(std::uint64_t seed) { return kHeader + std::to_string(seed); }

std::uint64_t seed_of_replay(const std::string& path, std::uint64_t fallback) {
  std::ifstream in(path);
  std::string line;
  // rfind from position 0 tests only whether the line begins with the header: "# brisquel_fuzz
  // seed 42" gives 42.
  if (!std::getline(in, line) || line.rfind(kHeader, 0) != 0) return fallback;
  return std::stoull(line.substr(std::char_traits<char>::length(kHeader)));
}

// Seeds 0, 4, 8 and so on play a session with a passive host and a generator that avoids aiming at
// the buttons whose changes the history misses. As this follows from the seed alone, a replay gets
// the same kind of session.
bool recorded_only_session(std::uint64_t seed) { return seed % 4 == 0; }

// The demo's own changes to the layout that the history does not record:
// buttons that move, add or attach again, and the sample form closing with
// the controls dropped into it.
void watch_unrecorded_changes(demo::FrmTest& form, SessionChecks& checks) {
  for (const char* name : {"CMdMove", "Command3", "Command5"}) {
    forms::Control* button = form.controls().find(name);
    if (!button) continue;
    // The capture copies the old handler before the assignment replaces it, and the change is
    // noted before that handler runs.
    button->on_click = [&checks, click = button->on_click] {
      checks.note_unrecorded_change();
      if (click) click();
    };
  }
  demo::FrmTest2& sample = form.frm_test2();
  sample.on_query_unload = [&checks, query_unload = sample.on_query_unload](int& cancel, int mode) {
    checks.note_unrecorded_change();
    if (query_unload) query_unload(cancel, mode);
  };
}

RunReport run_once(const RunSetup& run) {
  testing_support::boot_headless();
  forms::set_app_title("Brisquel");
  warm_up();
  const Counters before = count_now();

  RunReport report;
  std::ofstream record;
  if (!run.record.empty()) {
    record.open(run.record);
    record << replay_header(run.seed) << "\n" << std::flush;
  }
  const bool recorded_only = recorded_only_session(run.seed);
  // The flush after each line leaves the file complete up to the line in play if the process dies.
  InputGenerator generator(run.seed, run.events, recorded_only, [&record](const std::string& line) {
    if (record.is_open()) record << line << "\n" << std::flush;
  });
  std::function<std::optional<std::string>()> next_line = [&generator] { return generator.next(); };
  std::ifstream replay;
  if (!run.replay.empty()) {
    replay.open(run.replay);
    // The failure is only noted: the program still runs, and the first getline on the unopened
    // stream ends its input.
    if (!replay) report.failures.push_back("the replay " + run.replay + " cannot be read");
    next_line = [&replay]() -> std::optional<std::string> {
      std::string line;
      if (!std::getline(replay, line)) return std::nullopt;
      return line;
    };
  }
  std::unique_ptr<HostActions> host;
  std::unique_ptr<SessionChecks> checks;
  auto other_events = std::make_shared<ClsEvents>();
  std::map<HWND, std::string> startup;
  bool checked = false;

  demo::ProgramSetup setup = headless_setup();
  setup.more_input = [&]() -> std::optional<demo::ReplayCommand> {
    if (!checks) return std::nullopt;
    // A request for more input means that the command handed out before has played, so this is
    // where its effect is checked; the first request has none before it.
    checks->after_command();
    while (const std::optional<std::string> line = next_line()) {
      if (*line == kCheckLine) {
        checks->undo_then_redo();
        continue;
      }
      demo::ReplayScript script = demo::parse_replay(*line);
      if (script.error) {
        report.failures.push_back("bad replay line: " + *line);
        return std::nullopt;
      }
      // The header of a replay file comes through this loop as well; a line that yields no command
      // is skipped.
      if (script.commands.empty()) continue;
      checks->before_command(script.commands[0]);
      return script.commands[0];
    }
    return std::nullopt;
  };
  setup.started = [&](demo::FrmTest& form) {
    generator.attach(form);
    startup = startup_controls(form);
    const std::shared_ptr<ClsEvents>& events = form.drag_events();
    // The host handler seeds apart from the input, so a replay file gets the same actions.
    host = std::make_unique<HostActions>(run.seed ^ 0x5EED, recorded_only, form, events->ConnectedHandler());
    events->Connect(host.get());
    other_events->Connect(host.get());
    form.set_other_drag_events(other_events);
    checks = std::make_unique<SessionChecks>(form, *host, recorded_only, report.failures);
    watch_unrecorded_changes(form, *checks);
    auto query_unload = form.on_query_unload;
    // The handler outlives this call of started, so query_unload and the form's address are
    // copied. The closing checks come before the demo's own handler, while the form is still
    // there, and only once, since a cancelled close can be asked for again.
    form.on_query_unload = [&, query_unload, form_ptr = &form](int& cancel, int mode) {
      if (!checked) {
        checks->at_end();
        check_at_end(*form_ptr, startup, host->destroyed(), report.failures);
      }
      checked = true;
      if (query_unload) query_unload(cancel, mode);
    };
  };
  const int code = demo::run_program(setup);
  forms::do_events();
  if (code != 0) report.failures.push_back("the program ended with code " + std::to_string(code));
  if (!checked) report.failures.push_back("the main form was never closed");
  check_after_teardown(before, report.failures);
  report.events = generator.events_made();
  // host stays null if the program ended before started was called.
  if (host) {
    report.host_actions = host->actions();
    report.message_boxes = host->message_boxes();
  }
  return report;
}

}  // namespace fuzz
