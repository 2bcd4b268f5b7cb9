/*
 * Drives a Runtime by hand, one frame at a time, and checks which hooks its components receive and
 * in what order. Recording components append strings such as "a:update" to one shared vector, and
 * the tests compare it with a literal list, so a missing, extra or misplaced call fails. The
 * fixture empties that vector, sets the fixed step and offers load(), which builds a scene and
 * makes it current at once. A test then runs frames, switches objects, destroys them or changes
 * scenes before it reads the vector. Other tests cover lookups, run state, logged exceptions and
 * paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Runtime;
using engine::Scene;

// Kept outside the fixture, so it outlives the fixture's runtime: a hook that runs while the
// runtime is torn down still has a vector to write to.
std::vector<std::string> calls;

// Records every hook it receives as "name:hook".
class Recorder : public Component {
 public:
  using Component::Component;
  // Lets a test act from inside an update, for example to destroy another object or to throw. Left
  // empty, the component just records.
  std::function<void(Recorder&)> onUpdate;

 protected:
  void onCreate() override { calls.push_back(name() + ":create"); }
  void onEnable() override { calls.push_back(name() + ":enable"); }
  void onStart() override { calls.push_back(name() + ":start"); }
  void update() override {
    // Recorded before the callback runs, so the entry is there even if the callback throws, and
    // whatever the callback causes is listed after it.
    calls.push_back(name() + ":update");
    // Calling an empty std::function throws std::bad_function_call, hence the check.
    if (onUpdate) onUpdate(*this);
  }
  void fixedUpdate() override { calls.push_back(name() + ":fixed"); }
  void lateUpdate() override { calls.push_back(name() + ":late"); }
  void onDisable() override { calls.push_back(name() + ":disable"); }
  void onDestroy() override { calls.push_back(name() + ":destroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The vector is shared by the tests of one process, so entries left by an earlier test must go
    // first.
    calls.clear();
    // A half is exact in binary, as are the quarters some tests pass to frame(), so the
    // accumulator meets the step without rounding error.
    runtime.setFixedDeltaTime(0.5f);
  }
  // Loads a scene built by the given function and forgets the calls of its creation.
  void load(std::function<void(Scene&)> build, bool keepCalls = false) {
    // Scene 0 is the one load() fills; tests that need a second scene register it as 1.
    // loadSceneNow acts before it returns, while loadScene waits for a frame.
    runtime.registerScene(0, std::move(build));
    runtime.loadSceneNow(0);
    if (!keepCalls) calls.clear();
  }
  Runtime runtime;
};

TEST_F(LifecycleTest, ASceneComesToLifeInOrderAndRunsTheFramePhases) {
  load(
      [](Scene& s) {
        s.createObject("a").addComponent<Recorder>();
        s.createObject("b").addComponent<Recorder>();
      },
      true);
  // Everything is created before anything starts; starts come before the first update.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
  calls.clear();
  // The frame lasts exactly one fixed step, so "fixed" appears once per object. Each phase passes
  // over both objects before the next phase begins.
  runtime.frame(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update",
                                             "a:fixed", "b:fixed", "a:late", "b:late"}));
}

// Hooks overridden in public, inherited from a class that overrides them, or calling the one they
// override: each is called; a component without hooks of its own takes no part.
class PublicHooks : public Component {
 public:
  using Component::Component;
  void update() override { calls.push_back(name() + ":update"); }
  void lateUpdate() override {
    // The base hook must stay callable from an override. It records nothing, so the expected list
    // holds a single "pub:late".
    Component::lateUpdate();
    calls.push_back(name() + ":late");
  }
};
// Declares no hook itself: its calls show that hooks overridden in a base class are found too.
class Heir : public Recorder {
 public:
  using Recorder::Recorder;
};
class Quiet : public Component {
 public:
  using Component::Component;
};

TEST_F(LifecycleTest, EveryFrameHookAComponentHasIsCalledWhereverItIsDeclared) {
  load([](Scene& s) {
    s.createObject("pub").addComponent<PublicHooks>();
    s.createObject("quiet").addComponent<Quiet>();
    s.createObject("heir").addComponent<Heir>();
  });
  runtime.frame(0.5f);
  // PublicHooks overrides neither onStart nor fixedUpdate, so "pub" is missing from those phases,
  // and Quiet is missing from all of them.
  EXPECT_EQ(calls, (std::vector<std::string>{"heir:start", "pub:update", "heir:update",
                                             "heir:fixed", "pub:late", "heir:late"}));
}

TEST_F(LifecycleTest, FixedStepsFollowAnAccumulator) {
  load([](Scene& s) { s.createObject("a").addComponent<Recorder>(); });
  std::vector<int> stepsPerFrame;
  // With a step of 0.5 the accumulator runs 0.25 (no step), 0.5 (one, 0 left), 1.0 (two, 0 left),
  // 0 (none), 0.75 (one, 0.25 left).
  for (float dt : {0.25f, 0.25f, 1.0f, 0.0f, 0.75f}) {
    calls.clear();
    runtime.frame(dt);
    stepsPerFrame.push_back(static_cast<int>(std::count(calls.begin(), calls.end(), "a:fixed")));
  }
  EXPECT_EQ(stepsPerFrame, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(LifecycleTest, SwitchingAnObjectOffDisablesItsChildrenAndCreationWaitsForActivation) {
  GameObject* parent = nullptr;
  load([&](Scene& s) {
    parent = &s.createObject("parent");
    parent->addComponent<Recorder>();
    GameObject& hidden = s.createObject("hidden", &parent->transform());
    // Switched off before the component is added; on an active object the component would be
    // created during loading, and the wait could not be seen.
    hidden.setActive(false);
    hidden.addComponent<Recorder>();
  });
  runtime.frame(0.1f);
  calls.clear();
  parent->setActive(false);
  // The hidden child was never enabled, so it has no disable to receive.
  EXPECT_EQ(calls, (std::vector<std::string>{"parent:disable"}));
  calls.clear();
  parent->setActive(true);
  // Switching the parent on leaves the child off, as its own flag is still false. The path lookup
  // finds it although it is inactive.
  runtime.scene()->find("parent/hidden")->setActive(true);
  // A component of an object that was never active is created only now, then started next frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"parent:enable", "hidden:create", "hidden:enable"}));
  calls.clear();
  runtime.frame(0.1f);
  EXPECT_EQ(calls.front(), "hidden:start");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndWeakHandlesSeeIt) {
  Recorder* victim = nullptr;
  load([&](Scene& s) {
    victim = &s.createObject("victim").addComponent<Recorder>();
    // The killer is created second, so the victim's update has already run when the killer's
    // begins.
    s.createObject("killer").addComponent<Recorder>().onUpdate = [&](Recorder& self) {
      self.scene().destroy(victim->gameObject());
    };
  });
  // After the frame the raw victim pointer dangles, so the test asks this handle instead.
  engine::Weak<Recorder> handle(victim);
  // A tenth of a second is less than the fixed step, so no "fixed" entries are expected.
  runtime.frame(0.1f);
  // The victim updated before the killer ran; after the kill it gets no further phase.
  EXPECT_EQ(calls, (std::vector<std::string>{"victim:start", "killer:start", "victim:update",
                                             "killer:update", "killer:late", "victim:disable",
                                             "victim:destroy"}));
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(runtime.scene()->find("victim"), nullptr);
}

class Marker : public Component {
 public:
  using Component::Component;
};
class SpecialMarker : public Marker {
 public:
  using Marker::Marker;
};

TEST_F(LifecycleTest, LookupsByTypeFollowTheComponentsAddedAndDestroyed) {
  load([](Scene& s) { s.createObject("a").addComponent<Recorder>(); });
  Scene& scene = *runtime.scene();
  GameObject& a = *scene.find("a");
  EXPECT_EQ(a.getComponent<Marker>(), nullptr);
  EXPECT_TRUE(scene.componentsOfType<Marker>().empty());

  // Added first, so it also comes first in the list of markers below, which follows the order of
  // adding.
  auto& special = a.addComponent<SpecialMarker>();
  auto& plain = scene.createObject("b").addComponent<Marker>();
  EXPECT_EQ(a.getComponent<Marker>(), &special) << "a kind of marker is a marker";
  EXPECT_EQ(a.getComponent<SpecialMarker>(), &special);
  EXPECT_EQ(scene.componentsOfType<Marker>(), (std::vector<Marker*>{&special, &plain}));
  EXPECT_EQ(scene.componentsOfType<SpecialMarker>(), (std::vector<SpecialMarker*>{&special}));

  scene.destroy(special);
  EXPECT_EQ(scene.componentsOfType<Marker>(), (std::vector<Marker*>{&plain}))
      << "a destroyed component is not listed, though it stays until the frame ends";
  runtime.frame(0.1f);
  EXPECT_EQ(a.getComponent<Marker>(), nullptr);
  EXPECT_EQ(scene.componentsOfType<Marker>(), (std::vector<Marker*>{&plain}));

  // Joins the end of the list, behind plain, although its object is older than plain's.
  auto& again = a.addComponent<Marker>();
  EXPECT_EQ(a.getComponent<Marker>(), &again);
  EXPECT_EQ(scene.componentsOfType<Marker>(), (std::vector<Marker*>{&plain, &again}));
  // Destroying the object takes its component out of the lookup as well; plain must not be used
  // after the next frame.
  scene.destroy(plain.gameObject());
  runtime.frame(0.1f);
  EXPECT_EQ(scene.componentsOfType<Marker>(), (std::vector<Marker*>{&again}));
}

TEST_F(LifecycleTest, LoadingASceneDestroysEveryComponentOfThePreviousOne) {
  load([](Scene& s) { s.createObject("old").addComponent<Recorder>(); });
  runtime.registerScene(1, [](Scene& s) { s.createObject("new").addComponent<Recorder>(); });
  runtime.frame(0.1f);
  calls.clear();
  // Just a request: the old scene still gets its update and late phases, and the switch comes at
  // the end of that frame. The new component is created and enabled then, but not yet started.
  runtime.loadScene(1);
  runtime.frame(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"old:update", "old:late", "old:disable", "old:destroy",
                                             "new:create", "new:enable"}));
}

TEST_F(LifecycleTest, UnloadingTheSceneAtTheEndDestroysItsComponentsAndDropsAPendingLoad) {
  load([](Scene& s) { s.createObject("last").addComponent<Recorder>(); });
  runtime.registerScene(1, [](Scene& s) { s.createObject("next").addComponent<Recorder>(); });
  runtime.loadScene(1);
  // Takes effect at once, without a frame, and cancels the load requested on the line before.
  runtime.unloadScene();
  EXPECT_EQ(calls, (std::vector<std::string>{"last:disable", "last:destroy"}));
  EXPECT_EQ(runtime.scene(), nullptr);
  runtime.frame(0.1f);
  EXPECT_EQ(calls.size(), 2u) << "nothing runs, nothing loads";
}

// Keeps a count in the run's state as it ends, as the editor keeps its work.
class KeepsAtTheEnd : public Component {
 public:
  using Component::Component;
  // The run state keeps one of these per type; get() hands out a fresh one, with zero ends, where
  // none was kept yet.
  struct Kept {
    int ends = 0;
  };

 protected:
  void onDestroy() override { ++engine::RunState::Current().get<Kept>().ends; }
};

TEST_F(LifecycleTest, TheRunStateLastsAcrossScenesUntilAFreshRunAndEachRuntimeHasItsOwn) {
  using Kept = KeepsAtTheEnd::Kept;
  load([](Scene& s) { s.createObject("a").addComponent<KeepsAtTheEnd>(); });
  // Loading the same scene again ends its first copy, which counts one end.
  runtime.loadSceneNow(0);
  EXPECT_EQ(runtime.runState().get<Kept>().ends, 1);
  {
    // A newer runtime runs on a fresh state; the older one's scene still ends into its own.
    Runtime newer;
    EXPECT_EQ(engine::RunState::Current().get<Kept>().ends, 0);
  }
  runtime.startAFreshRun();  // the scene ends first, then everything is forgotten
  EXPECT_EQ(runtime.scene(), nullptr);
  EXPECT_EQ(engine::RunState::Current().get<Kept>().ends, 0);

  // Held by pointer so that it can be destroyed while the newer runtime lives, the reverse of the
  // order that scopes would give.
  auto older = std::make_unique<Runtime>();
  older->registerScene(0, [](Scene& s) { s.createObject("b").addComponent<KeepsAtTheEnd>(); });
  older->loadSceneNow(0);
  Runtime newest;
  // The scene of the older runtime ends here, while the newest is current. Were its end counted in
  // the current state, the check below would find 1.
  older.reset();
  EXPECT_EQ(newest.runState().get<Kept>().ends, 0);
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndStopsOnlyThatCall) {
  load([](Scene& s) {
    s.createObject("thrower").addComponent<Recorder>().onUpdate = [](Recorder&) {
      throw std::runtime_error("boom");
    };
    s.createObject("other").addComponent<Recorder>();
  });
  // Capturing starts after the load, so the single line expected below comes from the frame
  // itself.
  engine::log::Capture log;
  log.silence(true);
  runtime.frame(0.1f);
  // The thrower was created first, so "other" is updated after the exception, which shows that the
  // phase went on.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "other:update"), calls.end());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, FindTakesNamesAndPaths) {
  load([](Scene& s) {
    GameObject& root = s.createObject("root");
    GameObject& child = s.createObject("child", &root.transform());
    s.createObject("leaf", &child.transform());
    // Created after the nested leaf of the same name, so the bare lookup below cannot pass merely
    // by returning the oldest match.
    s.createObject("leaf");
  });
  Scene& s = *runtime.scene();
  EXPECT_EQ(s.find("root/child/leaf")->transform().parent()->gameObject().name(), "child");
  EXPECT_EQ(s.find("leaf")->transform().parent(), nullptr);  // a root object wins a bare name
  EXPECT_EQ(s.find("root/nothing"), nullptr);
  // No root object is called "child", so the bare name falls through to the nested one.
  EXPECT_EQ(s.find("child")->name(), "child");
}

}  // namespace
