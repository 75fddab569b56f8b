/*
 * Turns play, stop and the volume setters into AudioSystem calls keyed by ticket_, where 0 means
 * the system has no sound for this source. playing_ and endsAt_ are the source's own account, so
 * isPlaying can answer by the clock when play got no ticket. Update sends the volume each frame
 * and drops playing_ once the sound has ended.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/kind_registry.h"

namespace eng {

ENG_KIND(AudioSource) {
  k.field("clip", &AudioSource::clip);
  k.field("volume", &AudioSource::volume);
  k.field("loop", &AudioSource::loop);
  k.field("mute", &AudioSource::mute);
  k.field("playOnAwake", &AudioSource::playOnAwake);
  k.op("Play", &AudioSource::play);
  k.op("Stop", &AudioSource::stop);
  k.op("SetMute", &AudioSource::setMute);
  k.op("SetVolume", &AudioSource::setVolume);
}

void AudioSource::Awake() {
  if (playOnAwake) play();
}

void AudioSource::play() {
  Engine& engine = Engine::current();
  AudioSystem& audio = engine.extension<AudioSystem>();
  audio.stop(ticket_);
  // An empty clip still stops the old sound, then leaves the source not playing.
  playing_ = !clip.empty();
  if (!playing_) return;
  // A loop has no end, and its length would mean decoding it now (see AudioSystem's hold).
  endsAt_ = engine.time().unscaledTime + (loop ? 0 : audio.length(clip));
  // A muted source starts at volume 0 and keeps running, so unmuting joins the sound midway.
  ticket_ = audio.play(clip, loop, mute ? 0 : volume);
}

void AudioSource::stop() {
  playing_ = false;
  if (ticket_) Engine::current().extension<AudioSystem>().stop(ticket_);
  ticket_ = 0;
}

void AudioSource::setMute(bool muted) {
  mute = muted;
  applyVolume();
}

void AudioSource::setVolume(float value) {
  volume = value;
  applyVolume();
}

void AudioSource::applyVolume() {
  if (ticket_) Engine::current().extension<AudioSystem>().setVolume(ticket_, mute ? 0 : volume);
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (ticket_) return Engine::current().extension<AudioSystem>().isPlaying(ticket_);
  // Without a ticket a loop plays until stopped; a 1.5 s clip started at 10 s ends at 11.5 s.
  return loop || Engine::current().time().unscaledTime < endsAt_;
}

void AudioSource::Update() {
  // Fields written directly (mute, volume) reach the mixer here.
  applyVolume();
  if (playing_ && !isPlaying()) playing_ = false;
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::OnDestroy() { stop(); }

}  // namespace eng
