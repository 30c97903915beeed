#include "mechanics/rotate/safe_item_controller.h"
#include "mechanics/tap/capcha_item_manager.h"
#include "playtest/player.h"
#include "runtime/win_positions/moving_positions.h"

namespace fb::playtest {
namespace {

/// Taps the first T that is wanted, pausing after each tap, until none is.
template <class T, class IsWanted>
void TapEach(Player& player, IsWanted isWanted) {
  constexpr int kMostTaps = 50;
  for (int taps = 0; taps < kMostTaps; ++taps) {
    const std::vector<T*> all = player.All<T>();
    const auto next = std::ranges::find_if(all, isWanted);
    if (next == all.end()) return;
    player.Tap((*next)->object());
    player.Wait(0.4f);
  }
}

}  // namespace

STRATEGY(HitRoamers) {
  TapEach<MoveWinPosCheck>(player, [](MoveWinPosCheck* target) { return target->checkCollider->enabled(); });
}

STRATEGY(Capcha) { TapEach<CapchaItemController>(player, &CapchaItemController::IsRight); }

STRATEGY(Safe) {
  constexpr float kReach = 0.7f;  // world units from the middle of the dial
  constexpr int kFrames = 20;
  const auto& safe = player.First<SafeItemController>();
  const Object& dial = *safe.rotateTarget;
  for (size_t asked = 0; asked < safe.mathSprites.size(); ++asked) {
    const auto question = std::ranges::find(safe.mathSprites, safe.mathImage->sprite);
    if (question == safe.mathSprites.end())
      throw Stuck("the dial asks a question that the safe does not know");
    float turn = DeltaAngle(dial.angle(), safe.targetRotate[question - safe.mathSprites.begin()]);
    if (std::abs(turn) < 1) turn += 360;  // a dial that is not turned is not judged
    const Vec2 arm = dial.up() * kReach;
    player.Press(dial.position() + arm);
    for (int i = 1; i <= kFrames; ++i) player.Move(dial.position() + Rotated(arm, turn * i / kFrames));
    player.Release();
    player.Wait(safe.timeWaitCheck + SafeItemController::kTickSeconds + 0.3f);
  }
}

}  // namespace fb::playtest
