#include "platform/services/game_service.h"

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/services/local_game_service.h"

namespace eng {

namespace {

constexpr std::pair<GameServiceMode, std::string_view> kModeNames[] = {
    {GameServiceMode::Ok, "ok"},
    {GameServiceMode::NetworkError, "network-error"},
    {GameServiceMode::Error, "error"},
    {GameServiceMode::OpenFail, "open-fail"},
    {GameServiceMode::ReadFail, "read-fail"},
    {GameServiceMode::WriteFail, "write-fail"},
    {GameServiceMode::Empty, "empty"},
};

// The engine keeps its stand-in alive through the pump it registers; this only remembers
// which engine the live one belongs to.
struct ServiceOfEngine {
  const Engine* engine = nullptr;
  std::weak_ptr<LocalGameService> service;
};
std::vector<ServiceOfEngine> servicesOfEngines;

LocalGameService& localServiceOfCurrentEngine() {
  Engine& engine = Engine::current();
  std::erase_if(servicesOfEngines, [](const ServiceOfEngine& s) { return s.service.expired(); });
  for (auto& s : servicesOfEngines)
    if (s.engine == &engine)
      if (auto live = s.service.lock()) return *live;
  auto service = std::make_shared<LocalGameService>(engine);
  engine.addInputHook([service] { service->pump(); });
  servicesOfEngines.push_back({&engine, service});
  return *service;
}

}  // namespace

std::optional<GameServiceMode> parseGameServiceMode(std::string_view text) {
  for (auto [mode, name] : kModeNames)
    if (name == text) return mode;
  return std::nullopt;
}

std::string_view nameOf(GameServiceMode mode) {
  for (auto [m, name] : kModeNames)
    if (m == mode) return name;
  return "ok";
}

std::string gameServiceModeNames() {
  std::string names;
  for (auto [mode, name] : kModeNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

GameService& gameService() { return localServiceOfCurrentEngine(); }

void setGameServiceMode(GameServiceMode mode) { localServiceOfCurrentEngine().setMode(mode); }

void setCloudFolder(const std::filesystem::path& folder) { localServiceOfCurrentEngine().setChosenFolder(folder); }

void setSlotContentReader(SlotContentReader reader) {
  localServiceOfCurrentEngine().setSlotContentReader(std::move(reader));
}

}  // namespace eng
