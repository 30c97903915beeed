/*
 * Pins down the rules of a scene for order and lifetime, from frames and starts to copies, events
 * and routines. Tests hang notes on Probe hooks, step the scene and compare what Noted returns:
 * the notes in the order they were made. Reading them also clears them, so a comparison covers
 * what happened since the last one, and an unexpected extra note fails it too.
 */
#include "engine/log.h"
#include "engine/probe.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

class SceneTest : public BareSceneTest {
 protected:
  /// A probe that notes its own start.
  Probe& Starter(Object& parent, const std::string& name) {
    Probe& probe = AddProbe(parent, name);
    probe.start = Note(name);
    return probe;
  }

  // The routine reads `go` after this call has returned, so the caller's bool must outlive it.
  Routine Pace(const bool* go) {
    // Note only makes a callback; the second pair of brackets runs it.
    Note("began")();
    co_await Until([&] { return *go; });
    Note("let-go")();
    co_await Pause();
    Note("ended")();
  }
  Routine Pause() { co_await Seconds(0.5f); }
  Routine EachFrame(Callback action) {
    // Acts before the first wait, so the action already runs once within StartRoutine.
    for (;; co_await NextFrame()) action();
  }
};

TEST_F(SceneTest, AFrameGoesInOrder) {
  Probe& probe = Starter(scene.root(), "start");
  probe.early = Note("early");
  probe.update = Note("update");
  probe.late = Note("late");
  probe.tween().Sequence().OnComplete([&] {
    Note("tween")();
    // Made during the tweens, this probe must still get its start in the same frame, before the
    // late updates.
    Starter(scene.root(), "second-start");
  });
  probe.StartRoutine(EachFrame(Note("routine")));
  probe.CallLater("call", 0, Note("call"));
  Step();
  // The first "routine" comes from StartRoutine, ahead of the step; the second is its turn within
  // the frame.
  EXPECT_EQ(Noted(), "routine start early update call routine tween second-start late");
}

TEST_F(SceneTest, StartGoesInTreeOrderOnceAndOnlyWhileActive) {
  Object& last = Starter(scene.root(), "last").object();
  Probe& parent = Starter(scene.root(), "parent");
  Object& hidden = Starter(parent.object(), "hidden").object();
  Starter(parent.object(), "child");
  // Made first but placed last, so that the order of creation and that of the tree differ.
  last.SetAsLastSibling();
  parent.start = [&] {
    Note("parent")();
    // The child is hidden before its turn, so its start is put off until it is shown.
    hidden.Hide();
  };
  Step(2);
  EXPECT_EQ(Noted(), "parent child last");

  hidden.Show();
  last.Hide();
  // It has had its start, so being shown again must note nothing.
  last.Show();
  Step();
  EXPECT_EQ(Noted(), "hidden");
}

TEST_F(SceneTest, DestroyingEmptiesReferencesAndEndsAllThatTheObjectOwned) {
  Probe& killer = AddProbe(scene.root());
  Object& parent = scene.root().AddChild("parent");
  const Ref<Probe> probe = &AddProbe(parent);
  Event<> event;
  event.Subscribe(probe, Note("event"));
  probe->update = Note("update");
  probe->disable = Note("disable");
  probe->destroy = Note("destroy");
  probe->CallLater("call", 0, Note("call"));
  probe->tween().Move(killer.object(), {1, 1}, 0).OnComplete(Note("owned"));
  // The killer owns this tween, but it aims at the parent and must end with it.
  killer.tween().Move(parent, {1, 1}, 0).OnComplete(Note("aimed"));
  killer.early = [&] {
    // In the second frame the reference is empty, and the parent must not be touched again.
    if (!probe) return;
    // The early update comes before updates, calls and tweens, so whatever was due in this frame
    // must be dropped as well.
    parent.Destroy();
    EXPECT_EQ(parent.name, "parent") << "the memory lasts for the frame";
  };
  Step(2);
  event.Raise();
  EXPECT_EQ(Noted(), "disable destroy");
  EXPECT_THROW(probe->object(), std::logic_error);
}

