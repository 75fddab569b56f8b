// Where and how the creature comes to rest: on its feet, and never pressed against a wall it
// has to get over, where the wall would take the sideways part of every shot.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "level/player_collider.h"
#include "level/player_controller.h"
#include "level/stand_upright.h"
#include "level_test_support.h"

namespace {

using brindle::PlayerCollider;
using brindle::StandUpright;
using Json = nlohmann::json;

// A room of the given objects with the levels' camera and one creature.
class Room {
 public:
  Room(Json objects, eng::Vec2 at, float rotation) {
    objects.push_back(Json::parse(R"({ "name": "Main Camera", "position": [0, 0, -10],
                                       "components": [ { "kind": "Camera", "orthographicSize": 5 } ] })"));
    objects.push_back({{"prefab", "Creature"}, {"name", "Player"}, {"position", {at.x, at.y}}, {"rotation", rotation}});
    const auto file = run_.dataDir() / "Room.json";
    std::ofstream(file) << Json{{"objects", objects}}.dump();
    if (eng::Result<void> loaded = run_.engine().loadSceneFile(file); !loaded)
      throw std::runtime_error(loaded.message());
    run_.driver().step();
    creature_ = run_.engine().findObjectOfType<PlayerCollider>();
  }

  eng::HeadlessDriver& driver() { return run_.driver(); }
  eng::Engine& engine() { return run_.engine(); }
  eng::Rigidbody2D& body() { return *creature_->playerRigb.get(); }
  eng::Bounds2D bounds() { return creature_->playerCollider->bounds(); }
  bool grounded() { return creature_->playerController->isGrounded; }
  float speed() {
    const eng::Vec2 v = body().velocity();
    return std::hypot(v.x, v.y);
  }
  // Steps until the creature stands on ground slower than the given speed; false after 10 s.
  bool stepUntilSlow(float slowerThan) {
    for (int frame = 0; frame < 600; ++frame) {
      if (grounded() && speed() < slowerThan) return true;
      run_.driver().step();
    }
    return false;
  }
  // Steps until the creature has stood still for half a second; false after 10 s.
  bool stepUntilStill() {
    for (int frame = 0, still = 0; frame < 600; ++frame) {
      still = grounded() && speed() < 0.02f ? still + 1 : 0;
      if (still >= 30) return true;
      run_.driver().step();
    }
    return false;
  }

