/*
 * Translates service modes to and from their text names and passes the game's settings to the
 * current engine's LocalGameService, the extension that gameService also returns, so a mode,
 * folder or reader set here governs later requests made through that interface.
 */
#include "platform/services/game_service.h"

#include "platform/core/engine.h"
#include "platform/services/local_game_service.h"

namespace eng {

namespace {

// Parsing, naming and listing all read this table, so a new mode needs a row here; the row order
// is the order of the listed names.
constexpr std::pair<GameServiceMode, std::string_view> kModeNames[] = {
    {GameServiceMode::Ok, "ok"},
    {GameServiceMode::NetworkError, "network-error"},
    {GameServiceMode::Error, "error"},
    {GameServiceMode::OpenFail, "open-fail"},
    {GameServiceMode::ReadFail, "read-fail"},
    {GameServiceMode::WriteFail, "write-fail"},
    {GameServiceMode::Empty, "empty"},
};

}  // namespace

std::optional<GameServiceMode> parseGameServiceMode(std::string_view text) {
  for (auto [mode, name] : kModeNames)
    if (name == text) return mode;
  return std::nullopt;
}

std::string_view nameOf(GameServiceMode mode) {
  for (auto [m, name] : kModeNames)
    if (m == mode) return name;
  // Reached only by a value without a row in the table.
  return "ok";
}

std::string gameServiceModeNames() {
  std::string names;
  for (auto [mode, name] : kModeNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

GameService& gameService() { return Engine::current().extension<LocalGameService>(); }

void setGameServiceMode(GameServiceMode mode) { Engine::current().extension<LocalGameService>().setMode(mode); }

void setCloudFolder(const std::filesystem::path& folder) {
  Engine::current().extension<LocalGameService>().setChosenFolder(folder);
}

void setSlotContentReader(SlotContentReader reader) {
  Engine::current().extension<LocalGameService>().setSlotContentReader(std::move(reader));
}

}  // namespace eng
