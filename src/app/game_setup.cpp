/*
 * Turns parsed command-line options into the engine's configuration, the headless run's options
 * and the modes of the ads, games and review services. The configuration is filled before an
 * engine exists; the modes need one, so headlessOptionsFrom leaves them to a hook that runs once
 * it has been built. Errors travel as text, and an empty string means success.
 */
#include "app/game_setup.h"

#include <cstdlib>
#include <filesystem>

#include "app/headless_picture.h"
#include "platform/services/ads_service.h"
#include "platform/services/game_service.h"
#include "platform/services/review_service.h"
#include "platform/storage/data_folder.h"

namespace app {

namespace {

// Installed games read their assets beside the program; a build tree reads the sources'.
std::filesystem::path findAssets() {
  // A non-empty variable wins without a check that the folder exists; an empty one counts as
  // unset.
  if (const char* env = std::getenv("BRINDLE_ASSETS"); env && *env) return env;
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For a program at /usr/bin/brindle this gives /usr/share/brindle/assets.
    auto installed = self.parent_path().parent_path() / "share" / "brindle" / "assets";
    if (std::filesystem::exists(installed / "scenes" / "build.json")) return installed;
  }
  return BRINDLE_SOURCE_ASSETS;
}

}  // namespace

std::string engineConfigFrom(const CommandLineOptions& options, eng::EngineConfig& config) {
  config.assetsDir = findAssets();
  std::filesystem::path data =
      options.dataDir.empty() ? eng::defaultDataFolder() : std::filesystem::path(options.dataDir);
  // A failure here returns with assetsDir already set and dataDir untouched, so config is only
  // usable after an empty result.
  if (eng::Result<void> made = eng::ensureFolder(data); !made) return made.message();
  config.dataDir = data;
  if (options.seed) config.seed = *options.seed;
  if (options.screenGiven()) {
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
  }
  config.logToStderr = true;
  // Headless runs stay silent and never touch a sound device.
  config.openAudioDevice = !options.headless;
  config.showFrameRate = options.fps;
  return {};
}

HeadlessRunOptions headlessOptionsFrom(const CommandLineOptions& options) {
  HeadlessRunOptions run;
  run.scene = options.scene;
  run.replayFile = options.replayFile;
  run.until = options.until;
  run.dumpFile = options.dumpFile;
  run.screenGiven = options.screenGiven();
  // The hook holds its own copy of the options, since it runs after this function has returned. A
  // service error is only logged there and the run goes on.
  run.onEngineReady = [options](eng::Engine& engine) {
    if (auto error = applyServiceModes(options, engine); !error.empty()) engine.log().write(error);
    if (options.touch) engine.input().setMobile(true);
  };
  // After the services are set, so the picture hook chains onto the hook above.
  if (!options.screenshotFile.empty()) addHeadlessPicture(run, options.screenshotFile);
  return run;
}

std::string checkServiceModes(const CommandLineOptions& options) {
  for (const auto& [service, mode] : options.serviceModes) {
    if (service == "ads") {
      if (!eng::parseAdsMode(mode))
        return "no mode \"" + mode + "\" for the ads service (complete, skip, fail-init, fail-load, fail-show, off)";
    } else if (service == "games") {
      if (!eng::parseGameServiceMode(mode))
        return "no mode \"" + mode + "\" for the games service (" + eng::gameServiceModeNames() + ")";
    } else if (service == "review") {
      if (!eng::parseReviewMode(mode))
        return "no mode \"" + mode + "\" for the review service (ok, request-error, launch-error, no-store)";
    } else {
      return "no service named \"" + service + "\" (known: ads, games, review)";
    }
  }
  return {};
}

std::string applyServiceModes(const CommandLineOptions& options, eng::Engine& engine) {
  // Checking the whole list first means one bad entry leaves every service as it was, and it is
  // what allows the parse results below to be dereferenced untested.
  if (std::string error = checkServiceModes(options); !error.empty()) return error;
  // The setters below take no engine, so a mismatch has to be caught here.
  if (eng::Engine::currentOrNull() != &engine) return "the engine is not the current one";
  for (const auto& [service, mode] : options.serviceModes) {
    if (service == "ads") eng::setAdsMode(*eng::parseAdsMode(mode));
    if (service == "games") eng::setGameServiceMode(*eng::parseGameServiceMode(mode));
    if (service == "review") eng::setReviewMode(*eng::parseReviewMode(mode));
  }
  if (!options.cloudDir.empty()) {
    std::error_code ec;
    // A relative folder is resolved against the working directory of this moment; if that fails,
    // the path is used as typed.
    std::filesystem::path folder = std::filesystem::absolute(options.cloudDir, ec);
    eng::setCloudFolder(ec ? std::filesystem::path(options.cloudDir) : folder);
  }
  return {};
}

}  // namespace app
