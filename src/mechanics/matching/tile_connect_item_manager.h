#pragma once

#include "mechanics/common/tile_board.h"
#include "mechanics/matching/connect_rules.h"

namespace fb {

class TileConnectItemManager;

enum class ConnectTileType { Cat, Cow, Dog, Lion, Panda, Pig };

class TileConnectItemController : public BoardTile<TileConnectItemManager> {
 public:
  ConnectTileType itemType = ConnectTileType::Cat;
  std::vector<Ref<Object>> stateImage;  ///< the selection's highlight, the match's mark

  ConnectTileType ItemType() const { return itemType; }
  void OnSelect() { stateImage[0]->Show(); }
  void OnDeselect() { stateImage[0]->Hide(); }
  void OnCollect() { stateImage[1]->Show(); }

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override { check.AtLeast(stateImage, 2); }
  void Start() override { SetShown(stateImage, false); }

  COMPONENT(TileConnectItemController, BaseItemController, itemType, stateImage)
};

/// Two equal tiles go if a path with at most two turns joins them; it may run round the outside of the board.
/// Cell (0, 0) is the corner of that outer ring.
class TileConnectItemManager : public TileBoard<TileConnectItemController, ConnectTileType> {
 public:
  std::vector<Ref<Object>> line;  ///< three segments, under the tiles' parent or its like

  void OnItemSelect(TileConnectItemController& item);
  connect::Occupied occupied() const;

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(TileConnectItemManager, TileBoard, line)

 private:
  /// Empties both cells and keeps the path, if there is one.
  bool CheckCanConnect(Vec2i item1, Vec2i item2);
  void DrawLine();
  Routine ConnectEffectIE(Ref<TileConnectItemController> item);

  Ref<TileConnectItemController> curSelectItem;
  std::vector<Vec2> linePoint;  ///< anchored positions
};

}  // namespace fb
