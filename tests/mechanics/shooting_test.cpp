/*
 * Plays the levels where shots are fired at targets, and checks the rate of fire, what a hit does,
 * what happens when a target gets through, and which guns merge. Several tests change speeds or
 * counts on the live controllers before they act, so that a case that chance or timing would make
 * rare is sure to come up. One goes further and edits the text of a shipped level before playing
 * it. Bullets and targets are counted afresh after each stretch of play, since they come and go.
 */
#include <set>

#include "engine/physics/physics.h"
#include "mechanics/shooting/shooter_item_controller.h"
#include "mechanics/shooting/shooting_gun_merge_manager.h"
#include "mechanics/shooting/shooting_random_spawn_pos_manager.h"
#include "platform/desktop/files.h"
#include "runtime/play_area.h"
#include "support/test_game.h"

namespace fb {
namespace {

using Gun = ShootingGunMergeController;

class ShootingTest : public GameTest {};

TEST_F(ShootingTest, TappingFiresNoFasterAndFastBulletsStopAtTheLine) {
  Player& player = PlayLevel("ant-raid");
  player.Find("raid").Hide();
  // Slow enough for the first bullet to be still in flight after the third tap, so the count shows
  // how many were fired.
  player.Find<ShootingBulletController>("drop").moveSpeed = 1;
  for (int i = 0; i < 3; ++i) player.Tap("pistol");
  EXPECT_EQ(player.All<ShootingBulletController>().size(), 1u);

  // At this speed a bullet covers a long way in a single frame and could leap over the line. Five
  // seconds of fire must still leave no more than three.
  for (auto* bullet : player.level().GetAll<ShootingBulletController>()) bullet->moveSpeed = 100;
  player.Hold(player.At("pistol"), 5);
  EXPECT_LE(player.level().GetAll<ShootingBulletController>().size(), 3u);
}

TEST_F(ShootingTest, AHitFreezesAPatrol) {
  Player& player = PlayLevel("squirt-gallery");
  player.Press(player.At("pistol"));
  // A disabled collider is the sign of a hit. The finger stays down afterwards, so the duck has to
  // keep its place while the pistol is still held.
  player.WaitUntil([&] { return !player.Find<Collider>("duck").enabled(); }, "a hit on the duck");
  const Vec2 place = player.At("duck");
  player.Wait(1);
  EXPECT_THAT(player.At("duck"), IsAt(place));
}

TEST_F(ShootingTest, ATargetThatGetsThroughIsSeenEatingThenTheWaveRestartsFromNoneDown) {
  const std::string folder = playtest::FindLevel(ShippedAssets(), "ant-raid").folder;
  std::string raid = ReadFile(ShippedAssets().folder() + "/" + folder + "/scene.yaml").value();
  // The 23 is the length of the text being replaced. That text must stand in the level exactly so:
  // if it is not found, replace throws std::out_of_range.
  raid.replace(raid.find("targetNumNeed: [12, 14]"), 23, "targetNumNeed: [2, 2]");
  Player& player = PlayScene(raid);
  const auto& manager = player.First<ShootingRandomSpawnPosManager>();
  const Object& cakes = player.Find("cakes");
  // Follows the lowest ant with the gun until so many more have been shot down.
  const auto shootDown = [&](int ants) {
    // The ants of the frame before. Some may be gone by the time they are looked at, so these
    // pointers are only compared, never followed.
    std::set<const Object*> marching;
    bool wasRaided = false;
    player.Press(player.At("pistol"));
    for (int frame = 0; ants > 0 && frame < 30 * Time::kFrameRate; ++frame) {
      std::set<const Object*> now;
      for (const auto* ant : player.All<ShootingMoveWinPos>()) now.insert(&ant->object());
      // An ant that was there a frame ago and is not there now counts as shot down. Frames during
      // a raid and the one right after it are left out, because the restart clears ants away too.
      if (!manager.Raided() && !wasRaided)
        ants -= std::ranges::count_if(marching, [&](auto* ant) { return !now.contains(ant); });
      wasRaided = manager.Raided();
      marching = now;
      if (now.empty()) {
        // Move lets a frame pass by itself; with no ant to follow, the frame has to be stepped
        // here or the loop would run out without time moving.
        player.Step();
      } else {
        const auto lowest = std::ranges::min(now, {}, [](const Object* ant) { return ant->position().y; });
        // The furthest the finger may go in one frame: canvas units a second, turned into world
        // units a frame. It keeps the gun at a pace that a player could manage, and only sideways.
        const float reach = Player::kEasySpeed / kCanvasPerWorld / Time::kFrameRate;
        const Vec2 finger = player.fingerPosition();
        player.Move(finger + Vec2(std::clamp(lowest->position().x - finger.x, -reach, reach), 0));
      }
    }
    player.Release();
    // A failed ASSERT leaves only this lambda; the test itself goes on after the call.
    ASSERT_EQ(ants, 0);
  };

  shootDown(1);
  player.WaitUntil([&] { return manager.Raided(); }, "the raid");
  const std::vector<ShootingMoveWinPos*> raiders = player.All<ShootingMoveWinPos>();
  ASSERT_FALSE(raiders.empty()) << "the raider is seen at the cakes";
  std::vector<Vec2> stood;
  for (const auto* ant : raiders) stood.push_back(ant->object().position());
  float smallest = 1;
  int frames = 0;
  for (; manager.Raided() && frames < 3 * Time::kFrameRate; ++frames) {
    ASSERT_TRUE(cakes.shown());
    for (const Object* cake : cakes.children()) {
      ASSERT_TRUE(cake->shown());
      smallest = std::min(smallest, cake->scale().y);
    }
    // Also guards the next line: the raiders are followed by pointer only while their number is
    // unchanged.
    ASSERT_EQ(player.All<ShootingMoveWinPos>().size(), raiders.size()) << "the raid stands still";
    for (size_t i = 0; i < raiders.size(); ++i) EXPECT_EQ(raiders[i]->object().position(), stood[i]);
    player.Step();
  }
  EXPECT_LT(smallest, 0.5f) << "a cake is munched";
  // The loop ends when the raid does, or after three seconds, so `frames` is how long the raid was
  // seen: more than one second.
  EXPECT_GT(frames, Time::kFrameRate) << "long enough to see";
  EXPECT_EQ(player.All<ShootingMoveWinPos>().size(), 1u) << "a new wave, at once";
  player.Wait(0.5f);
  for (const Object* cake : cakes.children()) EXPECT_NEAR(cake->scale().y, 1, 0.01f) << "grown back";

  // Two are needed. With the one from before the raid this would make two, so a win here would
  // mean that the count had not been reset.
  shootDown(1);
  EXPECT_FALSE(player.won()) << "the ant shot down before the raid no longer counts";
  shootDown(1);
  EXPECT_TRUE(player.won());
}

TEST_F(ShootingTest, FastTargetsEndWithTheirLane) {
  Player& player = PlayLevel("ant-raid");
  player.Find("cakes").Hide();
  // With both ends of the range equal, chance no longer decides the speed.
  player.First<ShootingRandomSpawnPosManager>().randomMoveSpeed = {100, 100};
  player.Wait(15);
  EXPECT_LE(player.level().GetAll<ShootingMoveWinPos>().size(), 3u);
}

TEST_F(ShootingTest, TwoShotsAtOneTargetCountOnce) {
  Player& player = PlayLevel("reef-photos");
  auto& camera = player.First<ShooterItemController>();
  camera.numNeed = 2;
  // A flight of one second puts the second shot in the air before the first arrives, so both reach
  // the same fish.
  camera.bulletMoveTime = 1;
  const Object& fish = player.First<ShooterWinPos>().object();
  player.Tap(fish);
  player.Tap(fish);
  player.Wait(1.5f);
  EXPECT_FALSE(fish.shown());
  EXPECT_FALSE(camera.isCheck);
}

TEST_F(ShootingTest, TheFrameKeepsToThePlayAreaAndAMissSaysNo) {
  Player& player = PlayLevel("reef-photos");
  const Object& frame = player.Find("frame");
  const auto inPlay = [&] {
    // Half the drawn size in world units; abs keeps it positive for a mirrored frame. The
    // comparison allows a thousandth for rounding.
    const Vec2 half = frame.rect().size() * glm::abs(frame.worldScale()) / (2 * kCanvasPerWorld);
    const Rect drawn = Rect::Around(Player::At(frame), 2.f * half);
    return drawn.min().x >= kPlayArea.min().x - 1e-3f && drawn.min().y >= kPlayArea.min().y - 1e-3f &&
           drawn.max().x <= kPlayArea.max().x + 1e-3f && drawn.max().y <= kPlayArea.max().y + 1e-3f;
  };
  // Under the hint button, then down past the album to the banner, where no creature swims.
  player.Press(player.At("frame"));
  player.Glide(Canvas(320, 560));
  player.Step(5);
  EXPECT_TRUE(inPlay()) << "not under the buttons";
  player.Glide(Canvas(-340, -600));
  player.Step(5);
  EXPECT_TRUE(inPlay()) << "not over the banner, nor half off the screen";
  player.Release();

  // It shakes its head while the flash is still up, and is still at it a third of a second on.
  float early = 0, late = 0;
  for (int frameNo = 1; frameNo <= 60; ++frameNo) {
    player.Step();
    const float swing = std::abs(frame.anchoredPosition().x);
    // At 60 frames a second, `early` covers frames 6 to 17 and `late` frames 18 to 29. The
    // remaining frames give the shake time to end, so that the offset can be compared with exactly
    // 0.
    if (frameNo >= Time::kFrameRate / 10 && frameNo < Time::kFrameRate * 3 / 10)
      early = std::max(early, swing);
    if (frameNo >= Time::kFrameRate * 3 / 10 && frameNo < Time::kFrameRate / 2) late = std::max(late, swing);
  }
  EXPECT_GE(early, 20.f) << "a snap of empty water says no at once";
  EXPECT_GE(late, 15.f) << "for long enough to be seen";
  EXPECT_TRUE(inPlay());
  EXPECT_EQ(frame.anchoredPosition().x, 0.f) << "and the frame settles where it was";
}

TEST_F(ShootingTest, GunsMergeOnlyWithAStandingGunOfTheirTier) {
  Player& player = PlayLevel("fire-brigade");
  // Places 0 to 3 lie at x -240, -80, 80 and 240.
  const auto bench = [](int x) { return Canvas(-240 + 160 * x, -425); };
  // Asks the physics for a gun at the place and gives its tier, or -1 if none stands there.
  const auto tierAt = [&](Vec2 place) {
    const auto* gun =
        player.level().scene().physics().AtPoint(place, player.First<Gun>().mergeCheck).OnFirst<Gun>();
    return gun ? gun->ItemId() : -1;
  };
  player.Wait(5);
  player.Drag(bench(0), bench(1));
  EXPECT_EQ(tierAt(bench(1)), 1);
  // A gun of tier 0 on one of tier 1: both keep their tier, and the dragged one goes back to its
  // own place.
  player.Drag(bench(2), bench(1));
  EXPECT_EQ(tierAt(bench(1)), 1);
  EXPECT_EQ(tierAt(bench(2)), 0);

  const Vec2 midAir = Canvas(0, 0);
  player.Press(bench(3), 1);
  player.Glide(midAir, Player::kEasySpeed, 1);
  // Both guns are of tier 0, but the target hangs from another finger instead of standing on the
  // bench, so they do not merge and each returns to its place.
  player.Drag(bench(2), midAir);
  player.Release(1);
  EXPECT_EQ(tierAt(bench(2)), 0);
  EXPECT_EQ(tierAt(bench(3)), 0);
}

}  // namespace
}  // namespace fb
