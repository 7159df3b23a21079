// The page's program: the whole run on the browser backend, the help text
// built into the program (it reads no file), the configuration
// screen's choices and the practice's progress kept in the page's
// localStorage. The page hears when the run ends and offers to start again.
#include <iostream>
#include <optional>
#include <string>

#include "app/startup.hpp"
#include "practice/practice_session.hpp"
#include "screen/platform.hpp"
#include "screen/web_platform.hpp"

int main() {
  vorsa::WebPlatform platform("#marco");
  vorsa::PracticeSession practice = vorsa::open_stored_practice(
      platform.stored_progress(),
      [&platform](const std::string& progress_text) { return platform.store_progress(progress_text); }, std::cerr);
  if (const auto seed = platform.asked_seed()) {
    practice.seed = *seed;
  }
  // The page's program catches exceptions here alone (see the build): the
  // run's end, thrown from wherever it is chosen, comes back here.
  int status = 0;
  try {
    status = vorsa::run_program_with_stored_settings(
        platform, platform.stored_settings(),
        [&platform](const std::string& settings_text) { return platform.store_settings(settings_text); }, std::cerr,
        practice);
  } catch (const vorsa::ProgramExit& exit) {
    status = exit.status;
  }
  platform.program_ended(status);
  return status;
}
