/*
 * Plays levels with simulated fingers and checks where a dropped item ends up, whether it counts
 * as solved, and what the player sees and hears meanwhile. A test starts a named level with
 * PlayLevel or an inline scene with PlayScene, drives the returned Player, then reads positions,
 * scales, sounds and isCheck. Where a test waits, the wait is part of the case: a check right
 * after a drop can find the item still in flight, a later one finds where it came to rest. The
 * last test plays nothing and only reads the faults reported for a scene.
 */
#include "engine/render/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "runtime/base_item_controller.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PlacingTest : public GameTest {};

// Reads the flag as it stands at the moment of the call. An answer can be taken back, so a test
// may ask again after each step and get a different result.
bool Solved(const Player& player, const std::string& item) {
  return player.Find<BaseItemController>(item).isCheck;
}

/// A thing of one `kind`, to be dragged about and dropped into the slot of its kind; its `body` sets how it
/// falls.
constexpr char kSortable[] = R"(
      sortable:
        params: {kind: ~, body: ~}
        size: 100
        layer: Item
        CircleCollider: {radius: 50}
        Rigidbody: $body
        SortTypeItemController: {typeId: $kind, moveType: Rigibody, rigidbody: ., collider: ., checkMask: Slot,
                                 moveLimitX: [-2.25, 2.25], moveLimitY: [-3.2, 2.6]})";

TEST_F(PlacingTest, ARightAnswerHeldOverItsSlotShowsWhatLettingGoWillDo) {
  Player& player = PlayLevel("deep-freeze");
  const Object& sign = player.Find("thawing");
  EXPECT_FALSE(sign.shown());
  // The drag is split into Press, Move and Release because the sign has to be read while the
  // teapot is still held.
  player.Press(player.At("teapot"));
  player.Move(player.At("melt"));
  EXPECT_TRUE(sign.shown()) << "at once, before any letting go";
  player.Move(player.At("melt") + Canvas(0, 400));
  EXPECT_FALSE(sign.shown()) << "not over another slot";
  player.Move(player.At("melt"));
  player.Release();
  EXPECT_TRUE(Solved(player, "teapot"));
  // The sign goes out on release even though the answer was right: it belongs to the holding, not
  // to the solved state.
  EXPECT_FALSE(sign.shown());
}

TEST_F(PlacingTest, AWrongAnswerBouncesBackAndCanBeCaughtOnTheWay) {
  Player& player = PlayLevel("snowman-nose");
  const Vec2 home = player.At("banana");
  player.Drag("banana", "head");
  EXPECT_THAT(SoundsPlaying(), Contains("wrong"));
  // One second is enough for the way home to finish; the catch further down must come before that.
  player.Wait(1);
  EXPECT_FALSE(Solved(player, "banana"));
  EXPECT_THAT(player.At("banana"), IsAt(home));

  player.Drag("banana", "head");
  // No wait stands between the drop and this press, so the finger lands on the banana while it is
  // still on its way back. If the return ran on under the finger, the banana would have left
  // `caught` 0.2 seconds later.
  player.Press(player.At("banana"));
  const Vec2 caught = player.At("banana");
  player.Wait(0.2f);
  EXPECT_THAT(player.At("banana"), IsAt(caught));
}

TEST_F(PlacingTest, OnlyAListedBinTakesADropIn) {
  Player& player = PlayLevel("bedroom-tidy");
  // Taken once, before the drag, because the socks are later compared with this very point: they
  // must lie where they were dropped, neither solved nor sent home.
  const Vec2 rim = player.At("chest") + Canvas(30, 60);
  player.Drag(player.At("socks"), rim);
  player.Drag("dinosaur", "wash");
  player.Wait(0.6f);
  EXPECT_FALSE(Solved(player, "socks"));
  EXPECT_THAT(player.At("socks"), IsAt(rim));
  EXPECT_TRUE(Solved(player, "dinosaur"));
  // An item that its bin accepts shrinks away to nothing, which is why the wait above comes before
  // this check.
  EXPECT_EQ(player.Find("dinosaur").scale(), Vec2(0));
}

