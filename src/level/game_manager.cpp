/*
 * Keeps the first manager object alive across scene changes and answers questions about whichever
 * level is loaded now. Awake settles which manager stays, and Start then starts the game service
 * if there is one. Each level query goes through findLevelInformation, so answers follow the scene
 * rather than an earlier one.
 */
#include "level/game_manager.h"

#include <string>

#include "level/level_information.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "progress/leaf_total.h"
#include "progress/play_game_services.h"
#include "progress/save_load_manager.h"
#include "shared/levels.h"
#include "shared/preference_keys.h"

namespace brindle {

void GameManager::Awake() {
  eng::Engine& engine = eng::Engine::current();
  if (gameManager && gameManager.get() != this) {
    // The first manager keeps its music player and colour tables for the whole run.
    engine.destroy(&gameObject());
    // Returning here keeps the duplicate from taking over the static reference.
    return;
  }
  gameManager = this;
  engine.dontDestroyOnLoad(&gameObject());
}

void GameManager::Start() {
  playGameServices = PlayGameServices::playGameServices;
  if (PlayGameServices* service = playGameServices.get()) service->Initialize();
}

LevelInformation* GameManager::findLevelInformation() {
  // Searched afresh on each call, because this object outlives scenes and a kept reference could
  // belong to the previous level.
  levelInformation = eng::Engine::current().findObjectOfType<LevelInformation>();
  return levelInformation.get();
}

int GameManager::GetBonusShoots() {
  LevelInformation* level = findLevelInformation();
  return level ? level->BonusShoots() : 0;
}

int GameManager::GetLevelNumber() {
  LevelInformation* level = findLevelInformation();
  return level ? level->LevelNumber() : 0;
}

bool GameManager::GetIsSinglePlayerModus() {
  LevelInformation* level = findLevelInformation();
  return level ? level->IsSinglePlayer() : false;
}

int GameManager::GetPlayerScore() {
  int total = 0;
  if (SaveLoadManager* save = SaveLoadManager::saveLoadManager.get()) total = leafTotal(save->starsLevel);
  eng::log("score:" + std::to_string(total));
  // Only an exact match asks for the achievement; without a save manager the total stays 0.
  if (total == kAllLeaves) {
    // Asked again on every call that sees the full count; the service keeps the state.
    if (PlayGameServices* service = PlayGameServices::playGameServices.get())
      service->UnlockAchievment(service->achievementMaximumNumberOfLeaves);
  }
  return total;
}

void GameManager::ToggleAudio(int value) {
  if (eng::AudioSource* music = audioSource.get()) music->setMute(value != 1);
}

eng::Color GameManager::colorForPreference() const {
  int index = pref::read(eng::Engine::current().prefs(), pref::creature_body::PlayerColor);
  // Valid indexes are 0 to 7, so a stored -1 or 8 gives white. The range is checked before the
  // cast, which would turn a negative number into a huge index.
  if (index < 0 || index >= static_cast<int>(playerColor.size())) return eng::Color::white();
  return playerColor[static_cast<std::size_t>(index)];
}

ENG_KIND(GameManager) {
  k.field("audioSource", &GameManager::audioSource);
  k.field("playerColor", &GameManager::playerColor);
  k.op("ToggleAudio", &GameManager::ToggleAudio);
}

}  // namespace brindle
