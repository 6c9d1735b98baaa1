#include "demo/app/program.h"

#include <demo/forms/frm_test.h>
#include <demo/wiblet/wiblet.h>
#include <forms/app.h>
#include <forms/list_box.h>

#include <iostream>
#include <memory>
#include <optional>

#include "demo/app/input_injection.h"
#include "demo/app/replay_player.h"
#include "demo/app/window_tree.h"

namespace demo {
namespace {

constexpr const char* kProgramName = "brisquel";
constexpr UINT kTickMilliseconds = 10;

// Nested message loops (a message box, DoEvents) keep the replay going
// through a timer, which comes only when their queue is idle too.
ReplayPlayer* timer_player = nullptr;
bool timer_headless_end = false;

void CALLBACK replay_timer(HWND, UINT, UINT_PTR, DWORD) {
  if (!timer_player) return;
  if (!timer_player->finished()) {
    timer_player->tick();
  } else if (timer_headless_end) {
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

    timer_player = player_ ? &*player_ : nullptr;
    timer_headless_end = setup_.options.headless;
    timer_ = player_ ? SetTimer(nullptr, 0, kTickMilliseconds, replay_timer) : 0;
    loop();
    if (form_.loaded()) form_.unload();
    stop_timer();
    timer_player = nullptr;
    replay_running();  // reports a replay that stopped in the last loop
    return failed_ ? 1 : 0;
  }

 private:
  bool load_replay_file() {
    if (setup_.options.replay.empty()) return true;
    ReplayScript script = load_replay(setup_.options.replay);
    if (script.error && script.error->line == 0) {
      std::cerr << kProgramName << ": " << script.error->message() << "\n";
      return false;
    }
    // A bad line stops the replay there: what comes before it still plays.
    player_.emplace(std::move(script.commands), setup_.host.save_screenshot);
    if (script.error) pending_error_ = script.error;
    return true;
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
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }

  // The outermost loop. When it is idle the replay takes its next step; a
  // virtual clock is moved straight to the end of a wait.
  void loop() {
    MSG message;
    while (form_.loaded() && !quit_requested()) {
      if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return;
        dispatch(message);
        continue;
      }
      if (replay_running()) {
        std::optional<DWORD> until = player_->waiting_until();
        if (!until) {
          player_->tick();
          continue;
        }
        if (setup_.host.advance_clock) {
          LONG left = static_cast<LONG>(*until - GetTickCount());
          setup_.host.advance_clock(left > 0 ? static_cast<DWORD>(left) : 0);
          player_->tick();
          continue;
        }
      } else if (setup_.options.headless) {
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
  bool failed_ = false;
};

}  // namespace

int run_program(const ProgramSetup& setup) { return Program(setup).run(); }

}  // namespace demo
