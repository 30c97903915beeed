// Every way to lose an extra level, each followed by the popup's Continue and a win.

#include "engine/particles/particle_system.h"
#include "mechanics/aim_throw/block_ball_item_controller.h"
#include "mechanics/drag_slots/fake_item_controller.h"
#include "mechanics/rotate/safe_item_controller.h"
#include "mechanics/tap/capcha_item_manager.h"
#include "mechanics/tap/color_item_controller.h"
#include "playtest/solution.h"
#include "screens/screens_fixture.h"
#include "support/markers.h"

namespace fb {
namespace {

/// A level that is played as an extra level, so that its loss offers Continue.
struct LossCase {
  const char* what;
  std::string level;  ///< the folder of a shipped level, or else the level itself
  // Only has to set the loss in motion. The test itself waits for it, so a level that is lost by
  // mere waiting needs nothing here.
  std::function<void(Player&)> lose;
  /// Wins from where the loss left it; by default by the shipped level's solution.
  std::function<void(Player&)> win;
};

// Callers cast the item to the class they mean and return false when the cast gives null, so items
// of other kinds stay untouched.
void TapEvery(Player& player, const std::function<bool(BaseItemController&)>& which) {
  for (auto* item : player.All<BaseItemController>()) {
    if (which(*item)) player.Tap(item->object());
  }
}

// The same button stops both markers, so the order counts: the first tap is timed by `across`,
// with x between -30 and 30, the second by `upward`, with y between -90 and -30.
void FreezeMarkersInRange(Player& player) {
  const Object &across = player.Find("across"), &upward = player.Find("upward");
  player.WaitUntil([&] { return std::abs(across.anchoredPosition().x) < 30; }, "the first marker");
  player.Tap("aim");
  player.WaitUntil([&] { return std::abs(upward.anchoredPosition().y + 60) < 30; }, "the second marker");
  player.Tap("aim");
}

// An entry without a fourth member leaves `win` empty and is won by the solution in its level's
// folder. The first entry is a level's own text, with no folder to take a solution from, so it
// must bring its `win` along.
const LossCase kLosses[] = {
    {"markers that missed", TwoMarkers("1.6"),
     [](Player& player) {
       // Both taps come at once, without waiting for either marker to be in range.
       player.Tap("aim");
       player.Tap("aim");
     },
     FreezeMarkersInRange},
    {"a knife that ran its course", "Levels/060-long-sandwich", [](Player&) { /* waiting is enough */ }},
    {"a wrong suspect", "Levels/052-whodunit",
     [](Player& player) {
       TapEvery(player, [](BaseItemController& item) {
         const auto* choice = dynamic_cast<ColorItemController*>(&item);
         return choice && !choice->isRight;
       });
     }},
    {"the last heart, on tiles", "Levels/047-not-a-robot",
     [](Player& player) {
       TapEvery(player, [](BaseItemController& item) {
         const auto* tile = dynamic_cast<CapchaItemController*>(&item);
         return tile && !tile->IsRight();
       });
     }},
    {"the last heart, on the dial", "Levels/082-cheese-vault",
     [](Player& player) {
       // To 30, 330 and 0 degrees: wrong numbers, whichever is asked.
       const Object& dial = *player.First<SafeItemController>().rotateTarget;
       // Each turn starts where the last one ended: 0 + 30 is 30, 30 - 60 is -30 or 330, and 330 +
       // 30 is 0 again.
       for (const float turn : {30.f, -60.f, 30.f}) {
         // Read anew for each turn, because the dial's up direction has moved with it; the finger
         // thus takes hold of the same mark on the dial each time.
         const Vec2 arm = dial.up() * 0.7f;
         player.Press(dial.position() + arm);
         // The finger follows the arc in six moves of 5 or 10 degrees, rather than jumping
         // straight to the end.
         for (int step = 1; step <= 6; ++step) player.Move(dial.position() + Rotated(arm, turn * step / 6));
         player.Release();
         player.Wait(1);
       }
     }},
    {"the last heart, on decoys", "Levels/037-shoe-soup",
     [](Player& player) {
       // The lid is pulled aside first, so that the decoys can be dropped into the pot.
       player.Drag(player.At("lid"), player.At("lid") + Canvas(260, 230));
       for (FakeItemController* decoy : player.All<FakeItemController>()) {
         player.Drag(Player::At(decoy->object()), player.At("pot"));
         player.Wait(0.5f);
       }
     },
     [](Player& player) {
       // The lid is still off from the loss, so only the three ingredients remain, dropped side by
       // side.
       for (const auto& [name, x] :
            {std::pair("carrot", -90), std::pair("broccoli", 0), std::pair("tomato", 90)})
         player.Drag(player.At(name), player.At("pot") + Canvas(x, 20));
     }},
    {"the clock", "ExtraLevels/001-mystery-parcel", [](Player& player) { player.Tap("across"); }},
};

class ContinueTest : public ScreensTest {};

TEST_F(ContinueTest, EveryLossCanBeContinuedAndWon) {
  for (const LossCase& loss : kLosses) {
    SCOPED_TRACE(loss.what);
    // A level written out as text has line breaks and the name of a folder has none, which is how
    // the two are told apart.
    const bool shipped = loss.level.find('\n') == std::string::npos;
    Assets& assets = PlayAsExtraLevel(shipped ? "use: " + loss.level + "/scene" : loss.level);

    loss.lose(*player);
    player->WaitUntil([&] { return player->lost(); }, "the loss", 200);
    go->Click(UIConfig::ExtraLose, "continue");
    CompleteHouseAd(*player);
    player->Wait(1);
    // Continue must have lifted the loss before any move towards the win is made.
    ASSERT_FALSE(player->lost());

    if (loss.win) {
      loss.win(*player);
    } else {
      // Plays the solution from its very first move, so a case can do without `win` only if its
      // loss leaves everything that the solution needs in place.
      playtest::Solution(assets, {.folder = loss.level}).Play(*player);
    }
    player->WaitUntil([&] { return player->won(); }, "the win", 5);
  }
}

/// A tool held when the clock runs out, let go under the lose popup.
struct HeldCase {
  const char* what;
  std::string level;
  // The finger must stay down, since the test lifts it only after the loss.
  std::function<void(Player&, Assets&)> hold;  ///< from the start, leaving a finger down
  std::function<void(Player&)> check;          ///< after Continue; a fresh touch must work as before
};

bool Playing(Player& player, const std::string& particles) {
  return player.Find<ParticleSystem>(particles).isPlaying();
}

const HeldCase kHeld[] = {
    {"the hose", "ExtraLevels/002-car-wash",
     [](Player& player, Assets&) {
       player.Press(player.At("hose"));
       player.Move(player.At("hose") + Canvas(-60, 0));
     },
     [](Player& player) {
       // Checked before the new touch: the finger was lifted under the popup, and the water must
       // have stopped all the same.
       EXPECT_FALSE(Playing(player, "water")) << "sprays on its own";
       player.Press(player.At("hose"));
       player.Step(5);
       EXPECT_TRUE(Playing(player, "water"));
       player.Release();
     }},
    {"the broom", "ExtraLevels/008-buried-treasure",
     [](Player& player, Assets&) {
       player.Press(player.At("broom"));
       player.Move(player.At("broom") + Canvas(-200, 100));
     },
     [](Player& player) {
       EXPECT_FALSE(Playing(player, "bristles")) << "sweeps on its own";
       // Taken after Continue, so the last check compares with where the broom lay just before
       // this sweep.
       const Vec2 home = player.At("broom");
       player.Press(home);
       player.Glide(home + Canvas(-200, 100));
       EXPECT_TRUE(Playing(player, "bristles"));
       player.Release();
       player.Wait(1);
       EXPECT_THAT(player.At("broom"), IsNear(home, 0.05f)) << "back home after the sweep";
     }},
    {"the ball pulled back", "ExtraLevels/007-funfair",
     [](Player& player, Assets& assets) {
       // The level's solution plays up to the point where the ball can be taken in hand.
       playtest::Solution(assets, {.folder = "ExtraLevels/007-funfair"}).PlayUntilHandOver(player, 1);
       const Vec2 ball = player.At("ball");
       player.Press(ball + Canvas(0, -80));
       player.Glide(ball + Canvas(-150, -150));
     },
     [](Player& player) {
       EXPECT_FALSE(player.Find("arrow").shown()) << "the old aim is kept";
       const Vec2 ball = player.At("ball");
       player.Press(ball + Canvas(0, -80));
       // The held pull went to the left and this one goes to the right. The ball flies against the
       // pull, so a smaller x can only come from the new aim.
       player.Glide(ball + Canvas(150, -150));
       player.Release();
       player.Wait(0.3f);
       EXPECT_TRUE(player.First<BlockBallItemController>().flying());
       EXPECT_LT(player.At("ball").x, ball.x - 0.2f) << "thrown along the new aim";
     }},
};

TEST_F(ContinueTest, AToolHeldAtTheLossIsLetGoAndTouchedAnewAfterContinue) {
  for (const HeldCase& held : kHeld) {
    SCOPED_TRACE(held.what);
    Assets& assets = PlayAsExtraLevel("use: " + held.level + "/scene");
    held.hold(*player, assets);
    player->WaitUntil([&] { return player->lost(); }, "the loss", 200);
    // Gives the lose popup time to come up, so that the finger lifts with the popup already over
    // the level.
    player->Wait(0.5f);
    player->Release();
    go->Click(UIConfig::ExtraLose, "continue");
    CompleteHouseAd(*player);
    player->Wait(1);
    ASSERT_FALSE(player->lost());
    held.check(*player);
  }
}

}  // namespace
}  // namespace fb
