// The fuzzer's command line: a campaign of seeded runs, each in a process of
// its own so that a crash or a hang is one run's failure, or one replay file
// played again.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_run.h"
#include "shrink.h"

namespace {

constexpr const char* kUsage =
    "usage: brisquel_fuzz [--seed N] [--runs N] [--events N] [--jobs N] [--keep DIR] [--timeout SECONDS]\n"
    "       brisquel_fuzz --replay FILE\n";

// The first run takes seed and each later run the next number up. In a replay, seed only stands in
// when the file's header names none, and runs, events, jobs, keep and timeout play no part.
struct Options {
  std::uint64_t seed = 1;
  long runs = 10;
  long events = 1000;
  int jobs = 1;
  std::string keep = ".";
  unsigned timeout = 300;
  std::string replay;
};

// Options come in pairs of a name and a value, so a name that ends the line makes the whole line
// invalid. Seed 0 is accepted, while a zero count of runs, events, jobs or seconds falls through
// to the final else and is refused.
bool read_options(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value.c_str(), &end, 10);
    // strtoull leaves end on the terminator for an empty value too, hence the separate test; "12x"
    // fails because end stops at the x.
    const bool numeric = !value.empty() && *end == '\0';
    if (name == "--seed" && numeric)
      options.seed = number;
    else if (name == "--runs" && numeric && number > 0)
      options.runs = static_cast<long>(number);
    else if (name == "--events" && numeric && number > 0)
      options.events = static_cast<long>(number);
    else if (name == "--jobs" && numeric && number > 0)
      options.jobs = static_cast<int>(number);
    else if (name == "--timeout" && numeric && number > 0)
      options.timeout = static_cast<unsigned>(number);
    else if (name == "--keep")
      options.keep = value;
    else if (name == "--replay")
      options.replay = value;
    else
      return false;
  }
  return true;
}

void print_failures(const fuzz::Failures& failures) {
  for (const std::string& failure : failures) std::fprintf(stderr, "  %s\n", failure.c_str());
}

// The child's report through its pipe: a line of figures, then one line a failure.
void write_report(int fd, const fuzz::RunReport& report) {
  std::ostringstream out;
  out << report.events << " " << report.host_actions << " " << report.message_boxes << "\n";
  for (const std::string& failure : report.failures) out << failure << "\n";
  const std::string text = out.str();
  // write may take only part of the text, so the loop carries on from the first byte not yet
  // taken.
  for (size_t done = 0; done < text.size();) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written <= 0) break;
    done += static_cast<size_t>(written);
  }
}

struct Child {
  std::uint64_t seed = 0;
  int fd = -1;
  std::string replay;
  std::string output;
};

struct Totals {
  long runs = 0, failed = 0, events = 0, host_actions = 0, message_boxes = 0;
};

// Runs setup in a child process whose report comes back through child.fd.
pid_t start_child(const Options& options, const fuzz::RunSetup& setup, Child& child) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return -1;
  // Text still in the stdio buffers would be copied into the child by fork and printed a second
  // time when the child's exit flushes them.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipe_fds[0]);
    // A run that never ends is stopped by the alarm and counts as failed.
    alarm(options.timeout);
    const fuzz::RunReport report = fuzz::run_once(setup);
    write_report(pipe_fds[1], report);
    close(pipe_fds[1]);
    // Ending here keeps the child from going on with the parent's campaign loop, and exit still
    // runs the exit handlers.
    std::exit(report.failures.empty() ? 0 : 1);
  }
  // The read end reports the end of the data only when no process holds the write end any more, so
  // drain would hang if the parent kept its copy. Closing it here also keeps children forked later
  // from inheriting it.
  close(pipe_fds[1]);
  child.fd = pipe_fds[0];
  return pid;
}

pid_t start_run(const Options& options, std::uint64_t seed, Child& child) {
  child.seed = seed;
  child.replay = options.keep + "/fuzz-" + std::to_string(seed) + ".replay";
  return start_child(options, {seed, options.events, "", child.replay}, child);
}

// Reads what the child wrote until it closes the pipe.
void drain(Child& child) {
  char buffer[4096];
  ssize_t got;
  while ((got = read(child.fd, buffer, sizeof buffer)) > 0) child.output.append(buffer, static_cast<size_t>(got));
  close(child.fd);
}

// What the child reported and how it ended; its figures go to totals.
fuzz::Failures child_failures(const Options& options, const Child& child, int status, Totals& totals) {
  // A child that died before it wrote leaves the output empty: the three figures stay 0, no
  // failure line is read and the exit status alone tells what happened.
  std::istringstream in(child.output);
  long events = 0, actions = 0, boxes = 0;
  in >> events >> actions >> boxes;
  totals.events += events;
  totals.host_actions += actions;
  totals.message_boxes += boxes;
  std::string line;
  std::getline(in, line);
  fuzz::Failures failures;
  while (std::getline(in, line)) failures.push_back(line);
  // SIGALRM is tested before the other signals because it is the timeout set in start_child. A
  // plain exit code counts only if the child reported nothing: code 1 with failures listed is
  // already explained by them.
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
    failures.push_back("the program did not end within " + std::to_string(options.timeout) + " seconds");
  else if (WIFSIGNALED(status))
    failures.push_back(std::string("the run died of signal ") + strsignal(WTERMSIG(status)));
  else if (WEXITSTATUS(status) != 0 && failures.empty())
    failures.push_back("the run ended with code " + std::to_string(WEXITSTATUS(status)) +
                       " (the sanitizer's report is above)");
  return failures;
}