TEST_F(SceneTest, ADestructionEndsWhateverItsHooksDo) {
  log::Capture log;
  Probe& parent = AddProbe(scene.root());
  const Ref<Probe> child = &AddProbe(parent.object());
  parent.disable = [] { throw std::logic_error("spite"); };
  parent.destroy = Note("parent");
  child->destroy = [&] {
    Note("child")();
    // Destroys an ancestor while the child's own destruction is under way; each hook must still
    // run just once.
    parent.object().Destroy();
  };
  child->object().Destroy();
  Step();
  EXPECT_EQ(Noted(), "child parent");
  EXPECT_FALSE(child);
  EXPECT_TRUE(scene.root().children().empty());
  // A throw during a destruction goes to the log, and the destruction is carried through.
  EXPECT_TRUE(log.Contains("spite"));
}

TEST_F(SceneTest, AThrowingHookLeavesTheSceneFitToGoOn) {
  Probe& probe = AddProbe(scene.root());
  Starter(scene.root(), "behind");
  probe.start = [] { throw std::logic_error("spite"); };
  EXPECT_THROW(Step(), std::logic_error);
  int calls = 0;
  const RoutineHandle routine = probe.StartRoutine(EachFrame([&] {
    // StartRoutine makes the first call, so the second, which throws, falls in the next step.
    if (++calls == 2) throw std::logic_error("spite");
  }));
  EXPECT_THROW(Step(), std::logic_error);
  // Must pass without a throw: neither the failed start nor the failed routine is tried again.
  Step();
  EXPECT_EQ(Noted(), "behind");
  EXPECT_FALSE(routine.running());

  probe.enable = [&] { probe.object().Hide(); };
  probe.disable = [&] { probe.object().Show(); };
  // The two hooks undo each other without end, which has to be refused with an error.
  EXPECT_THROW(probe.object().Hide(), std::logic_error);
  // Taken off so that they can't start over when the scene is torn down.
  probe.enable = probe.disable = {};
}

TEST_F(SceneTest, ACopyRemapsReferencesInsideAndKeepsTheOthers) {
  Probe& outside = AddProbe(scene.root());
  Probe& original = AddProbe(scene.root());
  Probe& inside = AddProbe(original.object());
  original.one = &inside.object();
  original.many = {&outside, &inside, &original};
  original.listed = original.unlisted = 7;
  inside.object().Hide();

  Probe& copy = CopyOf(original, inside.object());
  // The copy goes below an object that is itself being copied; two objects show that it didn't
  // take itself in.
  ASSERT_EQ(copy.object().Subtree().size(), 2);
  Object* child = copy.object().children()[0];
  EXPECT_EQ(copy.one, child);
  // The first reference leads out of the copied subtree and stays as it was, while the other two
  // now lead to the copies.
  EXPECT_THAT(copy.many, testing::ElementsAre(&outside, child->Get<Probe>(), &copy));
  EXPECT_EQ(Vec2i(copy.listed, copy.unlisted), Vec2i(7, 0));
  EXPECT_FALSE(child->shown());
}

TEST_F(SceneTest, TransformsFollowAnchorsAndSurviveReparenting) {
  Load(R"(
    children:
      - name: frame
        size: [200, 100]
        children: [{name: corner, anchor: [1, 1], at: [-10, 0]}, {name: fill, stretch: true, size: -20}]
      - {name: turned, at: [128, 0], angle: -90, scale: 2})");
  Find("frame").SetSize({400, 200});
  // A stretched object's size is added to its parent's: 400 by 200 with -20 gives 380 by 180.
  EXPECT_EQ(Find("fill").size(), Vec2(380, 180));
  EXPECT_EQ(Find("turned").angle(), 270);

  Object& corner = Find("corner");
  corner.SetParent(Find("turned"));
  EXPECT_THAT(corner.position(), IsAt(Canvas(190, 100)));
  // The corner stays at (190, 100) in the world, which is (62, 100) from its new parent. Undoing
  // the turn of -90 gives (-100, 62), and undoing the scale of 2 gives (-50, 31).
  EXPECT_THAT(corner.localPosition(), IsAt({-50, 31}));
  EXPECT_EQ(corner.angle(), 0);
  EXPECT_EQ(corner.worldScale(), Vec2(1));
  // An object can't go below its own descendant.
  EXPECT_THROW(Find("turned").SetParent(corner), std::logic_error);
}

