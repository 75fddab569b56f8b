/*
 * Swaps the clip on the shared music player only when it differs or has stopped, and does nothing
 * without a manager, a player or a clip name.
 */
#include "level/chapter_music.h"

#include "level/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace brindle {

ENG_KIND(ChapterMusic) { k.field("clip", &ChapterMusic::clip); }

void ChapterMusic::Start() {
  GameManager* manager = GameManager::gameManager.get();
  eng::AudioSource* music = manager ? manager->audioSource.get() : nullptr;
  if (!music || clip.empty() || (music->clip == clip && music->isPlaying())) return;
  music->stop();
  music->clip = clip;
  music->play();
}

}  // namespace brindle
