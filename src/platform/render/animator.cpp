/*
 * Advances one clip at a time, calling its events and writing its curve values into the object and
 * its children. Awake loads the states, OnEnable starts the default one through play, and Update
 * then moves time_ forward, fires the events passed on the way and applies the pose last. clip_
 * points into states_ and is null when nothing plays. An event may itself call play or disable the
 * animator, so the code compares clip_ with the clip it started on after firing events.
 */
#include "platform/render/animator.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

namespace eng {

ENG_KIND(Animator) {
  k.field("controller", &Animator::controller);
  k.field("speed", &Animator::speed);
  k.op("Play", &Animator::play);
}

void Animator::Awake() {
  if (controller.empty()) return;
  Result<AnimatorController> loaded = loadAnimatorController(Engine::current().config().assetsDir, controller);
  loaded_ = loaded.ok();
  if (!loaded) {
    Engine::current().log().write("Animator: " + loaded.message());
    return;
  }
  states_ = std::move(loaded).value();
}

// After a failed load states_ is still empty, so its defaultState is empty too and nothing starts.
void Animator::OnEnable() {
  if (!states_.defaultState.empty()) play(states_.defaultState);
}

void Animator::OnDisable() {
  clip_ = nullptr;
  current_.clear();
}

void Animator::play(std::string state) {
  auto found = states_.states.find(state);
  if (found == states_.states.end()) {
    Engine::current().log().write("Animator on \"" + gameObject().name + "\": no state \"" + state + "\"");
    return;
  }
  auto clip = states_.clips.find(found->second.clip);
  current_ = state;
  clip_ = &clip->second;
  stateSpeed_ = found->second.speed;
  time_ = 0;
  // Makes the next Update count events at time 0, which a clip that does not loop would otherwise
  // leave out.
  firstStep_ = true;
  // Shows the first pose at once instead of waiting for the next Update.
  apply(*clip_, 0);
}

void Animator::Update() {
  if (!clip_) return;
  const AnimationClip& clip = *clip_;
  float before = time_;
  float after = time_ + Engine::current().time().deltaTime * speed * stateSpeed_;
  bool includeFrom = firstStep_;
  firstStep_ = false;
  if (clip.loop && clip.length > 0) {
    // Every wrap passed this frame fires the events of the cycle's rest, then the new cycle's.
    while (after >= clip.length) {
      fireEvents(clip, before, clip.length, includeFrom);
      if (clip_ != &clip) return;  // an event played another state
      after -= clip.length;
      before = 0;
      includeFrom = true;
    }
    fireEvents(clip, before, after, includeFrom);
  } else {
    after = std::min(after, clip.length);
    if (after > before || includeFrom) fireEvents(clip, before, after, includeFrom);
  }
  // When an event has switched clips or disabled the animator, writing the old time and pose here
  // would overwrite what that call set.
  if (clip_ != &clip) return;
  time_ = after;
  apply(clip, time_);
}

void Animator::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  for (const ClipEvent& e : clip.events) {
    // Frames cover [from, to) of a looping clip, so an event on a frame's edge fires once;
    // a clip that holds its end covers (from, to], its first frame [0, to].
    bool inside =
        clip.loop ? e.time >= from && e.time < to : (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
    if (!inside) continue;
    fire(e);
    if (clip_ != &clip || !isActiveAndEnabled()) return;
  }
}

void Animator::fire(const ClipEvent& event) {
  Engine& engine = Engine::current();
  bool called = false;
  // Every component of the object with that operation hears the event, as a message would.
  std::vector<std::shared_ptr<Component>> components = gameObject().components();
  for (const auto& c : components) {
    if (c->isDestroyed() || !c->kind().operation(event.operation)) continue;
    engine.callOperation(*c, event.operation, event.argument);
    called = true;
  }
  if (!called)
    engine.log().write("Animator on \"" + gameObject().name + "\": no component has the operation \"" +
                       event.operation + "\"");
}

void Animator::apply(const AnimationClip& clip, float time) {
  for (const ClipCurve& c : clip.curves) {
    GameObject* target = c.path.empty() ? &gameObject() : transform().find(c.path);
    if (!target) continue;
    float v = c.curve.evaluate(time);
    Transform& t = target->transform();
    // Read afresh for each curve, so a position.y curve keeps the x that a position.x curve has
    // just written.
    Vec3 p = t.localPosition(), s = t.localScale();
    switch (c.property) {
      case AnimatedProperty::PositionX:
        t.setLocalPosition({v, p.y, p.z});
        break;
      case AnimatedProperty::PositionY:
        t.setLocalPosition({p.x, v, p.z});
        break;
      case AnimatedProperty::PositionZ:
        t.setLocalPosition({p.x, p.y, v});
        break;
      case AnimatedProperty::Rotation:
        t.setLocalRotation(v);
        break;
      case AnimatedProperty::ScaleX:
        t.setLocalScale({v, s.y, s.z});
        break;
      case AnimatedProperty::ScaleY:
        t.setLocalScale({s.x, v, s.z});
        break;
      case AnimatedProperty::Active:
        // Calls setActive on a change of state, not on each frame the curve stays on one side of
        // 0.5.
        if (target->activeSelf() != (v >= 0.5f)) target->setActive(v >= 0.5f);
        break;
      default:
        if (auto* sprite = target->getComponent<SpriteRenderer>()) {
          if (c.property == AnimatedProperty::MaterialFloat) sprite->material().setFloat(c.materialProperty, v);
          Color& col = sprite->color;
          if (c.property == AnimatedProperty::ColorR) col.r = v;
          if (c.property == AnimatedProperty::ColorG) col.g = v;
          if (c.property == AnimatedProperty::ColorB) col.b = v;
          if (c.property == AnimatedProperty::Opacity) col.a = v;
        }
        break;
    }
  }
}

}  // namespace eng
