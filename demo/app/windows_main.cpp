// The program's entry on Windows itself, where the forms show on the real
// screen: it only reads the command line and runs the program.
#include "demo/app/command_line.h"
#include "demo/app/program.h"

int main(int argc, char** argv) {
  int exit_code = 0;
  std::optional<demo::Options> options = demo::read_command_line(argc, argv, exit_code);
  if (!options) return exit_code;
  demo::ProgramSetup setup;
  setup.options = *options;
  return demo::run_program(setup);
}
