// The runs that report to the standard error stream of the C++ library: the
// tests' and the fuzzers'. Apart from the start-up, so that the program, which
// calls neither, starts without that stream's set-up.
#include <iostream>

#include "app/startup.hpp"
#include "practice/practice_session.hpp"
#include "shell/program.hpp"

namespace vorsa {

void run_menu_loop(Program& program) {
  PracticeSession practice = open_practice({}, true, std::cerr);
  run_menu_loop(program, practice);
}

int run_program(Platform& platform) { return run_program(platform, {}, std::cerr); }

}  // namespace vorsa
