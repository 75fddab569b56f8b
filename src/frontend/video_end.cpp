/*
 * Ties the end of a video to the intro's button action, and silences the video first when music is
 * switched off.
 */
#include "frontend/video_end.h"

#include "frontend/intro.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/video/video_player.h"
#include "shared/preference_keys.h"

namespace brindle {

void VideoEnd::Start() {
  eng::VideoPlayer* video = vid.get();
  if (!video) return;
  // Any stored value other than 1 mutes, and track 0 is the only one touched.
  if (pref::read(eng::Engine::current().prefs(), pref::story_screens::MusicOn) != 1) video->setDirectAudioMute(0, true);
  video->addEndListener(*this, [this](eng::VideoPlayer& player) { CheckOver(player); });
}

void VideoEnd::CheckOver(eng::VideoPlayer&) {
  if (Intro* intro = eng::Engine::current().findObjectOfType<Intro>()) intro->IntroButton();
}

ENG_KIND(VideoEnd) { k.field("vid", &VideoEnd::vid); }

}  // namespace brindle
