#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/render/raw_image.h"
#include "mechanics/common/held_sound.h"
#include "mechanics/common/tapped_item.h"
#include "mechanics/sort_merge/color_sort_item_manager.h"

namespace fb {

/// One slot of a tube, lit while a tile is in it.
class ColorTileController : public Component {
 public:
  Required<Image> image;

  ColorType Type() const { return type_; }
  bool IsOn() const { return image->enabled(); }
  void SetColorType(ColorType type);
  void TurnOnOff(bool isOn) { image->SetEnabled(isOn); }

  COMPONENT(ColorTileController, Component, image)

 private:
  ColorType type_ = ColorType::Red;
};

/// A tube of the water sort. It is judged at start and after each pour that it takes part in. The pour is
/// laid out for siblings of 132 x 480 with their pivots at the top left; `checkedSFX` loops while one is
/// being filled.
class ColorSortItemController : public TappedItem {
 public:
  /// Some liquid of one colour: a whole tile, or what is left of one.
  struct Portion {
    ColorType type;
    float amount;
  };

  int ItemId = 0;  ///< rises from left to right
  Required<ColorSortItemManager> manager;
  std::vector<Ref<ColorTileController>> tileColors;  ///< bottom first
  std::vector<ColorType> initColorType;
  /// The surface that rises or falls in a pour, in place of the tiles that are on their way.
  Required<RawImage> waveEffect;
  /// Where a stream into this tube starts, and where it ends if the tube is empty.
  Required<Object> dropEffectPos, emptyDropEffectPos;

  color_sort::Tiles tiles() const;
  /// What is to be seen in it now, bottom first.
  std::vector<Portion> portions() const;
  /// Liquid is running out over the lip.
  bool spilling() const;

  bool CanSelect() const { return curTopColor >= 0; }
  ColorType GetTopColorType() const { return tileColors.at(curTopColor)->Type(); }
  int GetNumRemove() const { return color_sort::TopRun(tiles()); }
  bool CheckCanSort(ColorType type, int numAdd) const { return color_sort::Accepts(tiles(), type, numAdd); }
  void CheckIsPass() { isCheck = color_sort::IsSorted(tiles()); }
  void RemoveColor(int numDown);
  void AddColor(ColorType type, int numUp);

  void OnSelect();
  void OnDeselect();
  /// Pours the run on top into `other`, with `effect` as the stream.
  void MoveSort(ColorSortItemController& other, LineRenderer& effect);
  /// The tilt at which a tube with that top slot begins to spill, and the one that drains it down to there.
  static float GetStartRotateAngle(int index);
  static float GetEndRotateAngle(int index);
  Tween MoveDownWave(ColorType type, int numDown);
  Tween MoveUpWave(ColorType type, int numUp);
  Tween GetWaterEffect(LineRenderer& effect, float totalRotateTime);
  void UpdateColorTileRotate();
  Vec2 GetTargetEffectPos() const;

  void OnEndTouchItem() override { manager->OnItemSelect(*this); }

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(ColorSortItemController, TappedItem, ItemId, manager, tileColors, initColorType, waveEffect,
            dropEffectPos, emptyDropEffectPos)

 private:
  /// Shows the surface on top of the tiles, and gives the tween that takes it to so many tiles' height.
  Tween MoveWave(ColorType type, int toTiles);
  Tween Tilt(float angle, float seconds);
  /// Takes the left (0) or right (1) corner of the lip as the pivot, without moving.
  void PivotOn(float corner);
  void EndPour(ColorSortItemController& other);

  Vec2 originPos{0};  ///< anchored
  HeldTween effectTween;
  int curTopColor = -1;  ///< the highest lit slot
  HeldSound sfxSource;
  ColorType waveType_ = ColorType::Red;
};

}  // namespace fb
