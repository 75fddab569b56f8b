/*
 * Steps a headless engine frame by frame and checks when deferred work comes due: calls made by
 * name, coroutine waits, fixed steps and delayed destroys. A test adds a component, schedules
 * something on it, steps on, and compares counts, times or frame numbers. Game time moves by the
 * frames a test runs, so the expected frame can be worked out on paper. Components record what ran
 * in their own fields or in the shared journal, and the tests read those afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/headless_driver.h"
#include "test_components.h"

using core_test::journal;
using core_test::Probe;

namespace {

// The engine reference is bound from the driver, so the driver has to be declared first: members
// are initialised in declaration order. GoogleTest builds a new fixture for each test, but the
// journal is shared by them, hence the clear in SetUp.
class TimedCalls : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  // Runs one frame before returning, so the clock has already moved. A test that measures a delay
  // must read its start time after this call.
  Probe* makeProbe() {
    auto* p = engine.createObject("probe")->addComponent<Probe>();
    driver.step();
    return p;
  }
  eng::HeadlessDriver driver{core_test::quietConfig()};
  eng::Engine& engine = driver.engine();
};

TEST_F(TimedCalls, AOnceCallRunsInTheFirstFrameAtOrPastItsTime) {
  Probe* p = makeProbe();
  double start = engine.time().time;
  p->invoke("Tick", 0.5f);
  int frames = 0;
  // The limit of 100 frames turns a call that never runs into a failed count instead of an endless
  // loop.
  while (p->ticks == 0 && frames < 100) {
    driver.step();
    ++frames;
  }
  // 0.5 s is exactly 30 frames of 1/60 s: the call runs in the 30th, not one later.
  EXPECT_EQ(frames, 30);
  // These two bounds pin the frame from both sides: 30 frames reach 0.5 s, while 29 frames give
  // 0.483 s and fall short. The 1e-9 absorbs the rounding of summed frame times.
  EXPECT_GE(engine.time().time - start, 0.5 - 1e-9);
  EXPECT_LT(engine.time().time - start - driver.kFrameTime, 0.5 - 1e-9);
  driver.stepSeconds(2);
  EXPECT_EQ(p->ticks, 1);
}

TEST_F(TimedCalls, ARepeatingCallDoesNotDriftOverAThousandFrames) {
  Probe* p = makeProbe();
  // 0.1 s is not a whole number of 1/60 s frames, so per-call rescheduling would drift.
  p->invokeRepeating("Tick", 0.1f, 0.1f);
  driver.step(1000);
  // 1000 frames are 16.67 s, which hold 166 whole periods of 0.1 s. The first call comes after one
  // period, so there is no extra call at the start.
  EXPECT_EQ(p->ticks, static_cast<int>(std::floor((1000 * driver.kFrameTime + 1e-9) / 0.1)));
}

TEST_F(TimedCalls, CallsRunWhileDisabledAndEndWithTheirObject) {
  Probe* p = makeProbe();
  p->invokeRepeating("Tick", 0, 0.25f);
  p->setEnabled(false);
  driver.stepSeconds(1);
  int whileDisabled = p->ticks;
  // With no delay, calls are due at 0, 0.25, 0.5 and 0.75 s. One at 1 s may or may not fall
  // inside, hence a lower bound.
  EXPECT_GE(whileDisabled, 4);
  eng::GameObject& o = p->gameObject();
  engine.destroy(&o);
  driver.stepSeconds(1);
  // Counted in the journal, which outlives the component; p must not be read once its object is
  // destroyed.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Tick"), whileDisabled);
}

TEST_F(TimedCalls, CancelAndUnknownNames) {
  Probe* p = makeProbe();
  p->invoke("Tick", 0.1f);
  EXPECT_TRUE(p->isInvoking("Tick"));
  p->cancelInvoke("Tick");
  EXPECT_FALSE(p->isInvoking("Tick"));
  p->invoke("NoSuchOperation", 0.1f);
  // The unknown name is reported by invoke itself, before any frame has run.
  EXPECT_TRUE(engine.log().contains("Invoke: Probe has no operation \"NoSuchOperation\""));
  driver.stepSeconds(1);
  EXPECT_EQ(p->ticks, 0);
}

TEST_F(TimedCalls, AShortenedPeriodAndAFullFrameAreLoggedNotSilentlyCapped) {
  Probe* p = makeProbe();
  p->invokeRepeating("Tick", 1, 0);
  EXPECT_TRUE(engine.log().contains("Invoke: the period 0.000000 s of Probe.Tick is raised to 0.000100 s"));
  p->cancelInvoke("Tick");
  // One call more than a frame may run, all due at once: 10000 run in the first step and the one
  // left over in the second. The repeating call is cancelled above so that it adds no ticks.
  for (int i = 0; i < 10001; ++i) p->invoke("Tick", 0);
  driver.step();
  EXPECT_EQ(p->ticks, 10000);
  EXPECT_TRUE(
      engine.log().contains("Invoke: more than 10000 timed calls due in one frame; the rest run in the next frame"));
  driver.step();
  EXPECT_EQ(p->ticks, 10001);
}

struct SelfCancel : eng::Component {
  int ticks = 0;
  void Tick() {
    // Cancels while the engine is still inside this very call, so the third tick must be the last.
    // Uncancelled, a period of 0.1 s would give about ten ticks in the second that the test runs.
    if (++ticks == 3) cancelInvoke("Tick");
  }
};

// Binds the string to the member function. Calls are scheduled and cancelled by this string, so it
// must match the one the tests pass.
ENG_KIND(SelfCancel) { k.op("Tick", &SelfCancel::Tick); }

TEST_F(TimedCalls, ARepeatingCallCancelledFromItsOwnOperationStops) {
  auto* c = engine.createObject("c")->addComponent<SelfCancel>();
  c->invokeRepeating("Tick", 0.1f, 0.1f);
  EXPECT_TRUE(c->isInvoking("Tick"));
  driver.stepSeconds(1);
  EXPECT_EQ(c->ticks, 3);
  EXPECT_FALSE(c->isInvoking("Tick"));
}

TEST_F(TimedCalls, OperationsTakeTheirArgumentByName) {
  Probe* p = makeProbe();
  EXPECT_TRUE(engine.callOperation(*p, "SetSpeed", 2.5f));
  EXPECT_EQ(p->speed, 2.5f);
  EXPECT_TRUE(engine.callOperation(*p, "SetSpeed", 3));  // an int widens to float
  EXPECT_EQ(p->speed, 3.0f);
  EXPECT_FALSE(engine.callOperation(*p, "SetSpeed", std::string("x")));
  EXPECT_EQ(p->speed, 3.0f);
}

struct Waiter : eng::Component {
  std::vector<double> wokeAt;
  eng::Routine Run() {
    wokeAt.push_back(eng::Engine::current().time().time);
    co_await eng::WaitSeconds{1.5};
    wokeAt.push_back(eng::Engine::current().time().time);
    co_await eng::WaitFrame{};
    wokeAt.push_back(eng::Engine::current().time().time);
  }
};

TEST_F(TimedCalls, RoutinesRunToTheirFirstWaitThenWaitInGameTime) {
  auto* w = engine.createObject("w")->addComponent<Waiter>();
  driver.step();
  engine.time().timeScale = 0.5f;  // 1.5 s of game time takes 3 s
  double start = engine.time().time;
  w->startCoroutine(w->Run());
  ASSERT_EQ(w->wokeAt.size(), 1u);
  // 2.9 s of frames at half speed are 1.45 s of game time, just short of the wait. The loop below
  // allows 12 more frames, 0.1 s of game time, and stops at the wake so that the next single step
  // tests WaitFrame alone.
  driver.stepSeconds(2.9);
  EXPECT_EQ(w->wokeAt.size(), 1u);
  for (int i = 0; i < 12 && w->wokeAt.size() < 2; ++i) driver.step();
  ASSERT_EQ(w->wokeAt.size(), 2u);
  EXPECT_GE(w->wokeAt[1] - start, 1.5 - 1e-9);
  driver.step();
  ASSERT_EQ(w->wokeAt.size(), 3u);
  EXPECT_GT(w->wokeAt[2], w->wokeAt[1]);
}

TEST_F(TimedCalls, RoutinesStopWhenTheirObjectIsDeactivated) {
  auto* w = engine.createObject("w")->addComponent<Waiter>();
  driver.step();
  w->startCoroutine(w->Run());
  // Deactivation ends the routine for good: activating the object again does not resume it, though
  // 3 s would cover its whole wait.
  w->gameObject().setActive(false);
  w->gameObject().setActive(true);
  driver.stepSeconds(3);
  EXPECT_EQ(w->wokeAt.size(), 1u);
}

TEST_F(TimedCalls, FixedStepsAreTwentyMillisecondsOfScaledTime) {
  struct Counter : eng::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* c = engine.createObject("c")->addComponent<Counter>();
  driver.step();
  c->steps = 0;
  driver.step(60);  // one second
  EXPECT_EQ(c->steps, 50);
}

TEST_F(TimedCalls, TimeScaleSlowsGameTimeButNotRealTimeWhichFollowsAClockWhenGivenOne) {
  engine.time().timeScale = 0.5f;
  engine.runFrame(0.1);
  engine.runFrame(0.1);
  EXPECT_NEAR(engine.time().time, 0.1, 1e-9);
  EXPECT_NEAR(engine.time().unscaledTime, 0.2, 1e-9);
  EXPECT_NEAR(engine.time().realtimeSinceStartup, 0.2, 1e-9);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 0.1f);
  engine.runFrame(0.1, 7.5);  // a window passes its clock: a stall shows in real time only
  EXPECT_EQ(engine.time().realtimeSinceStartup, 7.5);
  EXPECT_NEAR(engine.time().unscaledTime, 0.3, 1e-9);
}

// A timed call, a waiting routine and the fixed steps, all due every 0.5 s: each must
// fire in the frame whose summed 1/60 s frame times reach the due time, never a frame
// late because the sum falls a hair short of it.
struct Metronome : eng::Component {
  std::vector<long> callFrames, routineFrames, fixedFrames;
  int fixedSteps = 0;
  void Tick() { callFrames.push_back(eng::Engine::current().time().frameCount); }
  void FixedUpdate() override {
    // 25 fixed steps of 20 ms make 0.5 s, so steps 25, 50, 75 and so on mark the same due times as
    // the call and the routine.
    if (++fixedSteps % 25 == 0) fixedFrames.push_back(eng::Engine::current().time().frameCount);
  }
  eng::Routine Beat() {
    for (;;) {
      co_await eng::WaitSeconds{0.5};
      routineFrames.push_back(eng::Engine::current().time().frameCount);
    }
  }
};

ENG_KIND(Metronome) { k.op("Tick", &Metronome::Tick); }

TEST_F(TimedCalls, CallsRoutinesAndFixedStepsFollowOneRuleOverAThousandFrames) {
  auto* m = engine.createObject("m")->addComponent<Metronome>();
  m->invokeRepeating("Tick", 0.5f, 0.5f);
  m->startCoroutine(m->Beat());
  driver.step(1000);
  std::vector<long> expected;
  for (long frame = 30; frame <= 1000; frame += 30) expected.push_back(frame);
  EXPECT_EQ(m->callFrames, expected);
  EXPECT_EQ(m->routineFrames, expected);
  EXPECT_EQ(m->fixedFrames, expected);
}

TEST_F(TimedCalls, AHalfSecondCallAndAHalfSecondWaitStartedTogetherEndTogether) {
  // Each start frame gives the summed time a different rounding error, and each gets its own
  // driver so that frame numbers begin afresh.
  for (int startFrame = 1; startFrame <= 40; ++startFrame) {
    SCOPED_TRACE("started in frame " + std::to_string(startFrame));
    eng::HeadlessDriver d{core_test::quietConfig()};
    auto* m = d.engine().createObject("m")->addComponent<Metronome>();
    d.step(startFrame);
    m->invoke("Tick", 0.5f);
    m->startCoroutine(m->Beat());
    // One frame past the due one: a late call would be recorded as startFrame + 31 and fail, while
    // the next beat is still far off.
    d.step(31);
    EXPECT_EQ(m->callFrames, std::vector<long>{startFrame + 30});
    EXPECT_EQ(m->routineFrames, std::vector<long>{startFrame + 30});
  }
}

// Starts, from inside a physics step, a routine that adds up the frame time of each of its
// steps, as a fade over so many seconds does.
struct StepClock : eng::Component {
  float summed = 0;
  int steps = 0;
  bool started = false;
  void FixedUpdate() override {
    if (started) return;
    started = true;
    startCoroutine(Count());
  }
  eng::Routine Count() {
    for (;;) {
      summed += eng::Engine::current().time().deltaTime;
      ++steps;
      co_await eng::WaitFrame{};
    }
  }
};

TEST_F(TimedCalls, ARoutineStartedInsideAPhysicsStepCountsItsFirstStepInFrameTime) {
  auto* c = engine.createObject("c")->addComponent<StepClock>();
  driver.step(3);
  ASSERT_TRUE(c->started);
  EXPECT_FALSE(engine.time().inFixedStep);
  driver.step(57);
  ASSERT_GT(c->steps, 50);
  // If the first pass saw the 20 ms of the fixed step instead of the 16.7 ms frame, the sum would
  // be 3.3 ms too large, far beyond the tolerance.
  EXPECT_NEAR(c->summed, c->steps * driver.kFrameTime, 1e-5);
}

TEST_F(TimedCalls, PendingWorkIsKnownPerObjectUntilItIsDone) {
  Probe* p = makeProbe();
  auto* w = engine.createObject("w")->addComponent<Waiter>();
  eng::GameObject* doomed = engine.createObject("doomed");
  eng::GameObject* idle = engine.createObject("idle");
  driver.step();
  for (eng::GameObject* o : {&p->gameObject(), &w->gameObject(), doomed, idle}) EXPECT_FALSE(engine.hasPendingWork(*o));

  p->invoke("Tick", 0.5f);       // a timed call
  w->startCoroutine(w->Run());   // a step routine that waits 1.5 s, then a frame
  engine.destroy(doomed, 1.0f);  // a delayed destroy
  driver.step();
  EXPECT_TRUE(engine.hasPendingWork(p->gameObject()));
  EXPECT_TRUE(engine.hasPendingWork(w->gameObject()));
  EXPECT_TRUE(engine.hasPendingWork(*doomed));
  EXPECT_FALSE(engine.hasPendingWork(*idle)) << "work belongs to its own object only";

  driver.stepSeconds(0.6);
  EXPECT_FALSE(engine.hasPendingWork(p->gameObject())) << "the call has run";
  EXPECT_TRUE(engine.hasPendingWork(w->gameObject()));
  // Brings the total to about 1.8 s, past the routine's 1.5 s and its extra frame. The delayed
  // destroy fell due at 1 s, so doomed must not be touched from here on.
  driver.stepSeconds(1.2);
  EXPECT_FALSE(engine.hasPendingWork(w->gameObject())) << "the routine has ended";

  p->invokeRepeating("Tick", 0.1f, 0.1f);
  driver.stepSeconds(1);
  EXPECT_TRUE(engine.hasPendingWork(p->gameObject())) << "a repeating call is pending for ever";
  p->cancelInvoke();
  EXPECT_FALSE(engine.hasPendingWork(p->gameObject()));
}

}  // namespace
