// A creature put somewhere without flying there (a portal, the reset after a death, a start
// place) leaves no trail across the jump: the ribbon would be drawn through walls.
#include "level/place_creature.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "objects/object_room.h"
#include "objects/portals/portal.h"
#include "platform/render/trail_renderer.h"

namespace {

using eng::Vec2;

// One room a case.
struct Room : objects_test::ObjectRoom {
  using ObjectRoom::box;
  using ObjectRoom::creature;
  using ObjectRoom::driver;
  using ObjectRoom::rb;
  void TestBody() override {}
};

// The longest step between two neighbouring points of the trail.
float longestStep(const eng::TrailRenderer& trail) {
  float longest = 0;
  const auto& points = trail.points();
  for (std::size_t i = 1; i < points.size(); ++i)
    longest = std::max(longest, (points[i].position - points[i - 1].position).length());
  return longest;
}

TEST(CreatureJumps, NoTrailIsDrawnAcrossAMoveThatIsNotFlight) {
  struct Case {
    std::string name;
    // Builds the room around the creature; returns the jump to make once it flies.
    std::function<std::function<void()>(Room&, eng::GameObject*)> setUp;
  };
  const Case cases[] = {
      {"portal",
       [](Room& room, eng::GameObject* player) -> std::function<void()> {
         auto* a = room.box("PortalA", {0, 0}, {1, 1}, true)->addComponent<brindle::Portal>();
         auto* b = room.box("PortalB", {12, 6}, {1, 1}, true)->addComponent<brindle::Portal>();
         a->destinationPortal = &b->gameObject();
         a->playerController = player->getComponent<brindle::PlayerController>();
         return [] {};
       }},
      {"reset after a death",
       [](Room& room, eng::GameObject*) -> std::function<void()> {
         room.box("Thorns", {0, 0}, {1, 1}, false, "Enemy");
         return [] {};
       }},
      {"start place",
       [](Room&, eng::GameObject* player) -> std::function<void()> {
         return [player] { brindle::PlaceCreature(*player, {-12, 6, 0}); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Room room;
    eng::HeadlessDriver& driver = room.driver;
    eng::GameObject* player = room.creature({-3, 0}, 0);
    auto* trail = player->addComponent<eng::TrailRenderer>();
    trail->time = 5;
    const auto jump = c.setUp(room, player);
    driver.step();
    Room::rb(player).setVelocity({6, 0});
    driver.stepSeconds(0.3);
    ASSERT_GT(trail->positionCount(), 3);
    jump();
    // Whatever the jump, the creature flies on (upwards, clear of the thorns) from where it landed.
    driver.stepSeconds(2);
    Room::rb(player).setVelocity({0, 6});
    driver.stepSeconds(0.5);
    EXPECT_GT(trail->positionCount(), 3);
    EXPECT_LT(longestStep(*trail), 1.0f);
  }
}

}  // namespace