TEST_F(PlacingTest, ATouchThatBeganOnUnripeFruitNeverPicksIt) {
  Player& player = PlayLevel("peach-harvest");
  const Vec2 home = player.At("tree/a");
  // The touch begins as the level starts and is held for three seconds. What counts is the state
  // of the fruit when the finger came down, so the glide to the basket must not carry it along.
  player.Press(home);
  player.Wait(3);
  player.Glide(player.At("basket"));
  player.Release();
  EXPECT_FALSE(Solved(player, "tree/a"));
  EXPECT_THAT(player.At("tree/a"), IsAt(home));

  player.Drag(home, Canvas(200, -200));
  player.Wait(0.4f);
  EXPECT_THAT(player.At("tree/a"), IsAt(home)) << "it missed the basket";
}

TEST_F(PlacingTest, ProduceCountsOnlyInItsOwnCrateAndCanBeFishedOut) {
  // The text of kSortable is spliced into the middle of the YAML, so `crate` must be indented
  // exactly as `sortable` is, or the two would not be siblings under `templates`. The shelf, 30
  // high at y 10, has its top at 25; the apple, with radius 50 at y 78, starts 3 units above it.
  Player& player = PlayScene(R"(
    templates:
      crate:
        params: {kind: ~}
        size: [210, 230]
        layer: Slot
        BoxCollider: {isTrigger: true}
        WinPosCheck: {posId: $kind}
)" + std::string(kSortable) + R"(
    # The potato stays on the shelf, so that the level is not won while the apple is tried.
    LevelController: {levelSteps: [{levelItems: [apple, potato]}]}
    children:
      - {layer: Wall, at: [0, 10], size: [1000, 30], BoxCollider: {}}
      - {layer: Wall, at: [0, -670], size: [1000, 400], BoxCollider: {}}
      - {layer: Wall, size: [400, 3000], BoxCollider: {}, repeat: {count: [2, 1], step: [1080, 0]}}
      - {layer: Wall, PolygonCollider: {points: [[-20, -480], [20, -480], [20, -260], [2, -225], [-20, -260]]}}
      - {use: crate, name: fruit, at: [-175, -375], with: {kind: 1}}
      - {use: crate, name: veg, at: [175, -375], with: {kind: 2}}
      - {use: sortable, name: apple, at: [0, 78], with: {kind: 1, body: {angularDrag: 4}}}
      - {use: sortable, name: potato, at: [250, 78], with: {kind: 2, body: {angularDrag: 4}}})");
  // The third round matters most: the apple lies solved in the fruit crate, is fished out, and
  // must lose its solved state in the other crate. Only the first entry names std::pair; the bare
  // braces after it take their type from it.
  for (const auto& [crate, right] : {std::pair("veg", false), {"fruit", true}, {"veg", false}}) {
    // A crate is 230 high, so its top is 115 above its centre. Let go 260 above the centre, the
    // apple of radius 50 has its lower edge at 210, clear of the trigger, and has to fall in to be
    // judged.
    player.Drag(player.At("apple"), player.At(crate) + Canvas(0, 260));
    EXPECT_FALSE(Solved(player, "apple")) << "it is still in the air";
    player.Wait(2);
    EXPECT_EQ(Solved(player, "apple"), right) << crate;
  }
}

TEST_F(PlacingTest, AFloatingItemKnockedLooseFallsAndIsJudged) {
  Player& player = PlayScene(R"(
    templates:)" + std::string(kSortable) +
                             R"(
    LevelController: {levelSteps: [{levelItems: [leaf, stone]}]}
    children:
      - {layer: Wall, at: [0, -670], size: [1000, 400], BoxCollider: {}}
      - {layer: Wall, size: [400, 3000], BoxCollider: {}, repeat: {count: [2, 1], step: [1080, 0]}}
      - {name: compost, at: [0, -375], size: [300, 230], layer: Slot, BoxCollider: {isTrigger: true}, WinPosCheck: {posId: 1}}
      - {use: sortable, name: leaf, at: [0, 0], with: {kind: 1, body: {gravityScale: 0}}}
      - {use: sortable, name: stone, at: [250, 300], with: {kind: 2, body: {gravityScale: 0}}})");
  // Both float where they are until touched; the stone, let go above the leaf, falls onto it.
  const auto floating = player.At("leaf");
  player.Wait(1);
  // An exact comparison, not IsAt: without gravity the leaf may not drift at all.
  EXPECT_EQ(player.At("leaf"), floating) << "untouched, the leaf floats";
  // The two radii add up to 100, so a stone let go 200 above the leaf starts clear of it and must
  // really fall to hit it. No slot has the posId 2, so the stone stays unsolved.
  player.Drag(player.At("stone"), player.At("leaf") + Canvas(10, 200));
  player.Wait(3);
  EXPECT_TRUE(Solved(player, "leaf")) << "the leaf, knocked loose, falls into the compost";
  EXPECT_LT(player.At("leaf").y, player.At("compost").y + 1) << "and stays there";
}

