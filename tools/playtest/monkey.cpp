/*
 * Plays levels with random fingers and throws Stuck when the game reaches a broken state: a
 * position that is not finite, input that stays off, or a loop that plays on after the level.
 * Monkey splits a level's frames into rounds, each on a fresh Stage with a seed of its own. The
 * rounds of a level share one Random, seeded from the job's seed and the level's id, so a level
 * starts from the same random state whichever others are chosen.
 */
#include "playtest/monkey.h"

#include "engine/physics/collider.h"
#include "engine/render/draw_scene.h"
#include "engine/scene/input.h"
#include "playtest/player.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"
#include "runtime/game_manager.h"
#include "runtime/input_controller.h"
#include "services/sound_manager.h"

namespace fb::playtest {
namespace {

/// Short enough that no ad break comes.
constexpr int kLongestRound = 2400;
/// No level switches input off for this long while it is still being played.
constexpr int kLongestDeadTime = 10 * Time::kFrameRate;

void CheckFinite(const Player& player) {
  for (const Object* object : player.level().Subtree()) {
    // One test covers the three numbers, since a NaN or an infinity in any of them leaves the sum
    // not finite.
    if (!std::isfinite(object->position().x + object->position().y + object->angle())) {
      throw Stuck("\"" + object->name + "\" is nowhere");
    }
  }
}

void CheckNoLoops(const std::string& when) {
  for (const AudioSource* source : SoundManager::Ins->sources()) {
    if (source && source->isPlaying() && source->loop)
      throw Stuck(source->clip->name + " still plays " + when);
  }
}

/// Plays one level until it ends or the frames run out, then leaves it at once. Gives the frames used.
int MonkeyRound(const Job& job, const Level& level, Random& random, int frames) {
  StageOptions options = job.stage;
  options.seed = random.Int(0, INT32_MAX);
  Stage stage(job.assets, options);
  Player player(stage);
  RandomFingers fingers(stage, random, [&] { return PointInLevel(player, random); });
  stage.StartLevel(level);
  // Half the rounds begin partway through the solution, so that the fingers also meet later
  // states. The upper bound is itself random, which favours short parts. These steps are not
  // counted in the frames used.
  if (random.Chance(0.5f)) Solution(job.assets, level).PlayPart(player, random.Int(0, random.Int(0, 1500)));

  int frame = 0;
  for (int dead = 0; frame < frames && GameManager::Ins->playing(); ++frame) {
    fingers.Step();
    // Counts frames in a row with input off; a single frame with input on starts it again from 0.
    dead = InputController::Ins->IsPlaying() ? 0 : dead + 1;
    if (dead > kLongestDeadTime) throw Stuck("input has been switched off for good");
    if (frame % 30 == 0) CheckFinite(player);
    if (random.Chance(0.001f)) GameManager::Ins->OnReplay();
  }
  if (!GameManager::Ins->playing()) {
    // RandomFingers::Step is not called from here on, so fingers still down would stay pressed
    // while the ending plays.
    fingers.LiftAll();
    stage.Step(random.Int(3, 200));
    CheckNoLoops("after the level has ended");
  }
  if (level.type != GameType::Challenge && random.Chance(0.3f)) {
    GameManager::Ins->OnSkipLevel();
    stage.Step(3);
  }
  if (GameManager::Ins->level()) GameManager::Ins->QuitGame();
  stage.Step(3);
  CheckNoLoops("after the level was left");
  // Counts at least one frame even if the level ended at once, so that the loop in Monkey always
  // gets nearer its end.
  return frame + 1;
}

}  // namespace

Vec2 PointInLevel(const Player& player, Random& random) {
  std::vector<Collider*> colliders = player.All<Collider>();
  // While both kinds of collider exist, about 54% of points (0.6 * 0.9) fall on items, 36% on a
  // collider of any layer and 10% anywhere in the play area.
  if (random.Chance(0.6f)) {
    std::erase_if(colliders,
                  [](Collider* c) { return !InputController::Ins->itemMask.Has(c->object().layer); });
  }
  if (colliders.empty() || random.Chance(0.1f)) return random.PointIn(kPlayArea);
  const Rect bounds = random.Pick(colliders)->bounds();
  return glm::clamp(random.Chance(0.5f) ? bounds.center() : random.PointIn(bounds), kPlayArea.min(),
                    kPlayArea.max());
}

void RandomFingers::Step() {
  for (int id = 0; id < std::ssize(fingers_); ++id) Step(id, fingers_[id]);
  stage_.Step();
  if (random_.Chance(0.05f)) DrawScene(stage_.scene(), stage_.scene().view().pixels(), list_);
}

void RandomFingers::LiftAll() {
  for (int id = 0; id < std::ssize(fingers_); ++id) {
    // Fingers already up are skipped, so a second call releases nothing.
    if (!std::exchange(fingers_[id].down, false)) continue;
    stage_.scene().input().Release(id, stage_.scene().view().WorldToScreen(fingers_[id].position));
  }
}

void RandomFingers::Step(int id, Finger& finger) {
  Input& input = stage_.scene().input();
  const auto onScreen = [&] { return stage_.scene().view().WorldToScreen(finger.position); };
  // framesLeft starts at 0, so the first call falls through to the press below, and all three
  // fingers come down in the first frame.
  if (--finger.framesLeft > 0) {
    if (!finger.down || finger.speed == 0) return;
    // At its goal a finger rests, with a 15% chance in each frame of setting off again. One in
    // five of those new goals may lie anywhere on the canvas, even outside the play area.
    if (distance(finger.position, finger.goal) < 0.01f) {
      if (!random_.Chance(0.15f)) return;
      const Vec2 halfView = stage_.scene().view().canvasSize() / kCanvasPerWorld / 2.f;
      finger.goal =
          random_.Chance(0.2f) ? random_.PointIn(Rect::FromCorners(-halfView, halfView)) : choosePoint_();
    }
    const Vec2 way = finger.goal - finger.position;
    finger.position += Normalized(way) * std::min(finger.speed, length(way));
    return input.Move(id, onScreen());
  }

  finger.down = !finger.down;
  if (finger.down) {
    finger.position = choosePoint_();
    finger.goal = choosePoint_();
    // 30% of presses hold still, 7% (0.7 * 0.1) leap up to 20 units a frame, and the rest drag
    // slowly.
    finger.speed = random_.Chance(0.3f) ? 0 : random_.Chance(0.1f) ? 20 : random_.Float(0.03f, 0.4f);
    finger.framesLeft = random_.Int(1, random_.Chance(0.5f) ? 6 : 150);
    input.Press(id, onScreen());
  } else {
    finger.framesLeft = random_.Int(1, id == 0 ? 25 : 200);
    random_.Chance(0.02f) ? input.Cancel(id) : input.Release(id, onScreen());
  }
}

bool Monkey(const Job& job, int frames) {
  const bool well = job.ForEachLevel([&](const Level& level) {
    Random random(job.stage.seed * 1000 + level.id);
    for (int left = frames; left > 0;)
      left -= MonkeyRound(job, level, random, std::min(left, random.Int(1, kLongestRound)));
  });
  if (well && !job.levels.empty())
    fmt::print("{} frames on each of {} levels found nothing\n", frames, job.levels.size());
  // The screens come first in the condition, so they are tried even when a level has failed.
  return (!job.screens || MonkeyScreens(job, frames)) && well;
}

}  // namespace fb::playtest
