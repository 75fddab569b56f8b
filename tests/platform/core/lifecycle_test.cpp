/*
 * Runs small scenes through a headless driver and checks when component hooks run and when
 * creating, destroying, loading and quitting take effect. Components write a line to the shared
 * journal from their hooks, and the tests compare it with the expected order. Much of the engine's
 * work waits for the frame, so the checks before and after driver.step() tell immediate effects
 * from deferred ones.
 */
#include <gtest/gtest.h>

#include "platform/core/headless_driver.h"
#include "support/succeeded.h"
#include "test_components.h"

using core_test::journal;
using core_test::Probe;
using Lines = std::vector<std::string>;

namespace {

// Gives each test its own engine. The driver is declared before the reference taken from it,
// because members are initialized in that order. The journal and the singleton reference are
// global and outlive a test, so SetUp clears what an earlier one left; it runs after the driver
// has been built.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    core_test::Singleton::instance.reset();
  }
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
};

TEST_F(Lifecycle, ActivationRunsAwakeAndEnableInsideTheCallAndStartBeforeTheNextUpdate) {
  auto* o = engine.createObject("a");
  o->setActive(false);
  auto* p = o->addComponent<Probe>();
  // A component added to an inactive object gets no hook yet; Awake waits for the activation
  // below.
  EXPECT_TRUE(journal.empty());
  o->setActive(true);
  // No Start here: activation alone does not run it, the next step does.
  EXPECT_EQ(journal, (Lines{"p.Awake", "p.OnEnable"}));
  driver.step();
  EXPECT_TRUE(p->hasStarted());
  o->setActive(false);
  EXPECT_EQ(journal.back(), "p.OnDisable");
}

TEST_F(Lifecycle, EveryAwakeOfALoadedSceneRunsBeforeAnyStartAndStartsFollowKindOrderThenSceneOrder) {
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("Ordered")));
  driver.step();
  // Awake and OnEnable run as a pair for one component before the next one's turn, so a.OnEnable
  // comes ahead of b.Awake. The starts wait until the last pair is done.
  EXPECT_EQ(journal, (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Start",
                            "b.Start", "c.Start", "late.Start"}));
}

TEST_F(Lifecycle, ALaterCopyOfAKeptSingletonRemovesItselfAndNeverStarts) {
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("Kept")));
  driver.step();
  auto* first = core_test::Singleton::instance.get();
  ASSERT_NE(first, nullptr);
  // The second load brings another copy while the first is still alive. Start must then be counted
  // once over both loads, which shows the copy went before its own could run.
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("Kept")));
  driver.step();
  EXPECT_EQ(core_test::Singleton::instance.get(), first);
  EXPECT_EQ(engine.findObjectsOfType<core_test::Singleton>().size(), 1u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Singleton.Start"), 1);
}

TEST_F(Lifecycle, DestroyHidesAtOnceAndFreesAtFrameEnd) {
  auto* o = engine.createObject("a");
  o->tag = "Enemy";
  o->addComponent<Probe>();
  driver.step();
  eng::Ref<eng::GameObject> ref(o);
  engine.destroy(o);
  // The reference already reads as empty and the finds skip the object, though it is not freed
  // yet: OnDestroy shows up in the journal only after the step below.
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.findWithTag("Enemy"), nullptr);
  EXPECT_EQ(engine.findObjectOfType<Probe>(), nullptr);
  EXPECT_NE(journal.back(), "p.OnDestroy");
  driver.step();
  EXPECT_EQ(journal.back(), "p.OnDestroy");
  EXPECT_TRUE(engine.rootObjects().empty());
}

TEST_F(Lifecycle, DelayedDestroyWaitsForItsGameTime) {
  auto* o = engine.createObject("a");
  o->addComponent<Probe>();
  driver.step();
  engine.destroy(o, 1.0f);
  // At 0.9 of the 1.0 second delay the object must still be there, and at 1.1 it must be gone. The
  // margin on both sides keeps the test from hanging on which exact frame reaches the limit.
  driver.stepSeconds(0.9);
  EXPECT_NE(engine.find("a"), nullptr);
  driver.stepSeconds(0.2);
  EXPECT_EQ(engine.find("a"), nullptr);
}

TEST_F(Lifecycle, FindsSkipInactiveObjectsButSeeDisabledComponents) {
  auto* shown = engine.createObject("shown");
  shown->tag = "Star1";
  auto* hiddenParent = engine.createObject("parent");
  auto* hidden = engine.createObject("hidden", hiddenParent);
  hidden->tag = "Star1";
  auto* p = hidden->addComponent<Probe>();
  // Hides the child through its parent alone; the child's own active flag is not touched.
  hiddenParent->setActive(false);
  EXPECT_EQ(engine.findGameObjectsWithTag("Star1"), (std::vector<eng::GameObject*>{shown}));
  EXPECT_EQ(engine.findObjectOfType<Probe>(), nullptr);
  hiddenParent->setActive(true);
  p->setEnabled(false);
  EXPECT_EQ(engine.findObjectOfType<Probe>(), p);
  EXPECT_EQ(hiddenParent->getComponentInChildren<Probe>(), p);
}

