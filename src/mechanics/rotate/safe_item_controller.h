#pragma once

#include <optional>

#include "engine/render/image.h"
#include "mechanics/common/deck.h"
#include "mechanics/rotate/turning_item.h"
#include "runtime/life_controller.h"

namespace fb {

/// The dial of a safe. It asks its questions in a random order, and is judged a moment after it is let go,
/// but only when that touch turned it: a tap just nudges it, to show that it turns, and costs nothing. A
/// right answer is ticked beside its own question for a moment before the next one comes up. One finger turns
/// it at a time: others that come down meanwhile do nothing, not even when it lifts.
class SafeItemController : public TurningItem {
 public:
  static constexpr float kTickSeconds = 0.9f;  ///< a right answer stays ticked beside its question

  std::vector<Sprite> mathSprites;  ///< the questions
  std::vector<float> targetRotate;  ///< their answers, as world angles of the dial
  Required<Image> mathImage;
  float extraCheck = 0;     ///< degrees of tolerance, which does not reach across 0
  float timeWaitCheck = 0;  ///< seconds in which a new grab calls the judgement off
  Ref<LifeController> lifeController;
  Required<Object> rightObject, wrongObject;

  void CheckWinLose();

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SafeItemController, TurningItem, targetRotate, mathSprites, mathImage, extraCheck, timeWaitCheck,
            lifeController, rightObject, wrongObject)

 private:
  void AskNext();
  void HideMarks();
  void Nudge();
  void NextQuestion();
  /// Brings up the next question now, if a right answer is still being ticked.
  void MoveOn();

  Deck step;
  int question = 0;            ///< the index of the one on show
  int curStep = 0;             ///< how many have been answered
  float angleDiffrent = 0;     ///< from the finger to the dial's right axis
  std::optional<int> finger_;  ///< the one that turns it
  bool turned_ = false;        ///< by the touch that is on it
};

}  // namespace fb
