// The page's program: the whole run on the browser backend, the help text
// built in at "/ayuda.txt" in the working folder. The page hears when the
// run ends and offers to start again.
#include "app/startup.hpp"
#include "screen/web_platform.hpp"

int main() {
  // The settings last for the run; where the desktop keeps them in a file,
  // the page is to keep them in its localStorage.
  vorsa::WebPlatform platform("#marco");
  const int status = vorsa::run_program(platform);
  platform.program_ended(status);
  return status;
}