TEST_F(SceneTest, AnEventMayChangeItsSubscribersWhileItIsRaised) {
  Probe &first = AddProbe(scene.root()), &second = AddProbe(scene.root());
  Event<> event;
  event.Subscribe(&first, [&] {
    second.object().Destroy();
    event.Unsubscribe(&first);
    event.Subscribe(&first, Note("newcomer"));
  });
  event.Subscribe(&second, Note("destroyed"));
  event.Raise();
  // The second subscriber was destroyed before its turn, and the newcomer has to wait for the next
  // raise.
  EXPECT_EQ(Noted(), "");
  event.Raise();
  EXPECT_EQ(Noted(), "newcomer");
}

TEST_F(SceneTest, ARoutineRunsToItsFirstWaitAndWaitsOnScaledTime) {
  const bool go = true;
  const RoutineHandle routine = AddProbe(scene.root()).StartRoutine(Pace(&go));
  EXPECT_EQ(Noted(), "began") << "a condition is first looked at in the next frame";
  Step();
  EXPECT_EQ(Noted(), "let-go");
  scene.time().scale = 0.5f;
  // Half a second at half speed takes a whole second, which is 60 frames, so after 59 the routine
  // still waits.
  Step(59);
  EXPECT_TRUE(routine.running());
  Step();
  EXPECT_EQ(Noted(), "ended");
  EXPECT_FALSE(routine.running());
}

TEST_F(SceneTest, HidingEndsRoutinesButNotDelayedCallsOrTweens) {
  Probe& probe = AddProbe(scene.root());
  probe.StartRoutine(EachFrame(Note("routine")));
  probe.CallLater("kept", 0.1f, Note("call"));
  probe.CallLater("dropped", 0.1f, Note("cancelled"));
  probe.tween().Move(probe.object(), {1, 0}, 0.2f).OnComplete(Note("tween"));
  probe.object().Hide();
  // On a hidden object a routine doesn't even run to its first wait.
  probe.StartRoutine(EachFrame(Note("never")));
  probe.CancelCalls("dropped");
  Wait(0.2f);
  probe.object().Show();
  Step();
  EXPECT_EQ(Noted(), "routine call tween");
}

TEST_F(SceneTest, RoutinesAndRepeatingCallsCanStopThemselves) {
  Probe& probe = AddProbe(scene.root());
  int turns = 0, calls = 0;
  probe.StartRoutine(EachFrame([&] {
    if (++turns == 3) probe.StopAllRoutines();
  }));
  probe.CallRepeating("tick", 0.5f, 0.25f, [&] {
    if (++calls == 3) probe.CancelCalls("tick");
  });
  Wait(0.75f);
  // The calls came at 0.5 and 0.75 seconds: first the delay, then the interval.
  EXPECT_EQ(calls, 2);
  Wait(2);
  EXPECT_EQ(Vec2i(turns, calls), Vec2i(3, 3));
}

TEST(RandomTest, ShuffleFavoursNoOrder) {
  Random random(1);
  std::map<std::string, int> counts;
  for (int i = 0; i < 12000; ++i) {
    std::string order = "abc";
    random.Shuffle(order);
    ++counts[order];
  }
  EXPECT_EQ(counts.size(), 6);
  // Six orders share 12000 shuffles, about 2000 each with a standard deviation near 41. Swapping
  // every letter with any of the three would give about 1778 or 2222, and fail.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150) << order;
}

}  // namespace
}  // namespace fb