/// Whether `over` is drawn after `under`: it stands later under the two's nearest shared parent.
bool DrawnOver(const Object& over, const Object& under) {
  // Lists the ancestors from the root down, with the object itself last, by putting each parent in
  // front of what is there already.
  const auto line = [](const Object& object) {
    std::vector<const Object*> up;
    for (const Object* at = &object; at; at = at->parent()) up.insert(up.begin(), at);
    return up;
  };
  const auto a = line(over), b = line(under);
  // Counts the leading ancestors that both share. For root/bin/front and root/bin/item it stops at
  // 2, and a[1], the bin, is the nearest shared parent.
  std::size_t split = 0;
  while (split < a.size() && split < b.size() && a[split] == b[split]) ++split;
  // One path has run out, so one object is an ancestor of the other, or both are the same. A
  // parent is drawn before its children, hence true when `under` is the one that ran out.
  if (split == a.size() || split == b.size()) return split == b.size();
  // Both objects must hang under the same root; that makes split at least 1 and a[split - 1]
  // valid.
  const auto& row = a[split - 1]->children();
  return std::ranges::find(row, a[split]) > std::ranges::find(row, b[split]);
}

TEST_F(PlacingTest, LitterInABinSitsBehindTheBinsFront) {
  Player& player = PlayLevel("after-the-storm");
  player.Drag(player.At("banana"), player.At("compost") + Canvas(0, 40));
  player.Wait(2);
  ASSERT_TRUE(Solved(player, "banana"));
  const Object& front = player.Find("compost-front/face");
  const Object& banana = player.Find("banana");
  EXPECT_TRUE(DrawnOver(front, banana)) << "the front is drawn over what lies in the bin";
  // rect() is in each object's own space, so the corners go through ToWorld before heights are
  // compared. The banana has to straddle the rim: lower corner below it, upper corner above it.
  const float rim = front.ToWorld(front.rect().max()).y;
  EXPECT_LT(banana.ToWorld(banana.rect().min()).y, rim) << "which it partly hides";
  EXPECT_GT(banana.ToWorld(banana.rect().max()).y, rim) << "but not wholly, so it can be fished out";
}

TEST_F(PlacingTest, LitterAtRestInTheWrongBinSaysNoOnceAndCanBeFishedOut) {
  Player& player = PlayLevel("after-the-storm");
  // A reference, not a copy, so every later read of `look` sees the tint of that frame.
  const Color& look = player.Find<Image>("jar").color;
  // Drops the jar and reports whether it was refused, which shows as its green falling below 0.7
  // within 150 frames. The sound is checked in the first such frame, and the extra second lets the
  // tint fade before the caller looks at the colour again.
  const auto restsRefused = [&](Vec2 dropAt) {
    player.Drag(player.At("jar"), dropAt);
    float palest = 1;
    for (int frame = 0; frame < 150; ++frame) {
      player.Step();
      palest = std::min(palest, look.g);
      if (palest < 0.7f) {
        EXPECT_THAT(SoundsPlaying(), Contains("wrong"));
        break;
      }
    }
    player.Wait(1);
    return palest < 0.7f;
  };
  const Vec2 compost = player.At("compost");
  EXPECT_TRUE(restsRefused(compost + Canvas(0, 40))) << "a jar that falls into the compost says no";
  EXPECT_FALSE(Solved(player, "jar"));
  // The last argument is a distance in world units: 100 canvas units around a point 150 below the
  // middle of the bin.
  EXPECT_THAT(player.At("jar"), IsNear(compost + Canvas(0, -150), Canvas(100, 60).x))
      << "and stays in the bin";
  const Vec2 rest = player.At("jar");
  player.Wait(2);
  EXPECT_THAT(player.At("jar"), IsNear(rest, Canvas(2, 0).x)) << "it says no once, not again and again";
  EXPECT_EQ(look.g, 1);

  // Lifting the jar by only 20 units and letting go is a new drop, so the refusal has to come
  // again, although the jar never left the bin's reach.
  EXPECT_TRUE(restsRefused(player.At("jar") + Canvas(0, 20))) << "put back where it was, it says so again";

  player.Drag("apple", "raccoon");
  player.WaitUntil([&] { return player.Find("fed").shown(); }, "the raccoon leaves");
  player.Drag(player.At("jar"), player.At("recycling") + Canvas(0, 60));
  player.Wait(2);
  EXPECT_TRUE(Solved(player, "jar")) << "fished out, it goes in its own bin";
}

