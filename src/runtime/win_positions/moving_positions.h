#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/image.h"
#include "runtime/win_positions/win_pos_check.h"

// Win positions that move. Places are world units, speeds are those a second, and pairs are (least,
// greatest).

namespace fb {

/// Falls again and again from a random place above.
class DropWinPosCheck : public WinPosCheck {
 public:
  Vec2 xBorder{0};
  Vec2 yBorder{0};  ///< where a fall ends, and where it starts
  Vec2 randomY{0};  ///< added to the start
  float speed = 0;
  float startWayTime = 0;  ///< seconds before the first fall

  void Start() override;
  void Update() override;

  COMPONENT(DropWinPosCheck, WinPosCheck, xBorder, yBorder, randomY, speed, startWayTime)

 private:
  void Respawn();

  bool isMove = false;
};

/// Roams within borders until it is hit. Its picture should face left.
class MoveWinPosCheck : public WinPosCheck {
 public:
  Required<Image> targetImage;
  std::vector<Sprite> targetSprites;  ///< roaming, hit
  std::vector<Ref<Object>> endExtra;  ///< shown by the hit
  Vec2 xBorder{0}, yBorder{0};
  float moveSpeed = 0;
  SoundId moveSFX;
  Vec2 randomSoundTime{0};  ///< seconds between two sounds

  void OnHit();

  void Setup() override;
  void Validate(Checker& check) const override;
  void Start() override;
  void Update() override;
  void OnDisable() override { CancelCalls(); }

  COMPONENT(MoveWinPosCheck, WinPosCheck, targetImage, targetSprites, endExtra, xBorder, yBorder, moveSpeed,
            moveSFX, randomSoundTime)

 private:
  void SetRoaming(bool roaming);
  void TurnTo(float angle);
  void PlayMoveSoundLater();

  bool isMoving = false;
};

/// Falls away after enough hits.
class RemoveWinPosCheck : public WinPosCheck {
 public:
  int numRemove = 0;
  /// Should start out of the simulation. Queries skip its colliders until then, so put it on a child.
  Required<Rigidbody> rb;
  std::vector<Ref<Object>> turnOnObject;
  float minY = -6.5f;  ///< where it disappears
  /// The share of its size that `rb` is down to by the last hit before it falls. Each hit takes it a step
  /// nearer, and it stays so: what is half done looks half done.
  float washedScale = 1;

  void AddStep() override;
  void Update() override;

  COMPONENT(RemoveWinPosCheck, WinPosCheck, numRemove, rb, turnOnObject, minY, washedScale)

 private:
  int curNum = 0;
  Vec2 fullScale_{1};
};

}  // namespace fb
