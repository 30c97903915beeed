/*
 * Plays the arcade levels and checks their rules at the edges: misses, wrong catches, hits by
 * enemies, and input that outlives the play. Most tests wait for a moving part to reach a place or
 * put an object there directly, act, and then read the controller's count, text or positions.
 * OnLose and OnContinue are called on the game manager where a test needs play to stop or resume
 * at an exact moment.
 */
#include "mechanics/arcade/auto_move_collect_item_controller.h"
#include "mechanics/arcade/build_tower_item_controller.h"
#include "mechanics/arcade/cat_item_controller.h"
#include "mechanics/arcade/catch_item_controller.h"
#include "mechanics/arcade/claw_machine_manager.h"
#include "mechanics/arcade/gold_mine_item_controller.h"
#include "mechanics/arcade/move_collect_item_controller.h"
#include "runtime/game_manager.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ArcadeTest : public GameTest {};

/// Sets one of the picker's fruits falling at the basket's mouth, as the spawner would.
Object& DropIn(Player& player, const MoveCollectItemController& picker, int id) {
  // Taken from the spawner's own pool, so the item is returned and reused like any other. The id
  // picks the sprite and is also handed to the item, so the two always agree.
  CollectItemWinPosCheck& item = picker.spawnManager->GetItem();
  item.SetSprite(picker.spawnManager->itemSprites[id], id);
  item.object().SetPosition(player.At("mouth"));
  return item.object();
}

TEST_F(ArcadeTest, AMissedFloorCostsNothingAndIsUsedAgain) {
  Player& player = PlayLevel("cat-tower");
  const auto& crane = player.First<BuildTowerItemController>();
  const auto dropAt = [&](float x) {
    // The hook moves from frame to frame and seldom meets x exactly, hence the margin of 0.06.
    player.WaitUntil([&] { return std::abs(crane.floorHookParent->position().x - x) < 0.06f; }, "the aim");
    player.Tap("crane");
    player.Tap("crane");  // ignored in mid-fall
    player.WaitUntil([&] { return !crane.busy(); }, "the next floor");
  };
  dropAt(1.42f);
  EXPECT_EQ(crane.count(), 0);
  // Still one floor: the one that missed went back to the hook and no new one was made.
  EXPECT_EQ(crane.floors.size(), 1u);

  dropAt(0.6f);
  EXPECT_EQ(crane.count(), 1);
  EXPECT_NEAR(crane.setPos->position().x, 0.6f, 0.15f);
  // A landed floor moves the target for the next one up to 120 canvas units above itself, and
  // sideways to where it came down.
  EXPECT_THAT(crane.floors[0]->object().position(), IsAt(crane.setPos->position() - Canvas(0, 120)));
}

TEST_F(ArcadeTest, TheMinerLeavesARockWhereItIs) {
  Player& player = PlayLevel("bear-mine");
  const auto& mine = player.First<GoldMineItemController>();
  const Vec2 rest = mine.hook->position(), rock = Canvas(-35, -230);
  // The hook points along its negative up axis. The throw is made when that is within 2 degrees of
  // the line from the resting place to the rock.
  player.WaitUntil([&] { return std::abs(SignedAngle(-mine.hook->up(), rock - rest)) < 2; }, "the aim");
  player.Tap("winch");
  EXPECT_EQ(mine.anim->CurrentClip(), "throw");
  player.WaitUntil([&] { return mine.anim->CurrentClip() == "pull"; }, "the turn");
  // Looked at just as the clip turns to "pull", to show that the hook turned back because it met
  // the rock and not at the end of its rope.
  EXPECT_LT(distance(mine.hook->position(), rock), 1.f);
  player.WaitUntil([&] { return !mine.busy(); }, "the hook");
  EXPECT_EQ(mine.count(), 0);
  // All six things are still in the ground, so the rock was neither taken nor used up.
  EXPECT_EQ(player.All<WinPosCheck>().size(), 6u);
  EXPECT_THAT(mine.hook->position(), IsAt(rest));
  EXPECT_THAT(SoundsPlaying(), Not(Contains("roll-loop")));
}

TEST_F(ArcadeTest, TheCatcherTakesOnlyTheNextInOrderFromAboveAndOnlyInPlay) {
  Player& player = PlayLevel("burger-rain");
  const auto& waiter = player.First<CatchItemController>();
  // Puts the piece at a height above the catching point, runs one frame and returns the count, so
  // any catch must happen in that frame.
  const auto offer = [&](const std::string& name, float height) {
    player.Find(name).SetPosition(waiter.checkPos->position() + Canvas(0, height));
    player.Step();
    return waiter.count();
  };
  const Vec2 box = waiter.checkPos->anchoredPosition();
  // The tomato comes from above but is not next in order; the patty is next but comes from below.
  // The third offer has both right.
  EXPECT_EQ(offer("tomato", 15), 0);
  EXPECT_EQ(offer("patty", -10), 0);
  EXPECT_EQ(offer("patty", 15), 1);
  EXPECT_THAT(waiter.checkPos->anchoredPosition(), IsAt(box + waiter.checkBoxAdd)) << "the box rises by one";
  GameManager::Ins->OnLose();
  // The cheese comes from above just as the patty did, and now that the level is lost it must not
  // count.
  EXPECT_EQ(offer("cheese", 15), 1);
}

