#pragma once
// Plays the states of an animator file (see animation_clip.h) on its object and children.
// Enabling the animator plays its default state from the start; disabling it stops where
// it is. play(name) starts a state from its beginning; an unknown state logs one line and
// changes nothing. A looping clip wraps; another holds its last pose. Events between the
// last frame and this one call their operation on the animator's object, in time order.
#include <string>

#include "platform/core/component.h"
#include "platform/render/animation_clip.h"

namespace eng {

class Animator : public Component {
 public:
  std::string controller;  // a name in assets/animators/
  float speed = 1;

  void play(std::string state);
  // The playing state's name, or empty.
  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }
  bool isPlaying(std::string_view state) const { return !current_.empty() && current_ == state; }
  const AnimatorController& states() const { return states_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void apply(const AnimationClip& clip, float time);
  void fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  void fire(const ClipEvent& event);

  AnimatorController states_;
  bool loaded_ = false;
  std::string current_;
  const AnimationClip* clip_ = nullptr;
  float stateSpeed_ = 1;
  float time_ = 0;
  bool firstStep_ = true;
};

}  // namespace eng
