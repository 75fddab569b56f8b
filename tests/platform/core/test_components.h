#pragma once
// Small components for the engine's own tests; they write what happens into a journal.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "support/quiet_config.h"

namespace core_test {

inline std::vector<std::string> journal;

class Probe : public eng::Component {
 public:
  std::string label = "p";
  int ticks = 0;
  float speed = 0;
  int count = 0;
  eng::Color tint;
  eng::Ref<eng::GameObject> partner;
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
  void Tick() {
    ++ticks;
    journal.push_back(label + ".Tick");
  }
  void SetSpeed(float s) { speed = s; }
};

// Starts after every Probe of its scene.
class LateProbe : public eng::Component {
 public:
  std::string label = "late";
  void Start() override { journal.push_back(label + ".Start"); }
};

// Removes its own object when another one is already registered.
class Singleton : public eng::Component {
 public:
  static inline eng::Ref<Singleton> instance;
  void Awake() override {
    if (instance) {
      eng::Engine::current().destroy(&gameObject());
      return;
    }
    instance = this;
    eng::Engine::current().dontDestroyOnLoad(&gameObject());
  }
  void Start() override { journal.push_back("Singleton.Start"); }
};

using testing_support::quietConfig;

}  // namespace core_test
