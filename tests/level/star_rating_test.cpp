// The leaf rule, the in-level star display and the broken-star pieces.
#include <gtest/gtest.h>

#include "level/destroy_stars.h"
#include "level/game_manager.h"
#include "level/level_information.h"
#include "level/star_calculation.h"
#include "level/stars_broken.h"
#include "level_test_support.h"

namespace {

using brindle::StarCalculation;
using brindle::StarsBroken;

// Builds a level by hand from the few components the leaf rule and the star display use, with no
// scene file, so each test can set the extra shots freely.
class StarRating : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().createObject("Managers")->addComponent<brindle::GameManager>();
    level = run.engine().createObject("Level")->addComponent<brindle::LevelInformation>();
    rating = run.engine().createObject("Rating")->addComponent<StarCalculation>();
    eng::GameObject* display = run.engine().createObject("Stars");
    stars = display->addComponent<StarsBroken>();
    for (std::size_t i = 0; i < 3; ++i) {
      intact[i] = run.engine().createObject("Star", display);
      broken[i] = run.engine().createObject("Broken", display);
      // Each star is a pair of objects of which one shows at a time; the broken half starts
      // hidden.
      broken[i]->setActive(false);
      stars->starsImage[i] = intact[i];
      stars->brokenStars[i] = broken[i];
    }
    run.driver().step();
  }
  level_test::GameRun run;
  brindle::LevelInformation* level = nullptr;
  StarCalculation* rating = nullptr;
  StarsBroken* stars = nullptr;
  std::array<eng::GameObject*, 3> intact{}, broken{};
};

TEST_F(StarRating, TheLeafRuleCountsShotsOverTheExtraShots) {
  struct Case {
    int bonusShoots, shoots, leaves;
  };
  // With b extra shots, up to b + 1 shots keep three leaves, and every two shots beyond that cost
  // one more. For b = 2 that is three leaves up to 3 shots, two at 4 and 5, one at 6 and 7, none
  // from 8.
  const Case cases[] = {{2, 1, 3}, {2, 3, 3},  {2, 4, 2}, {2, 5, 2}, {2, 6, 1}, {2, 7, 1},
                        {2, 8, 0}, {2, 20, 0}, {0, 1, 3}, {0, 2, 2}, {0, 0, 3}};
  for (Case c : cases) {
    level->bonusShoots = c.bonusShoots;
    EXPECT_EQ(rating->calculateStars(c.shoots), c.leaves) << c.bonusShoots << " extra, " << c.shoots << " shots";
    // The level index is -1 because the objects were created without loading a scene from the
    // build list.
    EXPECT_TRUE(
        run.engine().log().contains("StarCalculation: LevelIndex: -1 / BonusShoots: " + std::to_string(c.bonusShoots)));
  }
  EXPECT_EQ(StarCalculation::animationStateFor(3), "3_Leave");
  EXPECT_EQ(StarCalculation::animationStateFor(1), "1_Leave");
  EXPECT_EQ(StarCalculation::animationStateFor(0), "");
  EXPECT_EQ(StarCalculation::animationStateFor(4), "");
}

TEST_F(StarRating, TheStarDisplayAgreesWithTheLeafRuleAfterEveryShot) {
  for (int bonus : {0, 2}) {
    level->bonusShoots = bonus;
    // The display keeps its state between calls and the first round ends with every star broken,
    // so counter and images are put back by hand.
    stars->counter = 3;
    for (std::size_t i = 0; i < 3; ++i) {
      intact[i]->setActive(true);
      broken[i]->setActive(false);
    }
    for (int shoots = 1; shoots <= 10; ++shoots) {
      // Called for every shot in turn, because a call breaks at most one star. With two extra
      // shots, star 2 breaks at shot 4, star 1 at 6 and star 0 at 8.
      stars->CheckStars(shoots);
      const int leaves = StarCalculation::leavesFor(shoots, bonus);
      ASSERT_EQ(stars->counter, leaves) << bonus << " extra, " << shoots << " shots";
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(intact[static_cast<std::size_t>(i)]->activeSelf(), i < leaves) << shoots << " shots, star " << i;
        EXPECT_EQ(broken[static_cast<std::size_t>(i)]->activeSelf(), i >= leaves) << shoots << " shots, star " << i;
      }
    }
  }
}

TEST_F(StarRating, StarsBreakOneACallFromTheLastAndNeverBelowNone) {
  stars->CheckStars(9);  // far over: still only one star a call
  EXPECT_EQ(stars->counter, 2);
  EXPECT_FALSE(intact[2]->activeSelf());
  EXPECT_TRUE(intact[1]->activeSelf());
  // Two stars are left, so the last three of these five calls find none and must leave the counter
  // at 0.
  for (int i = 0; i < 5; ++i) stars->DropStar();
  EXPECT_EQ(stars->counter, 0);
}

TEST_F(StarRating, ABrokenPieceFliesOffAndIsGoneAfterTwoAndAHalfSeconds) {
  eng::GameObject* piece = run.engine().createObject("Piece");
  // Kept inactive while the body and its gravity are set up, so the piece starts only when
  // complete. Its velocity is read right after activation, before any frame is stepped.
  piece->setActive(false);
  auto* body = piece->addComponent<eng::Rigidbody2D>();
  body->gravityScale = 0;
  piece->addComponent<brindle::DestroyStars>();
  piece->setActive(true);
  const eng::Vec2 v = body->velocity();
  EXPECT_GE(v.x, -2);
  EXPECT_LE(v.x, 2);
  EXPECT_GE(v.y, -2);
  EXPECT_LE(v.y, 2);
  // The reference turns false once the object is destroyed, which the raw pointer could not show.
  // The steps of 2.4 and 0.2 seconds put the checks on either side of 2.5.
  eng::Ref<eng::GameObject> alive = piece;
  run.driver().stepSeconds(2.4);
  EXPECT_TRUE(alive);
  run.driver().stepSeconds(0.2);
  EXPECT_FALSE(alive);
}

}  // namespace
