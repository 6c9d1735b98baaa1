#include "demo/app/program.h"

#include <demo/forms/frm_test.h>
#include <demo/wiblet/wiblet.h>
#include <forms/app.h>
#include <forms/list_box.h>

#include <iostream>
#include <memory>
#include <optional>

#include "demo/app/input_injection.h"
#include "demo/app/repaint_check.h"
#include "demo/app/replay_player.h"
#include "demo/app/saved_layout.h"
#include "demo/app/window_tree.h"

namespace demo {
namespace {

constexpr const char* kProgramName = "brisquel";
constexpr UINT kTickMilliseconds = 10;

// A loop that waits for the person inside the handling of one message (a
// message box, the close button's tracking) keeps the replay going through a
// timer, which comes only when that loop's queue is idle. A loop that only
// empties the queue on the way (DoEvents in the middle of a press) is no
// such wait: the timer does nothing until the outer loop's message has run
// for a while.
constexpr DWORD kModalPatience = 100;

struct NestedReplay {
  ReplayPlayer* player = nullptr;
  bool ends_with_replay = false;
  bool outer_dispatching = false;
  DWORD outer_dispatch_start = 0;
};
NestedReplay nested;

void CALLBACK replay_timer(HWND, UINT, UINT_PTR, DWORD) {
  if (!nested.player || !nested.outer_dispatching || GetTickCount() - nested.outer_dispatch_start < kModalPatience)
    return;
  if (!nested.player->finished()) {
    nested.player->tick();
  } else if (nested.ends_with_replay) {
    // The replay ended inside a modal loop: close what holds it open.
    std::vector<INPUT> inputs;
    append_key(inputs, ReplayKey::escape, 0);
    send_inputs(inputs);
  }
}

class Program {
 public:
  explicit Program(const ProgramSetup& setup) : setup_(setup) {}

  int run() {
    forms::set_app_title("Brisquel");
    if (setup_.register_outside_control) wiblet::register_wiblet();
    if (!load_replay_file()) return 1;

    auto query_unload = form_.on_query_unload;
    form_.on_query_unload = [this, query_unload](int& cancel, int mode) {
      report();
      if (query_unload) query_unload(cancel, mode);
    };
    form_.show();
    restore_layout_file();
    if (setup_.started) setup_.started(form_);

    nested.player = player_ ? &*player_ : nullptr;
    nested.ends_with_replay = setup_.options.ends_with_replay();
    timer_ = player_ ? SetTimer(nullptr, 0, kTickMilliseconds, replay_timer) : 0;
    loop();
    if (form_.loaded()) form_.unload();
    stop_timer();
    nested = {};
    replay_running();  // reports a replay that stopped in the last loop
    return failed_ ? 1 : 0;
  }

 private:
  bool load_replay_file() {
    ReplayScript script;
    if (!setup_.options.replay.empty()) {
      script = load_replay(setup_.options.replay);
      if (script.error && script.error->line == 0) {
        std::cerr << kProgramName << ": " << script.error->message() << "\n";
        return false;
      }
    } else if (!setup_.more_input) {
      return true;
    }
    // A bad line stops the replay there: what comes before it still plays.
    player_.emplace(std::move(script.commands), setup_.host.save_screenshot,
                    script.error ? nullptr : setup_.more_input);
    if (script.error) pending_error_ = script.error;
    return true;
  }

  // A layout that cannot be restored is not saved over either: the file may
  // be a newer program's, or the user's to mend.
  void restore_layout_file() {
    const std::string& path = setup_.options.layout;
    if (path.empty()) return;
    if (restore_layout(form_, path, std::cerr)) return;
    std::cerr << kProgramName << ": " << path << ": the arrangement is left as it was and is not saved there\n";
    keep_layout_file_ = true;
    failed_ = true;
  }

  // Whether the replay has steps left; says why once it stopped on an error.
  bool replay_running() {
    if (!player_) return false;
    if (!player_->finished()) return true;
    if (pending_error_) {
      player_->fail(pending_error_->line, pending_error_->reason);
      pending_error_.reset();
    }
    if (player_->error() && !replay_error_told_) {
      std::cerr << kProgramName << ": " << setup_.options.replay << ": " << player_->error()->message() << "\n";
      replay_error_told_ = true;
      failed_ = true;
    }
    return false;
  }

  void stop_timer() {
    if (timer_) KillTimer(nullptr, timer_);
    timer_ = 0;
  }

  bool quit_requested() const { return setup_.host.quit_requested && setup_.host.quit_requested(); }

  void dispatch(MSG& message) {
    nested.outer_dispatching = true;
    nested.outer_dispatch_start = GetTickCount();
    forms::dispatch_message(message);
    nested.outer_dispatching = false;
  }

  // Whether the replay's next step is due now. Headless, a wait ends at once:
  // the virtual clock is moved to its end.
  bool replay_step_due() {
    std::optional<DWORD> until = player_->waiting_until();
    if (!until) return true;
    LONG left = static_cast<LONG>(*until - GetTickCount());
    if (left > 0 && !setup_.host.advance_clock) return false;
    if (left > 0) setup_.host.advance_clock(static_cast<DWORD>(left));
    return true;
  }

  // The outermost loop. When it is idle the replay takes its next step; in
  // real time a wait sleeps in GetMessageA, which the timer wakes.
  void loop() {
    MSG message;
    while (form_.loaded() && !quit_requested()) {
      if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return;
        dispatch(message);
        continue;
      }
      if (replay_running()) {
        if (replay_step_due()) {
          player_->tick();
          continue;
        }
      } else if (setup_.options.ends_with_replay()) {
        return;
      } else {
        stop_timer();  // the replay is over; the person goes on
      }
      if (GetMessageA(&message, nullptr, 0, 0) <= 0) return;
      dispatch(message);
    }
  }

  // What the options ask for at the end, while the forms are still there.
  void report() {
    if (reported_) return;
    reported_ = true;
    const Options& options = setup_.options;
    if (!options.screenshot.empty()) {
      if (!setup_.host.save_screenshot) {
        std::cerr << kProgramName << ": screenshots are not available in this build\n";
        failed_ = true;
      } else if (!setup_.host.save_screenshot(options.screenshot)) {
        std::cerr << kProgramName << ": cannot save the screen as '" << options.screenshot << "'\n";
        failed_ = true;
      }
    }
    if (!options.layout.empty() && !keep_layout_file_ && !save_layout(form_, options.layout, std::cerr))
      failed_ = true;
    if (options.check_repaint) std::cout << full_repaint_check() << "\n";
    if (options.print_tree) std::cout << window_tree_text();
    if (options.print_log) {
      if (auto* log = dynamic_cast<forms::ListBox*>(form_.controls().find("LstEvents")))
        for (int i = 0; i < log->list_count(); ++i) std::cout << log->list(i) << "\n";
    }
    std::cout.flush();
  }

  const ProgramSetup& setup_;
  FrmTest form_;
  std::optional<ReplayPlayer> player_;
  std::optional<ReplayError> pending_error_;
  UINT_PTR timer_ = 0;
  bool reported_ = false;
  bool replay_error_told_ = false;
  bool keep_layout_file_ = false;
  bool failed_ = false;
};

}  // namespace

int run_program(const ProgramSetup& setup) { return Program(setup).run(); }

}  // namespace demo