TEST_F(PlacingTest, TheMouseReachesForAPizzaHeldOutToItAndJumpsWhenPulled) {
  Player& player = PlayLevel("pizza-download");
  const auto& mouse = player.Find<SkeletonGraphic>("character");
  const Object& wish = player.Find("wish");
  // Steps the given number of frames and tells whether the mouse was ever more than 4 canvas units
  // from where it stood at the call. It keeps the greatest distance, so a jump that is over within
  // those frames still counts.
  const auto jolted = [&](int frames) {
    const Vec2 still = player.At(mouse.object());
    float most = 0;
    for (int frame = 0; frame < frames; ++frame) {
      player.Step();
      most = std::max(most, distance(player.At(mouse.object()), still));
    }
    return most > Canvas(4, 0).x;
  };
  player.Wait(1.3f);
  for (int tap = 0; tap < 5; ++tap) player.Tap("screen");
  player.WaitUntil([&] { return player.Find("pizza").shown(); }, "the pizza");
  const Vec2 home = player.At("pizza");

  player.Drag("pizza", "character");
  EXPECT_EQ(mouse.CurrentClip(), "wave") << "it reaches up";
  EXPECT_TRUE(wish.shown()) << "and dreams of it served";
  // Comes after the clip and the wish have been read, because this call lets ten frames pass.
  EXPECT_TRUE(jolted(10));
  player.Wait(1);
  EXPECT_FALSE(Solved(player, "pizza"));
  EXPECT_THAT(player.At("pizza"), IsAt(home));

  player.Press(player.At("mouse"));
  EXPECT_TRUE(jolted(6)) << "a drag on the mouse";
  player.Glide(player.At("mouse") + Canvas(200, 0));
  player.Release();
  player.Wait(1);

  player.Drag("pizza", "plate");
  EXPECT_TRUE(Solved(player, "pizza"));
  EXPECT_FALSE(wish.shown());
}

TEST_F(PlacingTest, ASwapJudgesBothItemsAndAMissChangesNothing) {
  Player& player = PlayLevel("muddled-heads");
  player.Drag("frog", "frogBody");
  // A point with no slot under it. The frog must be back on its body at once, still solved, as a
  // miss is not an answer.
  player.Drag(player.At("frog"), Canvas(0, -30));
  EXPECT_TRUE(Solved(player, "frog"));
  EXPECT_THAT(player.At("frog"), IsAt(player.At("frogBody")));

  player.Drag("rabbit", "frogBody");
  EXPECT_FALSE(Solved(player, "frog"));
  // The frog goes to the place that the rabbit came from and is judged there again, so it loses
  // its solved state without having been touched.
  EXPECT_THAT(player.At("frog"), IsAt(player.At("catBody")));
}

TEST_F(PlacingTest, TwoItemsSwappedInMidAirBothLandOnSlots) {
  Player& player = PlayLevel("muddled-heads");
  player.Press(player.At("cat"), 0);
  player.Press(player.At("frog"), 1);
  player.Move(Canvas(0, -30), 0);
  player.Move(Canvas(0, -30), 1);
  // The frog is let go at the very point where the cat is held by the other finger. Neither may
  // stay there in mid air, whichever finger lifts last.
  player.Release(1);
  player.Release(0);
  EXPECT_THAT(player.At("frog"), IsAt(player.At("frogBody")));
  EXPECT_THAT(player.At("cat"), IsAt(player.At("foxBody")));
  EXPECT_TRUE(Solved(player, "frog"));
}

TEST_F(PlacingTest, ABarTradesPlacesWithEachNeighbourThatItPasses) {
  Player& player = PlayLevel("xylophone-order");
  const Vec2 own = player.At("do"), left = player.At("la");
  player.Press(own);
  // Ten units short of the neighbour's middle does not count as passing; twenty units beyond it,
  // below, does, even with the finger 80 units above the row.
  player.Glide(left + Canvas(10, 0));
  player.Wait(0.3f);
  EXPECT_THAT(player.At("la"), IsAt(left)) << "not passed yet";
  player.Glide(left + Canvas(-20, 80));
  player.Wait(0.3f);
  EXPECT_THAT(player.At("la"), IsAt(own));
  player.Glide(own + Canvas(20, 0));
  player.Release();
  player.Wait(0.3f);
  EXPECT_THAT(player.At("la"), IsAt(left));
  EXPECT_THAT(player.At("do"), IsAt(own));
}