TEST_F(ArcadeTest, WalkingIntoAnEnemyRevivesThemAllAndTheOldFingerLetsGo) {
  Player& player = PlayLevel("runaway-jellies");
  const auto& cat = player.First<CatItemController>();
  const Vec2 start = cat.moveTarget->position(), first = player.At("jelly");
  player.Wait(0.3f);
  EXPECT_THAT(player.At("jelly"), IsAt(first)) << "nothing moves before the first touch";

  player.Press(start);
  player.Move(start - Vec2(0, 0.5f));  // a downward flick jumps too
  player.Wait(0.3f);
  // Steered in mid-jump to just beside the jelly, so that the cat comes down on it from above.
  player.Move({first.x - 0.4f, start.y});
  player.WaitUntil([&] { return cat.count() > 0; }, "the landing");
  player.Move({start.x, start.y});
  player.Release();
  player.Wait(0.5f);
  // The jump has to end exactly on the ground line it started from, with no drift in height.
  EXPECT_NEAR(cat.moveTarget->position().y, start.y, 1e-3f);

  player.Press(start);
  // This time the cat stays on the ground and walks into an enemy from the side, which hides it.
  player.Glide({2.2f, start.y});
  EXPECT_FALSE(cat.moveTarget->shown());
  // The finger is still down far to the right. A cat that kept following it after the revival
  // would not be found at its start.
  player.Wait(1.3f);
  EXPECT_EQ(cat.count(), 0);
  EXPECT_THAT(cat.moveTarget->position(), IsAt(start));
  EXPECT_THAT(player.At("jelly"), IsAt(first));
  // The jelly that was landed on comes back complete: at its first place and able to be met again.
  EXPECT_TRUE(player.Find<Collider>("jelly").enabled());
}

TEST_F(ArcadeTest, ABootEmptiesTheBasketAndThePoolStaysSmall) {
  Player& player = PlayLevel("boot-tree");
  const auto& picker = player.First<MoveCollectItemController>();
  player.Tap("basket");
  const auto dropIn = [&](int id) { DropIn(player, picker, id); };
  dropIn(0);
  dropIn(1);
  player.Step();
  EXPECT_EQ(picker.numText->text, "2/6");

  // The boot is put in place before the fruit and both meet the basket in one frame, so the boot's
  // hit must shut out the catch that follows it.
  player.Find("boot1").SetPosition(player.At("mouth"));
  dropIn(0);  // in the same frame, and so too late
  player.Wait(1.2f);
  EXPECT_EQ(picker.numText->text, "0/6");
  EXPECT_TRUE(player.All<CollectItemWinPosCheck>().empty());
  EXPECT_THAT(SoundsPlaying(), Not(Contains("wind-loop")));

  player.Tap("basket");
  EXPECT_TRUE(picker.running());
  // The basket can now meet neither fruit nor boot, so the spawner runs undisturbed for twenty
  // seconds and its list shows whether missed fruits are used again.
  picker.checkCollider->SetEnabled(false);
  player.Wait(20);
  EXPECT_LE(picker.spawnManager->items.size(), 5u);
}

TEST_F(ArcadeTest, WhileTheLevelStandsLostTheBasketMeetsNothingAndAContinueFindsItsCount) {
  Player& player = PlayLevel("boot-tree");
  const auto& picker = player.First<MoveCollectItemController>();
  player.Tap("basket");
  const auto dropIn = [&](int id) {
    Object& fruit = DropIn(player, picker, id);
    player.Step();
    return &fruit;
  };
  dropIn(0);
  dropIn(1);
  GameManager::Ins->OnLose();
  player.Find("boot1").SetPosition(player.At("mouth"));
  player.Wait(1.2f);
  // Kept, because this fruit was not caught and still lies at the mouth.
  Object* missed = dropIn(2);
  EXPECT_EQ(picker.numText->text, "2/6");
  EXPECT_TRUE(picker.moveTarget->shown());

  // Both are moved out of the way before play goes on; otherwise the boot would empty the basket
  // and the missed fruit would be counted in the first frame.
  player.Find("boot1").SetPosition(player.At("lane1"));
  missed->SetPosition(player.At("lane2"));
  GameManager::Ins->OnContinue();
  dropIn(3);
  // The two from before the loss plus the one just caught. The fruit offered in between is not
  // made up for.
  EXPECT_EQ(picker.numText->text, "3/6");
}

TEST_F(ArcadeTest, ACatcherLeftWhereItStartsCatchesNothing) {
  {
    Player& player = PlayLevel("burger-rain");
    const auto& waiter = player.First<CatchItemController>();
    // Nobody touches the level here, so any count would come from food falling onto the starting
    // place.
    player.Wait(40);
    EXPECT_EQ(waiter.count(), 0);
  }
  Player& player = PlayLevel("boot-tree");
  const auto& picker = player.First<MoveCollectItemController>();
  player.Tap("basket");
  player.Wait(40);
  // Still running means that no boot fell on the basket either; the level is fair to someone who
  // has only tapped to start.
  EXPECT_TRUE(picker.running());
  EXPECT_EQ(picker.numText->text, "0/6");
}

