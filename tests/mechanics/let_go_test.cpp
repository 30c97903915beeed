// Every shipped level, with a finger on each of its items in turn when play stops.

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "mechanics/common/draggable_item.h"
#include "playtest/level.h"
#include "runtime/base_item_controller.h"
#include "runtime/game_manager.h"
#include "runtime/input_controller.h"
#include "services/sound_manager.h"
#include "support/test_game.h"

namespace fb {
namespace {

/// The items that a finger at their middle reaches, in tree order.
std::vector<BaseItemController*> Touchable(const Player& player) {
  std::vector<BaseItemController*> items = player.All<BaseItemController>();
  std::erase_if(items, [](BaseItemController* item) {
    return InputController::Ins->ItemAt(Player::At(item->object())) != item;
  });
  return items;
}

std::vector<std::string> LoopsPlaying() {
  std::vector<std::string> names;
  for (const AudioSource* source : SoundManager::Ins->sources()) {
    if (source && source->isPlaying() && source->loop) names.push_back(source->clip->name);
  }
  return names;
}

/// What a hold may have set going, in the order of the level's tree, which is the same on each load.
struct Held {
  std::vector<float> fills;
  std::vector<bool> emitting;

  explicit Held(const Player& player) {
    for (const Image* image : player.level().GetAll<Image>()) fills.push_back(image->fillAmount);
    for (const ParticleSystem* effect : player.level().GetAll<ParticleSystem>())
      emitting.push_back(effect->isPlaying());
  }
};

/// Presses an item, moves the finger a little for a few frames, then lifts it, or else stops play as the
/// clock does and lifts it under the popup. Then waits a second.
struct Round {
  std::string item;
  bool carried = false;  ///< the item follows the finger
  Vec2 home{0}, finger{0}, after{0};
  std::optional<Held> before, later;
  std::vector<std::string> loops;
};

Round Play(Stage& stage, Player& player, const playtest::Level& level, size_t index, bool stop) {
  stage.StartLevel(level);
  player.Step(2);
  const std::vector<BaseItemController*> items = Touchable(player);
  Round round;
  if (index >= items.size()) return round;
  const Object& item = items[index]->object();
  round.item = fmt::format("{} ({})", item.name, items[index]->type().name);
  round.carried = dynamic_cast<DraggableItem*>(items[index]);
  round.home = item.position();
  round.before.emplace(player);
  Vec2 finger = Player::At(item);
  player.Press(finger);
  for (int frame = 0; frame < 6; ++frame) player.Move(finger += Canvas(8, 5));
  round.finger = item.position();
  // Both rounds take the same time, so that what fills by the clock alone, as a toaster's bar, fills alike.
  if (stop) GameManager::Ins->OnLose();
  player.Step(3);
  if (stop) {
    for (const std::string& loop : LoopsPlaying()) round.loops.push_back(loop + " at the loss");
  }
  player.Release();
  player.Wait(1);
  round.later.emplace(player);
  round.after = item.position();
  if (stop) {
    GameManager::Ins->OnContinue();
    player.Wait(0.5f);
    for (const std::string& loop : LoopsPlaying()) round.loops.push_back(loop + " after Continue");
  }
  return round;
}

/// What the stop left going that the release did not.
std::vector<std::string> GoesOn(const Round& released, const Round& stopped) {
  std::vector<std::string> faults = stopped.loops;
  const Held &was = *stopped.before, &let = *released.later, &now = *stopped.later;
  // Play may have made more objects meanwhile, as pools do; only as many as each round has are compared.
  for (size_t i = 0; i < std::min({was.fills.size(), let.fills.size(), now.fills.size()}); ++i) {
    if (std::abs(now.fills[i] - was.fills[i]) > std::abs(let.fills[i] - was.fills[i]) + 0.01f)
      faults.push_back(fmt::format("image {} has filled on to {}", i, now.fills[i]));
  }
  for (size_t i = 0; i < std::min({was.emitting.size(), let.emitting.size(), now.emitting.size()}); ++i) {
    if (now.emitting[i] && !let.emitting[i] && !was.emitting[i])
      faults.push_back(fmt::format("effect {} plays on", i));
  }
  return faults;
}

TEST(LetGoTest, WhenPlayStopsNothingHeldGoesOnAndNothingIsLeftWhereItWouldNotStay) {
  Stage stage(ShippedAssets());
  Player player(stage);
  for (const playtest::Level& level : playtest::ReadCatalogue(ShippedAssets())) {
    if (level.type == GameType::Challenge) continue;
    for (size_t index = 0;; ++index) {
      const Round released = Play(stage, player, level, index, false);
      if (released.item.empty()) break;
      const Round stopped = Play(stage, player, level, index, true);
      SCOPED_TRACE(level.name() + ", " + stopped.item);
      EXPECT_THAT(GoesOn(released, stopped), testing::IsEmpty());
      const bool goesHome = distance(released.after, released.home) < 0.05f;
      const bool moved = distance(stopped.finger, stopped.home) > 0.05f;
      if (stopped.carried && goesHome && moved) {
        EXPECT_THAT(stopped.after, IsNear(stopped.home, 0.05f)) << "left at the finger";
      }
    }
  }
}

}  // namespace
}  // namespace fb