 private:
  level_test::GameRun run_;
  PlayerCollider* creature_ = nullptr;
};

Json flatGround() {
  return Json::array({Json::parse(R"({ "name": "Ground", "tag": "Ground", "position": [0, -4],
                                        "components": [ { "kind": "BoxCollider2D", "size": [18, 1], "friction": 1.0 } ] })")});
}

float offUpright(float degrees) { return std::fabs(degrees - StandUpright::nearestUpright(degrees)); }

TEST(CreatureRest, ItIsOnItsFeetASecondAfterItComesToRest) {
  // On a corner, on its side (a box dropped so stays there without help), a turn and more;
  // upside down it has twice as far to turn and is given two seconds.
  for (const float dropped : {0.f, 45.f, 90.f, -90.f, 400.f, 135.f, 180.f}) {
    Room room(flatGround(), {0, -2}, dropped);
    ASSERT_TRUE(room.stepUntilSlow(0.3f)) << dropped;
    room.driver().stepSeconds(std::fabs(offUpright(dropped)) > 90 ? 2 : 1);
    EXPECT_LT(offUpright(room.body().rotation()), 5.f)
        << "dropped at " << dropped << ", now at " << room.body().rotation();
    EXPECT_TRUE(room.grounded()) << dropped;
    EXPECT_LT(room.speed(), 0.3f) << dropped;
  }
}

TEST(CreatureRest, NearestUprightIsAWholeNumberOfTurns) {
  const std::pair<float, float> cases[] = {{0, 0}, {90, 0}, {179, 0}, {181, 360}, {-170, 0}, {-190, -360}, {725, 720}};
  for (auto [degrees, upright] : cases) EXPECT_EQ(StandUpright::nearestUpright(degrees), upright) << degrees;
}

TEST(CreatureRest, ItTumblesFreelyInFlightEvenWhereItIsSlowAtTheTopOfAThrow) {
  // Thrown straight up and spinning: at the top of the throw it is slower than the getting-up
  // speed, but in the air, so it turns exactly as a creature without the getting-up does.
  float rotation[2] = {};
  for (const bool standsUp : {true, false}) {
    Room room(flatGround(), {0, -3.1f}, 0);
    room.driver().stepSeconds(0.5);
    room.engine().findObjectOfType<StandUpright>()->setEnabled(standsUp);
    room.body().setVelocity({0, 6});
    room.body().setAngularVelocity(200);
    room.driver().stepSeconds(0.9);
    ASSERT_FALSE(room.grounded());
    rotation[standsUp] = room.body().rotation();
  }
  EXPECT_GT(rotation[1], 45.f);
  EXPECT_EQ(rotation[1], rotation[0]);
}

// The walls a creature has to get over, one of each kind in every chapter, taken as they are
// from the levels with their feet and the ground they stand on; `side` is where the creature
// comes from (-1 the left).
struct WallCase {
  const char* level;
  const char* wall;
  int side;
};

Json wallRoom(const WallCase& c) {
  const Json scene =
      Json::parse(level_test::readFile(std::string(BRINDLE_SOURCE_ASSETS) + "/scenes/" + c.level + ".json"));
  Json objects = Json::array();
  for (const Json& o : scene["objects"]) {
    const std::string name = o.value("name", "");
    if (name == "Ground" || name.rfind(c.wall, 0) == 0) objects.push_back(o);
  }
  return objects;
}

TEST(CreatureRest, SlidOrDroppedAgainstAWallItHasToGetOverItRestsHalfAUnitOffIt) {
  const WallCase walls[] = {
      {"Level_2", "Log", -1},              // chapter 1: a wooden log
      {"Level_3", "Ledge", -1},            // chapter 1: a ledge of earth
      {"Level_22", "Pillar", -1},          // chapter 2: a torch's pillar
      {"Level_41", "Pillar", -1},          // chapter 3: a torch's pillar before the tunnel
      {"Level_43", "Pillar", 1},           // chapter 3, right to left
      {"Level_58", "Pillar", -1},          // chapter 4: a torch's pillar by the start
      {"MultiplayerLevel_1", "Step", -1},  // the step of the finish behind the spinning bar
  };
  for (const WallCase& c : walls) {
    const Json objects = wallRoom(c);
    ASSERT_GE(objects.size(), 3u) << c.level << " has no " << c.wall << " with its feet";
    // Where the wall's face is: the first object named after the wall is the wall itself.
    float face = 0;
    {
      Room probe(objects, {0, 4}, 0);
      const eng::GameObject* wall = probe.engine().find(c.wall);
      ASSERT_NE(wall, nullptr) << c.level;
      const eng::Bounds2D b = wall->getComponent<eng::Collider2D>()->bounds();
      face = c.side < 0 ? b.min().x : b.max().x;
    }
    auto gap = [&](Room& room) {
      const eng::Bounds2D b = room.bounds();
      return c.side < 0 ? face - b.max().x : b.min().x - face;
    };
    // Slid along the ground into it, slow and fast.
    for (const float speed : {1.5f, 3.f, 6.f, 10.f}) {
      Room room(objects, {face + static_cast<float>(c.side) * 3.f, -3.1f}, 0);
      room.driver().stepSeconds(0.3);
      room.body().setVelocity({-static_cast<float>(c.side) * speed, 0});
      ASSERT_TRUE(room.stepUntilStill()) << c.level << " slid at " << speed;
      EXPECT_GE(gap(room), 0.5f) << c.level << " " << c.wall << " slid at " << speed;
    }
    // Dropped beside it, onto its foot, on its side.
    for (const float off : {0.1f, 0.4f, 0.8f}) {
      for (const float rotation : {0.f, 90.f}) {
        Room room(objects, {face + static_cast<float>(c.side) * (off + 0.4f), -1.f}, rotation);
        ASSERT_TRUE(room.stepUntilStill()) << c.level << " dropped " << off << " off";
        EXPECT_GE(gap(room), 0.5f) << c.level << " " << c.wall << " dropped " << off << " off at " << rotation;
      }
    }
  }
}

}  // namespace