TEST_F(ArcadeTest, TheClawMovesOnlyWhileTheLeverIsTilted) {
  Player& player = PlayLevel("toy-grabber");
  const auto& machine = player.First<ClawMachineManager>();
  const Vec2 knob = player.At("knob");
  player.Drag(knob, knob + Vec2(0.6f, 0));
  const Vec2 left = machine.claw->position();
  // The knob is held at its middle. The claw would move now if the tilt of the drag before had
  // been kept.
  player.Hold(knob, 0.5f);
  EXPECT_THAT(machine.claw->position(), IsAt(left)) << "a release forgets the tilt";

  player.Press(knob);
  player.Glide(knob + Vec2(0.6f, 0));
  EXPECT_THAT(SoundsPlaying(), Contains("motor-loop"));
  // The finger is still down with the lever tilted, so it is the loss that must stop the claw,
  // without waiting for a release.
  GameManager::Ins->OnLose();
  const Vec2 lost = machine.claw->position();
  player.Wait(0.5f);
  EXPECT_THAT(machine.claw->position(), IsAt(lost)) << "the end of play lets go of the lever";
}

TEST_F(ArcadeTest, AnEmptyGrabAndAWrongPrizeCountForNothing) {
  Player& player = PlayLevel("toy-grabber");
  const auto& machine = player.First<ClawMachineManager>();
  // The claw is put in place directly, since the lever is tested elsewhere. The text must stay at
  // 3 after either grab, and the returned position tells where the claw ended.
  const auto grabAt = [&](float x) {
    machine.claw->SetX(x);
    player.Tap("grabButton");
    player.WaitUntil([&] { return !machine.busy(); }, "the end of the grab");
    EXPECT_EQ(machine.itemText->text, "3");
    return machine.claw->anchoredPosition();
  };
  // An empty claw comes back up where it went down, while one that holds something travels to its
  // starting place, even with a wrong prize.
  EXPECT_THAT(grabAt(Canvas(-200, 0).x), IsAt(Vec2(-200, 170)));
  player.Wait(1);  // the heap settles
  EXPECT_THAT(grabAt(player.At("heap/broccoli").x), IsAt(machine.clawStartPos->anchoredPosition()))
      << "the broccoli is carried home";
}

TEST_F(ArcadeTest, AimedAtAToyTheClawBringsUpAToy) {
  for (const char* toy : {"penguin", "octopus", "teddy", "unicorn"}) {
    // A fresh level for each toy, because a grab stirs the heap and lowers the number still
    // needed.
    Player& player = PlayLevel("toy-grabber");
    const auto& machine = player.First<ClawMachineManager>();
    player.Wait(1);  // the heap settles
    machine.claw->SetX(player.At(std::string("heap/") + toy).x);
    player.Tap("grabButton");
    player.WaitUntil([&] { return !machine.busy(); }, "the end of the grab");
    // One less than the 3 the level begins with, so the grab brought up something that counts.
    EXPECT_EQ(machine.itemText->text, "2") << toy;
  }
}

TEST_F(ArcadeTest, TheSnakeStopsAtTheFenceAndTurnsToTheNearestOfFourWays) {
  // Expected headings in degrees. The last entries are the ties: a push up and to the left goes
  // left, both downward diagonals go down, and no push at all gives 0.
  const std::pair<Vec2, float> kTurns[] = {
      {Direction(100), 90}, {Direction(170), 180}, {Direction(-100), -90}, {Direction(30), 0},
      {{-1, 1}, 180},       {{0, 0}, 0},           {{1, -1}, -90},         {{-1, -1}, -90}};
  for (const auto& [push, heading] : kTurns) EXPECT_EQ(JoystickHeading(push), heading);

  Player& player = PlayLevel("endless-snake");
  const auto& snake = player.First<AutoMoveCollectItemController>();
  player.Tap("snake");
  player.Wait(3);
  // Three seconds are more than the snake needs to reach the right limit, so it must have halted
  // there rather than run through.
  EXPECT_NEAR(snake.moveTarget->position().x, snake.moveLimitRight->position().x, 0.051f);
  // A straight run needs just its two ends, so the line must not gain a point with every step.
  EXPECT_EQ(snake.lineEffect->points.size(), 2u);
}

TEST(ArcadeData, GamesThatCouldNotBePlayedAreRefused) {
  // The value is given as a template parameter, but the fault names the field it ends up in:
  // needed becomes numStep, and swingTime becomes hookRotateTime.
  EXPECT_THAT(FaultsIn("{use: arcade/snake, with: {needed: 0}}"), HasSubstr("numStep"));
  EXPECT_THAT(FaultsIn("{use: arcade/tower, with: {swingTime: 0}}"), HasSubstr("hookRotateTime"));
}

}  // namespace
}  // namespace fb
