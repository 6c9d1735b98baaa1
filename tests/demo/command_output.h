// Running a shell command the way a person at a terminal would.
#pragma once

#include <string>

namespace demo_test {

// What the command writes on standard output.
std::string output_of(const std::string& command);

}  // namespace demo_test
