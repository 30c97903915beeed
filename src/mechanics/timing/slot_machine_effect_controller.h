#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"

namespace fb {

/// One cell of a reel. Positions are world units.
class SlotSpinItemController : public Component {
 public:
  Required<Image> skinIcon;
  Required<Object> rectTrans;
  int itemId = 0;    ///< which symbol it shows
  int moveToId = 0;  ///< which of the strip's positions it is at, or moving to

  void Setup(int newMoveToId, int newItemId, Vec2 pos, const Sprite& icon);
  void MoveToPos(int newMoveToId, Vec2 curPos, Vec2 targetPos, float moveTime);
  void SetIcon(const Sprite& icon);

  void OnDisable() override { moveTween.Kill(); }

  COMPONENT(SlotSpinItemController, Component, skinIcon, rectTrans)

 private:
  HeldTween moveTween;
};

/// A reel: its cells step down a strip of positions, and come back in at the top with the next symbol.
class SlotMachineEffectController : public Component {
 public:
  /// Every reel has at least this many symbols.
  static constexpr int kFewestSymbols = 4;

  struct SpinData {
    int Id = 0;  ///< its place in the list
    Sprite Icon;

    void Validate(Checker& check) const { check.Set(Icon); }
    RECORD(Id, Icon)
  };

  int moveTime = 0;  ///< steps in a spin
  std::vector<Ref<SlotSpinItemController>> spinItem;
  /// From where the cells leave to where they enter; the middle one gives the result.
  std::vector<Ref<Object>> movePos;
  std::vector<SpinData> listData;

  /// Deals the cells. The callback is told the symbol that each spin stops on.
  void SetupBox(std::function<void(int)> onStop);
  /// Deals the cells from that symbol on, or from any if it is negative, and spins.
  void StartSpin(int overrideStartId = -1);
  bool spinning() const { return spin_.running(); }

  void Validate(Checker& check) const override;
  void OnDisable() override { StopAllRoutines(); }

  COMPONENT(SlotMachineEffectController, Component, moveTime, spinItem, movePos, listData)

 private:
  void Deal(int startId);
  Routine Spin();
  void StepDown(SlotSpinItemController& cell, float seconds);

  std::function<void(int)> onComplete;
  RoutineHandle spin_;
};

}  // namespace fb
