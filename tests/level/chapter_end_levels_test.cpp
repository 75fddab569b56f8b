// The last level of each of the first three chapters closes its win screen's next-level
// button until the leaf total reaches the next chapter's target.
#include <gtest/gtest.h>

#include <string>

#include "level/player_collider.h"
#include "level/player_controller.h"
#include "level_test_support.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/check_chapter_unlock.h"
#include "progress/save_load_manager.h"

namespace {

using level_test::GameRun;

// Leaves on the levels before `level`, three each and the rest on the last one.
void giveLeavesBefore(int level, int total) {
  auto& stars = brindle::SaveLoadManager::saveLoadManager->starsLevel;
  for (int i = 0; i < level - 1; ++i) {
    stars[static_cast<std::size_t>(i)] = std::min(total, 3);
    total -= stars[static_cast<std::size_t>(i)];
  }
  ASSERT_EQ(total, 0) << "more leaves than the levels before can hold";
}

// A one-shot win: the creature set at rest in the finish area.
void winWithOneShot(GameRun& run) {
  auto* body = run.engine().findObjectOfType<brindle::PlayerCollider>();
  body->playerController->shoots = 1;
  body->playerRigb->gravityScale = 0;
  body->playerRigb->setVelocity({0, 0});
  const auto finish = run.engine().findWithTag("Finish")->transform().position();
  body->gameObject().transform().setPosition({finish.x, finish.y});
  run.driver().step(2);
}

TEST(ChapterEndLevels, TheWinScreenIsGatedBelowTheNextChaptersTarget) {
  struct Case {
    const char* scene;
    int level, target;
  };
  for (Case c : {Case{"Level_15", 15, 25}, Case{"Level_30", 30, 70}, Case{"Level_44", 44, 115}}) {
    // The win adds three leaves to those of the levels before.
    for (int before : {c.target - 4, c.target - 3, c.target}) {
      SCOPED_TRACE(std::string(c.scene) + " with " + std::to_string(before) + " leaves before");
      GameRun run;
      run.load(c.scene);
      giveLeavesBefore(c.level, before);
      auto* gate = run.engine().findObjectOfType<brindle::CheckChapterUnlock>();
      ASSERT_NE(gate, nullptr);
      eng::GameObject* next = gate->NextLevelButton.get();
      ASSERT_NE(next, nullptr);
      // The gate stands for the win screen's own next-level button.
      EXPECT_NE(next->getComponent<eng::Button>(), nullptr);
      eng::GameObject* winScreen = gate->gameObject().transform().parent();
      ASSERT_NE(winScreen, nullptr);
      EXPECT_EQ(winScreen->name, "WinScreen");
      EXPECT_EQ(next->transform().parent(), winScreen);
      // In the button's place, so the closed look-alike shows where the button was.
      EXPECT_EQ(gate->gameObject().transform().localPosition().x, next->transform().localPosition().x);
      EXPECT_EQ(gate->gameObject().transform().localPosition().y, next->transform().localPosition().y);

      winWithOneShot(run);
      const int total = before + 3;
      ASSERT_EQ(brindle::SaveLoadManager::saveLoadManager->starsLevel[static_cast<std::size_t>(c.level - 1)], 3);
      ASSERT_TRUE(run.engine().findWithTag("WinScreenStars")->getComponent<eng::Canvas>()->enabled());
      const bool gated = total < c.target;
      EXPECT_EQ(next->activeSelf(), !gated);
      EXPECT_EQ(gate->dummyButton->activeSelf(), gated);
      EXPECT_EQ(gate->scoreText->activeSelf(), gated);
      auto* text = gate->scoreText->getComponentInChildren<eng::Text>(true);
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->text, gated ? std::to_string(total) + " / " + std::to_string(c.target) + " " : "");
    }
  }
}

}  // namespace