TEST_F(PlacingTest, ABarLiftsOverItsRowWhileHeldAndATapBouncesIt) {
  Player& player = PlayLevel("xylophone-order");
  const Object& bar = player.Find("do");
  // A reference to the live list of children, so the change of order made by the press shows in
  // it.
  const auto& row = bar.parent()->children();
  player.Press(player.At("do"));
  player.Wait(0.1f);
  EXPECT_EQ(row.back(), &bar) << "drawn over the other bars";
  EXPECT_GT(bar.scale().x, 1.05f) << "lifted at once";
  player.Glide(player.At("la") + Canvas(-40, 0));
  EXPECT_GT(bar.scale().x, 1.05f) << "and while carried";
  player.Release();
  player.Wait(0.5f);
  EXPECT_THAT(bar.scale(), IsAt(Vec2(1)));

  player.Tap("mi");
  const Object& mi = player.Find("mi");
  // Read before another frame is stepped by the test, so the answer to the tap must already show.
  const float lifted = mi.scale().x;
  EXPECT_GT(lifted, 1.02f) << "a tap answers in motion";
  float rocked = 0;
  // Reads the angle before each step and keeps the widest swing. DeltaAngle measures the short way
  // round, so 355 counts as 5, not as 355.
  for (int frame = 0; frame < 30; ++frame, player.Step())
    rocked = std::max(rocked, std::abs(DeltaAngle(0, mi.localAngle())));
  EXPECT_GT(rocked, 5) << "and the struck bar rings on the spot";
  player.Wait(0.5f);
  EXPECT_THAT(mi.scale(), IsAt(Vec2(1)));
  EXPECT_NEAR(std::abs(DeltaAngle(0, mi.localAngle())), 0, 0.01f) << "settling as it was";
}

TEST_F(PlacingTest, TheSortedXylophoneWaitsForTheMouseUnderItToBeLured) {
  Player& player = PlayLevel("xylophone-order");
  player.Tap("tailTip");
  EXPECT_GT(player.Find("sleeper/tail").scale().x, 1.05f) << "a poke at the tail makes it twitch";
  const Vec2 home = player.At("cheese");
  player.Drag(home, player.At("fa"));
  player.Wait(1);
  EXPECT_THAT(player.At("cheese"), IsAt(home)) << "nothing takes it while the mouse sleeps";

  for (const auto& [bar, by] : {std::pair("do", -245.f), {"mi", -240.f}, {"la", 350.f}}) {
    // Each bar is looked up afresh, as the drags before it have shifted the row. The numbers are
    // canvas units to the left or right.
    player.Drag(player.At(bar), player.At(bar) + Canvas(by, 0), 500);
    player.Wait(0.3f);
  }
  player.WaitUntil([&] { return player.Find("peek").shown(); }, "the mouse wakes at the thud", 5);
  player.Wait(1);
  EXPECT_FALSE(player.won()) << "in order, but one bar lies on the mouse";

  const Vec2 last = player.At("la");
  // Winning needs the row in order and the mouse lured away. The order is broken first, so that
  // luring the mouse alone can be seen not to win; the last drag then restores it, going 20 units
  // past the old place.
  player.Drag(last, last + Canvas(-120, 0), 500);
  player.Drag("cheese", "peek");
  player.Wait(2);
  EXPECT_FALSE(player.won()) << "the row is out of order again";
  player.Drag(player.At("la"), last + Canvas(20, 0), 500);
  player.WaitUntil([&] { return player.won(); }, "the win", 8);
}

TEST_F(PlacingTest, ARowThatCouldNeverBeSortedIsRefused) {
  // A row of one item must have the itemId 0. The single item here has 1, so no arrangement could
  // ever be the sorted one.
  EXPECT_THAT(FaultsIn(R"(
    SortOverItemManager: {items: [a], sortPos: [a]}
    children:
      - {name: a, SortOverItemController: {itemId: 1, manager: .., moveLimit: [0, 1], checkItemMask: Item}})"),
              HasSubstr("need exactly one with the itemId 0"));
}

}  // namespace
}  // namespace fb
