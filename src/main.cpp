// The brindle program: the game in a window, a headless run, or the save tool.
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "app/windowed_run.h"

int main(int argc, char** argv) {
  // A failed parse ends here with exit code 2 before an option is read, so a help or version flag
  // on the same command line has no effect then.
  app::CommandLineResult parsed = app::parseCommandLine(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "brindle: %s (see --help)\n", parsed.error.c_str());
    return 2;
  }
  const app::CommandLineOptions& options = parsed.options;
  if (options.help) {
    std::fputs(app::usageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("brindle %s\n", BRINDLE_VERSION);
    return 0;
  }
  if (options.saveCommand) {
    std::fprintf(stderr, "brindle: the save tool is not built yet\n");
    return 2;
  }

  // Both checks report through a string, where empty means success. This error lives only inside
  // the if, so the one declared further down is a separate variable.
  if (std::string error = app::checkServiceModes(options); !error.empty()) {
    std::fprintf(stderr, "brindle: %s\n", error.c_str());
    return 2;
  }
  eng::EngineConfig config;
  std::string error = app::engineConfigFrom(options, config);
  if (!error.empty()) {
    std::fprintf(stderr, "brindle: %s\n", error.c_str());
    return 2;
  }
  // The value returned by the chosen run becomes the exit code of the process.
  if (options.headless) return app::runHeadless(config, app::headlessOptionsFrom(options));
  return app::runWindowedGame(config, options);
}
