/*
 * Plays games of aiming, either by following a target with a held finger or by working out one
 * shot at a time. Chase and LowestTarget serve the first kind and are shared by the gun and the
 * brick game. Positions are read again as the play goes on, since guns, targets and the ball move
 * while frames pass. The loops over shots and frames are bounded, so a game that does not end
 * cannot hold them for ever.
 */
#include "mechanics/aim_throw/block_ball_item_controller.h"
#include "mechanics/shooting/shooter_item_controller.h"
#include "mechanics/shooting/shooting_gun_controller.h"
#include "mechanics/shooting/shooting_gun_merge_manager.h"
#include "mechanics/shooting/shooting_win_pos.h"
#include "playtest/player.h"

namespace fb::playtest {
namespace {

constexpr int kPatience = 90 * Time::kFrameRate;  // frames

/// One frame of following something sideways, no faster than a hand would.
void Chase(Player& player, float x) {
  const Vec2 finger = player.fingerPosition();
  // Canvas units a second become world units a frame. If that came to 0.15, a target 0.4 away
  // would take moves of 0.15, 0.15 and 0.1.
  const float reach = Player::kEasySpeed / kCanvasPerWorld / Time::kFrameRate;
  player.Move(finger + Vec2(std::clamp(x - finger.x, -reach, reach), 0));
}

const Object* LowestTarget(const Player& player) {
  const auto targets = player.All<HitCountingWinPos>();
  // Callers have to deal with null, which means that no target shows at the moment.
  if (targets.empty()) return nullptr;
  return &std::ranges::min(targets, {}, [](auto* each) { return each->object().position().y; })->object();
}

}  // namespace

/// Holds the gun under the lowest target.
STRATEGY(Gun) {
  const auto& gun = player.First<ShootingGunController>();
  player.Press(gun.object().position());
  for (int frame = 0; frame < kPatience && gun.active() && !player.won(); ++frame) {
    const Object* target = LowestTarget(player);
    // With no target in sight the finger stays down where it is and a frame passes.
    target ? Chase(player, target->position().x) : player.Step();
  }
  player.Release();
}

/// Merges two guns of the bench at a time, and stands the result in each lane.
STRATEGY(MergeGuns) {
  const auto& board = player.First<ShootingGunMergeManager>();
  const auto spare = [&] {
    auto guns = player.All<ShootingGunMergeController>();
    std::erase_if(guns, [](auto* gun) { return gun->IsShotPos(); });
    return guns;
  };
  for (int lane = 0; lane < board.shotMapSize.x; ++lane) {
    // Each lane uses up two guns, so the bench may have to fill again before the next.
    player.WaitUntil([&] { return spare().size() >= 2; }, "two guns on the bench");
    const auto guns = spare();
    // Copied before the drag, because the second drag starts from this place and must not depend
    // on what became of either gun.
    const Vec2 merged = guns[1]->object().position();
    player.Drag(guns[0]->object().position(), merged);
    player.Drag(merged, board.itemParent->ToWorld(board.GetCanvasPosFromShotMapPos({lane, 0})));
  }
  // Waits for up to 60 seconds in place of the usual 20, as the guns now do the rest.
  player.WaitUntil([&] { return player.won(); }, "the last target", 60);
}

STRATEGY(Crosshair) {
  const auto& shooter = player.First<ShooterItemController>();
  for (int shot = 0; shot < 60 && !shooter.isCheck; ++shot) {
    const Object& target = player.First<ShooterWinPos>().object();
    const auto aim = [&] {
      // Keeps the offset between the moved object and the point that has to hit: if checkPos is 1
      // above moveObject, the finger goes 1 below the target. It is worked out again for the
      // glide, since the press has taken a frame.
      return target.position() + shooter.moveObject->position() - shooter.checkPos->position();
    };
    player.Press(aim() - Vec2(0, 0.6f));
    player.Glide(aim());
    player.Release();
    player.Wait(shooter.bulletMoveTime + 0.3f);
  }
}

/// Aims straight at a brick, and keeps the paddle under the ball.
STRATEGY(BrickBreaker) {
  const auto& game = player.First<BlockBallItemController>();
  const Object& ball = game.ball->object();
  for (int shot = 0; shot < 60 && !game.blockManager->isCheck; ++shot) {
    const Object* brick = LowestTarget(player);
    if (!brick) throw Stuck("no brick shows, yet the wall is not cleared");
    // Pulls one unit away from the brick, as with a sling: for a brick straight above a ball at
    // (0, -2) the drag ends at (0, -3).
    player.Drag(ball.position(), ball.position() - Normalized(brick->position() - ball.position()));
    player.Press(game.moveTarget->position());
    for (int frame = 0; frame < kPatience && game.flying() && !game.blockManager->isCheck; ++frame) {
      // A ball at x = 2.3 is followed only as far as 1.8.
      Chase(player, Clamp(ball.position().x, {-1.8f, 1.8f}));
    }
    player.Release();
  }
}

}  // namespace fb::playtest
