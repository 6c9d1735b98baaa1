/*
 * Plays one run of the demo program on the headless host and collects what went wrong. run_once
 * warms up, takes the resting counters, then runs the program on generated or replayed input while
 * HostActions acts on the form. State is checked twice, first when the form is asked to close and
 * again after teardown against the counters. The seed drives both the input and the host's
 * actions, so the same seed and input can be played again.
 */
#include "fuzz_run.h"

#include <demo/app/program.h>
#include <demo/forms/frm_test.h>
#include <forms/app.h>
#include <win32_host.h>

#include <deque>
#include <fstream>
#include <memory>

#include "host_actions.h"
#include "input_generator.h"
#include "support/boot.h"

namespace fuzz {

namespace {

// Written by replay_header and looked for by seed_of_replay, so a change here makes the seeds in
// older files unreadable.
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

// Runs the whole program once on the fixed script. It must come before count_now, or caches filled
// for the first time would look like leaks.
void warm_up() {
  demo::ProgramSetup setup = headless_setup();
  // Shared, because a std::function may be copied and its copies must take lines from the same
  // queue.
  auto lines = std::make_shared<std::deque<std::string>>(std::begin(kWarmUp), std::end(kWarmUp));
  setup.more_input = [lines]() -> std::optional<demo::ReplayCommand> {
    // An empty optional tells the program that there is no more input.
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

// Falls back when the file cannot be read, is empty or starts with another line. "# brisquel_fuzz
// seed 42" gives 42.
std::uint64_t seed_of_replay(const std::string& path, std::uint64_t fallback) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line) || line.rfind(kHeader, 0) != 0) return fallback;
  return std::stoull(line.substr(std::char_traits<char>::length(kHeader)));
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
    // Flushed at once, as are the lines after it, so that a run that crashes or is killed leaves
    // what it has recorded on disk.
    record << replay_header(run.seed) << "\n" << std::flush;
  }
  InputGenerator generator(run.seed, run.events, [&record](const std::string& line) {
    if (record.is_open()) record << line << "\n" << std::flush;
  });
  std::unique_ptr<HostActions> host;
  std::map<HWND, std::string> startup;
  bool checked = false;

  demo::ProgramSetup setup = headless_setup();
  if (!run.replay.empty()) {
    setup.options.replay = run.replay;
  } else {
    setup.more_input = [&generator] { return generator.next(); };
  }
  setup.started = [&](demo::FrmTest& form) {
    generator.attach(form);
    startup = startup_controls(form);
    const std::shared_ptr<ClsEvents>& events = form.drag_events();
    // The host handler seeds apart from the input, so a replay file gets the same actions.
    host = std::make_unique<HostActions>(run.seed ^ 0x5EED, form, events->ConnectedHandler());
    events->Connect(host.get());
    auto query_unload = form.on_query_unload;
    // Wraps the form's own handler and checks first, while the controls still exist. The checked
    // flag keeps a close that is cancelled and tried again from being checked twice. query_unload
    // and form_ptr are held by value, as the locals they come from end with the started callback.
    form.on_query_unload = [&, query_unload, form_ptr = &form](int& cancel, int mode) {
      if (!checked) check_at_end(*form_ptr, startup, host->destroyed(), report.failures);
      checked = true;
      if (query_unload) query_unload(cancel, mode);
    };
  };
  const int code = demo::run_program(setup);
  // Lets messages still queued be handled before the counters are compared.
  forms::do_events();
  if (code != 0) report.failures.push_back("the program ended with code " + std::to_string(code));
  if (!checked) report.failures.push_back("the main form was never closed");
  check_after_teardown(before, report.failures);
  report.events = generator.events_made();
  // There is no host if the program ended before started was called.
  if (host) {
    report.host_actions = host->actions();
    report.message_boxes = host->message_boxes();
  }
  return report;
}

}  // namespace fuzz
