/*
 * Keeps two decoded pictures, the one on show and the next, which is swapped in once the clock
 * reaches its time. play() opens the clip, reads both and starts the sound; Update() moves the
 * clock, swaps pictures and finds the end; stop() drops the decoder and the sound. The sound runs
 * on in the mixer by itself: the clock does not steer it, it is only started afresh with each
 * loop.
 */
#include "platform/video/video_player.h"

#include <utility>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/kind_registry.h"
#include "platform/video/video_decoder.h"

namespace eng {

ENG_KIND(VideoPlayer) {
  k.field("clip", &VideoPlayer::clip);
  k.field("playOnAwake", &VideoPlayer::playOnAwake);
  k.field("isLooping", &VideoPlayer::isLooping);
  k.field("onEnd", &VideoPlayer::onEnd);
  k.op("Play", &VideoPlayer::play);
  k.op("Stop", &VideoPlayer::stop);
}

namespace {

std::string videoPath(const std::string& clip) {
  return (Engine::current().config().assetsDir / "video" / clip).string();
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() { stopSound(); }

void VideoPlayer::Awake() {
  if (playOnAwake) play();
}

void VideoPlayer::play() {
  stop();
  decoder_ = std::make_unique<VideoDecoder>();
  std::string error = "no clip given";
  if (!clip.empty()) {
    Result<void> opened = decoder_->open(videoPath(clip));
    error = opened.message();
  }
  double first = 0;
  if (error.empty() && !decoder_->nextFrame(picture_, first)) error = "no picture could be decoded";
  if (!error.empty()) {
    log("VideoPlayer: cannot play \"" + clip + "\" (" + error + ")");
    decoder_.reset();
    endPending_ = true;
    return;
  }
  clock_ = first;
  // Set before decodeAhead(), which works out endsAt_ from it when the clip holds a single
  // picture.
  lastAt_ = first;
  decodeAhead();
  playing_ = true;
  startSound();
}

void VideoPlayer::stop() {
  playing_ = false;
  endPending_ = false;
  stopSound();
  decoder_.reset();
  clock_ = 0;
}

bool VideoPlayer::decodeAhead() {
  double at = 0;
  haveAhead_ = decoder_ && decoder_->nextFrame(ahead_, at);
  if (haveAhead_) {
    aheadAt_ = at;
    lastAt_ = at;
  } else {
    endsAt_ = lastAt_ + (decoder_ ? decoder_->frameDuration() : 0);
  }
  return haveAhead_;
}

void VideoPlayer::Update() {
  if (endPending_) {
    endPending_ = false;
    reachEnd();
    return;
  }
  if (!playing_) return;
  clock_ += Engine::current().time().unscaledDeltaTime;
  // A long frame passes over pictures: at 30 a second, a step of 0.1 s swaps about three times and
  // only the last is seen.
  while (haveAhead_ && aheadAt_ <= clock_ + 1e-9) {
    // The swap would bring in the version of ahead_, so the shown picture's own count is carried
    // on: 7 becomes 8.
    std::uint64_t version = picture_.version;
    std::swap(picture_, ahead_);
    picture_.version = version + 1;
    decodeAhead();
  }
  // The last picture keeps its full time: read at 2.0 s with 0.04 s a picture, the end comes at
  // 2.04 s.
  if (haveAhead_ || clock_ < endsAt_ - 1e-9) return;
  if (isLooping && decoder_->rewind()) {
    double first = 0;
    if (decoder_->nextFrame(picture_, first)) {
      clock_ = first;
      lastAt_ = first;
      decodeAhead();
      stopSound();
      startSound();
      reachEnd();
      return;
    }
  }
  // Playing is ended before the handlers run, so one that calls play() does not have its new start
  // undone.
  playing_ = false;
  stopSound();
  reachEnd();
}

void VideoPlayer::OnDisable() { stop(); }

void VideoPlayer::OnDestroy() { stop(); }

void VideoPlayer::setDirectAudioMute(int track, bool mute) {
  if (track != 0) return;  // the videos have one sound track
  muted_ = mute;
  applySoundVolume();
}

bool VideoPlayer::getDirectAudioMute(int track) const { return track == 0 && muted_; }

void VideoPlayer::addEndListener(Component& listener, std::function<void(VideoPlayer&)> handler) {
  listeners_.push_back({Ref<Component>(&listener), std::move(handler)});
}

void VideoPlayer::reachEnd() {
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
  // Handlers run from a copy because one may add a listener, and the owner is tested again because
  // one may destroy a later listener.
  std::vector<Listener> listeners(listeners_);
  for (Listener& l : listeners)
    if (l.owner) l.handler(*this);
  runCalls(onEnd, "VideoPlayer \"" + gameObject().name + "\"");
}

void VideoPlayer::startSound() {
  AudioSystem& audio = Engine::current().extension<AudioSystem>();
  if (!audio.audible()) return;
  soundSamples_ = VideoDecoder::decodeSound(videoPath(clip), audio.frequency(), audio.channels());
  if (soundSamples_.empty()) return;
  soundChunk_ = audio.soundOver(soundSamples_);
  // A muted sound still plays, at volume 0, so unmuting picks it up at its present place.
  soundTicket_ = audio.play(soundChunk_, false, muted_ ? 0 : 1);
}

void VideoPlayer::applySoundVolume() {
  if (!soundTicket_) return;
  if (Engine* engine = Engine::currentOrNull())
    if (AudioSystem* audio = engine->findExtension<AudioSystem>()) audio->setVolume(soundTicket_, muted_ ? 0 : 1);
}

void VideoPlayer::stopSound() {
  // A chunk is only made where there is sound, so its sound output is there to free it.
  if (Engine* engine = Engine::currentOrNull())
    if (AudioSystem* audio = engine->findExtension<AudioSystem>()) {
      audio->stop(soundTicket_);
      // The chunk only points into the samples, so it goes first.
      audio->release(soundChunk_);
    }
  soundTicket_ = 0;
  soundChunk_ = nullptr;
  soundSamples_.clear();
}

}  // namespace eng
