#pragma once

#include <vector>

#include "mechanics/shooting/shooting_win_pos.h"

namespace fb {

class ShootingRandomSpawnPosManager;

/// A target of a wave, which travels its lane along its right axis.
class ShootingMoveWinPos : public HitCountingWinPos {
 public:
  enum class EndMovingType { TurnOff, StopMoving };

  LayerMask checkMask;  ///< what it must not reach
  EndMovingType onEndMove = EndMovingType::TurnOff;

  /// Launches it; in world units.
  void Setup(ShootingRandomSpawnPosManager& owner, Vec2 from, Vec2 to, float size, float speed);
  using WinPosCheck::Setup;
  void TurnOff();
  /// Stops it where it is, shown, and takes no more hits.
  void Freeze();
  void CheckTouchCollider();

  void AddStep() override;
  void Update() override;

  COMPONENT(ShootingMoveWinPos, HitCountingWinPos, checkMask, onEndMove)

 private:
  Ref<ShootingRandomSpawnPosManager> manager;
  float moveSpeed = 0;
  bool isMoving = false;
  Vec2 endPos{0};
};

/// Sends targets down random lanes. Solved when enough are shot down before any gets through. One that gets
/// through stops the raid where it stands and munches the piece of what it reached that is nearest to it;
/// after a beat the targets go, the piece grows back and a new wave begins from none down.
class ShootingRandomSpawnPosManager : public BaseItemController {
 public:
  std::vector<Ref<Object>> turnOnObject;  ///< what is defended; shown again for every wave
  // Ranges to draw from.
  Vec2i targetNumNeed{0};   ///< both ends included
  Vec2 randomSpawnTime{0};  ///< seconds
  Vec2 randomSize{0};
  Vec2 randomMoveSpeed{0};  ///< world units a second
  Required<ShootingMoveWinPos> prefabs;
  Required<Object> itemParent;
  std::vector<Ref<Object>> startPos, endPos;  ///< of each lane
  SoundId loseSFX;

  void OnTargetDie();
  /// A target got through, to `reached`.
  void OnTargetHit(ShootingMoveWinPos& target, Object& reached);
  /// A target got through, and the wave is not yet begun again.
  bool Raided() const { return HasCall("ResetGame"); }
  /// Starts a wave.
  void ResetGame();
  void RecycleAll();
  ShootingMoveWinPos& GetObject();

  void OnDragItem(Vec2) override {}
  void Validate(Checker& check) const override;
  void Start() override;
  void OnDisable() override;

  COMPONENT(ShootingRandomSpawnPosManager, BaseItemController, turnOnObject, targetNumNeed, randomSpawnTime,
            randomSize, randomMoveSpeed, prefabs, itemParent, startPos, endPos, loseSFX)

 private:
  Routine SpawnIE();

  int numNeed = 0, curNum = 0;
  std::vector<Ref<ShootingMoveWinPos>> winPos;
  Ref<Object> eaten;  ///< the piece munched in the last raid, until it grows back
  Vec2 eatenScale{1};
  RoutineHandle spawnCoroutine;
};

}  // namespace fb