TEST_F(Lifecycle, InstantiatedCopiesPointIntoThemselvesAndKeepOutsideReferences) {
  auto* outside = engine.createObject("outside");
  auto* tmpl = engine.createObject("tmpl");
  auto* child = engine.createObject("child", tmpl);
  auto* p = tmpl->addComponent<Probe>();
  // One reference points inside the copied tree and one outside it. The first must come to mean
  // the copy's own child, while the second must stay as it is.
  p->partner = child;
  auto* q = child->addComponent<Probe>();
  q->partner = outside;
  auto* copy = engine.instantiate(*tmpl, {3, 4, 0}, 90);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (eng::Vec3{3, 4, 0}));
  auto* copiedChild = copy->transform().find("child");
  ASSERT_NE(copiedChild, nullptr);
  EXPECT_EQ(copy->getComponent<Probe>()->partner.get(), copiedChild);
  EXPECT_EQ(copiedChild->getComponent<Probe>()->partner.get(), outside);
}

TEST_F(Lifecycle, SceneLoadsTakeEffectAtFrameEndAndBackgroundLoadsAFrameLater) {
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("Ordered")));
  engine.loadScene("Kept");
  // The request only takes effect in the next step; until then the old scene stays active.
  EXPECT_EQ(engine.activeSceneName(), "Ordered");
  driver.step();
  EXPECT_EQ(engine.activeSceneName(), "Kept");
  auto op = engine.loadSceneAsync("Ordered");
  EXPECT_FALSE(op->isDone);
  driver.step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.activeSceneName(), "Ordered");
  EXPECT_EQ(engine.activeSceneIndex(), 0);
}

TEST_F(Lifecycle, ABackgroundLoadThatCannotHappenSaysSoThroughItsOperation) {
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("Ordered")));
  struct Case {
    const char* scene;
    const char* mentions;
  };
  for (const Case c :
       {Case{"NoSuchScene", "'NoSuchScene' is not in the build list"}, Case{"Broken_WrongType", "field \"speed\""}}) {
    SCOPED_TRACE(c.scene);
    // Emptied for each case, so that the log must hold exactly the one error the operation
    // reports.
    engine.log().clear();
    auto op = engine.loadSceneAsync(c.scene);
    driver.step(3);
    // A failed load also counts as done, so isDone alone does not mean success: progress stays 0
    // and error holds the reason, while the old scene remains active.
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 0);
    EXPECT_NE(op->error.find(c.mentions), std::string::npos) << op->error;
    EXPECT_EQ(engine.log().lines(), std::vector<std::string>{op->error});
    EXPECT_EQ(engine.activeSceneName(), "Ordered");
  }
  // A failed request does not cancel one made before it.
  auto good = engine.loadSceneAsync("Kept");
  // Made while the good request is still pending; both are settled by the two frames that follow.
  auto bad = engine.loadSceneAsync("NoSuchScene");
  driver.step(2);
  EXPECT_EQ(good->error, "");
  EXPECT_EQ(good->progress, 1);
  EXPECT_EQ(engine.activeSceneName(), "Kept");
}

TEST_F(Lifecycle, KeptObjectsSurviveSceneLoadsAndAreFoundAfterSceneObjects) {
  auto* kept = engine.createObject("kept");
  kept->addComponent<Probe>()->label = "kept";
  engine.dontDestroyOnLoad(kept);
  ASSERT_TRUE(testing_support::succeeded(driver.loadScene("Ordered")));
  auto all = engine.findObjectsOfType<Probe>();
  // Three probes from the scene, a, b and c, plus the kept one, which comes last although it was
  // created first.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all.front()->label, "a");
  EXPECT_EQ(all.back()->label, "kept");
}

TEST_F(Lifecycle, QuitRunsEveryQuitHookThenDestroysTheScene) {
  // Journals both hooks, so that the order of the two lines shows the quit hook running while the
  // component still exists.
  struct Quitter : eng::Component {
    void OnApplicationQuit() override { journal.push_back("quit"); }
    void OnDestroy() override { journal.push_back("destroy"); }
  };
  engine.createObject("q")->addComponent<Quitter>();
  driver.step();
  engine.requestQuit();
  driver.step();
  EXPECT_EQ(journal, (Lines{"quit", "destroy"}));
  EXPECT_TRUE(engine.hasQuit());
}

}  // namespace