// Plays a replay file in a child of its own and waits for it.
fuzz::Failures replay_in_child(const Options& options, std::uint64_t seed, const std::string& path) {
  Child child;
  const pid_t pid = start_child(options, {seed, 0, path, ""}, child);
  if (pid < 0) return {"the replay could not be started"};
  // Reading to the end comes before the wait, so a report larger than the pipe holds cannot block
  // the child.
  drain(child);
  int status = 0;
  // Waits for this pid alone: the campaign's other children may end meanwhile, and campaign still
  // has to collect them itself.
  waitpid(pid, &status, 0);
  Totals ignored;
  return child_failures(options, child, status, ignored);
}

// A passing run's replay file is deleted; a failing one's is kept and then shortened. The
// shortening happens within this call, so campaign starts no new run until it is over.
void finish_run(const Options& options, Child& child, int status, Totals& totals) {
  ++totals.runs;
  const fuzz::Failures failures = child_failures(options, child, status, totals);
  if (failures.empty()) {
    std::remove(child.replay.c_str());
    return;
  }
  ++totals.failed;
  std::fprintf(stderr, "brisquel_fuzz: seed %llu failed:\n", static_cast<unsigned long long>(child.seed));
  print_failures(failures);
  std::fprintf(stderr, "  replay: %s (again: brisquel_fuzz --replay %s)\n", child.replay.c_str(), child.replay.c_str());
  const fuzz::ShortReplay shrunk = fuzz::shrink_replay(child.replay, failures.front(), [&](const std::string& path) {
    return replay_in_child(options, child.seed, path);
  });
  if (!shrunk.path.empty()) {
    std::fprintf(stderr, "  shortened from %zu to %zu lines: %s (again: brisquel_fuzz --replay %s)\n",
                 shrunk.lines_before, shrunk.lines_after, shrunk.path.c_str(), shrunk.path.c_str());
  }
}

// Keeps up to jobs children going and starts the next seed once one has been finished. Seed 5 with
// 3 runs gives end 8 and plays seeds 5, 6 and 7. The result is the exit code: 0 when every run
// passed, 1 when some failed, 2 when a child could not be started.
int campaign(const Options& options) {
  Totals totals;
  std::map<pid_t, Child> running;
  std::uint64_t next = options.seed;
  const std::uint64_t end = options.seed + static_cast<std::uint64_t>(options.runs);
  while (next < end || !running.empty()) {
    while (next < end && static_cast<int>(running.size()) < options.jobs) {
      Child child;
      const pid_t pid = start_run(options, next++, child);
      if (pid < 0) {
        std::perror("brisquel_fuzz: fork");
        return 2;
      }
      running.emplace(pid, child);
    }
    // Whichever run ends first; its few lines wait in its pipe.
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    const auto found = running.find(ended);
    if (found == running.end()) continue;
    drain(found->second);
    finish_run(options, found->second, status, totals);
    // Only now, since finish_run still works on the Child inside the map.
    running.erase(found);
  }
  std::printf(
      "brisquel_fuzz: %ld runs (seeds %llu to %llu), %ld input events, %ld host actions, %ld message boxes "
      "from handlers: %ld failed\n",
      totals.runs, static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(end - 1),
      totals.events, totals.host_actions, totals.message_boxes, totals.failed);
  return totals.failed == 0 ? 0 : 1;
}

// The file plays in this process, with no alarm and no pipe, so a crash or a hang is the program's
// own. The seed matters even though the input is fixed, because the host's choices and the kind of
// session are derived from it.
int replay(const Options& options) {
  const std::uint64_t seed = fuzz::seed_of_replay(options.replay, options.seed);
  const fuzz::RunReport report = fuzz::run_once({seed, 0, options.replay, ""});
  if (report.failures.empty()) {
    std::printf("brisquel_fuzz: %s (seed %llu) passes\n", options.replay.c_str(),
                static_cast<unsigned long long>(seed));
    return 0;
  }
  std::fprintf(stderr, "brisquel_fuzz: %s (seed %llu) fails:\n", options.replay.c_str(),
               static_cast<unsigned long long>(seed));
  print_failures(report.failures);
  return 1;
}

}  // namespace

// Each run is a process of its own; the leak checker's list of what it was
// told to ignore would follow every one of them.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
  Options options;
  if (!read_options(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return options.replay.empty() ? campaign(options) : replay(options);
}
