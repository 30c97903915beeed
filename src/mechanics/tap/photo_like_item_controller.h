#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// A photo that is solved by liking it: with a quick series of taps, or with its heart button.
class PhotoLikeItemController : public TappedItem {
 public:
  Required<Image> heartIcon;  ///< pops up over the photo
  int numClickNeed = 0;
  float maxTimeBetweenClick = 0;  ///< seconds
  Required<Image> heartButton;
  std::vector<Sprite> heartButtonSprite;  ///< not liked, liked
  Required<Text> likeNumText;
  int likeStartNum = 0;

  /// The like. Repeating it shows the heart again, but counts no further.
  void OnCheck();
  /// For an interface button.
  void OnHeartClick() { OnCheck(); }

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override { check.AtLeast(heartButtonSprite, 2); }
  void Start() override { ShowLiked(false); }

  COMPONENT(PhotoLikeItemController, TappedItem, heartIcon, numClickNeed, maxTimeBetweenClick, heartButton,
            heartButtonSprite, likeNumText, likeStartNum)

 private:
  /// Sets the button and the count, and leaves the big heart invisible.
  void ShowLiked(bool liked);

  int curNumClick = 0;  ///< in this series
  double preClickTime = 0;
  HeldTween effect;
};

/// The heart button under a photo.
class HeartController : public TappedItem {
 public:
  Required<PhotoLikeItemController> photoLikeItem;

  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(HeartController, TappedItem, photoLikeItem)
};

}  // namespace fb
