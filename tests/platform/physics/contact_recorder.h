/*
 * Turns the enter and exit callbacks of collisions and triggers into lines of text in order of
 * arrival, so a test can compare a whole history with a list of strings.
 */
#pragma once
// A component that writes down every contact report its object receives.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"

namespace physics_test {

struct ContactRecorder : eng::Component {
  // Names are copied into the lines at once, so a line outlives the object it names.
  std::vector<std::string> events;
  // Holds enter reports only, for tests that need normals or velocities.
  std::vector<eng::Collision2D> collisions;

  void OnCollisionEnter2D(const eng::Collision2D& c) override {
    events.push_back("enter " + c.gameObject->name);
    collisions.push_back(c);
  }
  void OnCollisionExit2D(const eng::Collision2D& c) override { events.push_back("exit " + c.gameObject->name); }
  void OnTriggerEnter2D(eng::Collider2D& other) override {
    events.push_back("trigger enter " + other.gameObject().name);
  }
  void OnTriggerExit2D(eng::Collider2D& other) override { events.push_back("trigger exit " + other.gameObject().name); }
};

}  // namespace physics_test
