#pragma once

#include "engine/render/image.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// Shows the next of its pictures at each tap, and is solved while a tap has left it on the winning one.
class TouchChangeNumberController : public TappedItem {
 public:
  Required<Image> numberImage;
  std::vector<Sprite> numberSprite;
  int startNumber = 0;  ///< an index; one beyond the pictures means the last
  int winNumber = 0;

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(TouchChangeNumberController, TappedItem, numberImage, numberSprite, startNumber, winNumber)

 private:
  int curNumber = 0;
};

}  // namespace fb
