#pragma once

#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "mechanics/common/deck.h"
#include "mechanics/common/tapped_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/life_controller.h"

namespace fb {

class CapchaItemManager;

/// A tile of the grid. A tap flips it, and it comes back with another picture.
class CapchaItemController : public TappedItem {
 public:
  Required<Image> image;
  Required<Collider> checkCollider;  ///< off during a flip
  Required<CapchaItemManager> manager;
  Ref<LifeController> lifeController;

  bool IsRight() const { return isRight; }
  void SetupItem(const Sprite& sprite, bool right);

  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(CapchaItemController, TappedItem, image, checkCollider, manager, lifeController)

 private:
  bool isRight = false;
};

/// A grid of right and wrong pictures. It hands out `numNeed` right ones in all, and is solved once they have
/// been tapped.
class CapchaItemManager : public TappedItem {
 public:
  std::vector<Sprite> rightSprites, wrongSprites;
  std::vector<Ref<CapchaItemController>> capchaItems;
  int numNeed = 5;
  int numRandomRightItem = 3;  ///< in the first deal
  Ref<BaseGameplayEffectController> onCheckEffect, wrongEffect;

  /// Judges a tile that is halfway through its flip, and gives it its next picture.
  void OnItemClick(CapchaItemController& item);

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(CapchaItemManager, TappedItem, rightSprites, wrongSprites, capchaItems, numNeed,
            numRandomRightItem, onCheckEffect, wrongEffect)

 private:
  void Deal(CapchaItemController& item, bool right);

  Deck randomRightSpriteId, randomWrongSpriteId;
  int numRightItemHave = 0;  ///< right pictures handed out
  int curNum = 0;            ///< and tapped
};

}  // namespace fb
