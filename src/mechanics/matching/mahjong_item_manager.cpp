/*
 * Builds a pile of tiles from the map data, deals it in pairs and clears it as equal free tiles
 * are tapped. Start makes the tiles, links them to those above and below, then gives out types and
 * states, which depend on the links. A tap passes from a tile to OnItemSelect, which compares it
 * with curItem; clearing a tile makes those under it check whether they are now free. An index in
 * tiles means the same place as in the layout.
 */
#include "mechanics/matching/mahjong_item_manager.h"

#include "engine/physics/collider.h"

namespace fb {
namespace {

using enum MahjongItemManager::MahjongItemState;

/// The same every time, so that a layout which passes its check can always be dealt.
std::optional<mahjong::Pairs> KnownDeal(const mahjong::Layout& layout) {
  Random fixed(0);
  return mahjong::Deal(layout, fixed);
}

}  // namespace

void MahjongItemManager::OnItemSelect(MahjongItemController& item) {
  MahjongItemController* previous = std::exchange(curItem, &item);
  if (!previous) return;
  // The new tile stays selected as curItem, so a tap on a different type moves the selection. The
  // previous tile is never the new one, since a selected tile does not report taps.
  if (previous->TileType() != item.TileType()) return previous->SetState(Clickable);

  PlaySound(checkedSFX);
  previous->SetState(Clear);
  item.SetState(Clear);
  curItem = nullptr;
  curNum += 2;
  if (curNum < std::ssize(tiles)) return;
  isCheck = true;
  CheckWin();
}

void MahjongItemManager::Validate(Checker& check) const {
  const mahjong::Layout layout = Layout();
  check.NotEmpty(itemSprites);
  check.SameLength(itemSprites, itemSelectSprites);
  const bool even = !layout.empty() && layout.size() % 2 == 0;
  check.That(even, mapData, "needs an even number of tiles");
  // RandomTile falls back on this same deal and dereferences it without a test.
  check.That(!even || KnownDeal(layout), mapData, "cannot be dealt: a single tile is always left free");
}

void MahjongItemManager::Start() {
  const mahjong::Layout layout = Layout();
  SetupMapData(layout);
  CreateMap(layout);
  RandomTile(layout);
}

mahjong::Layout MahjongItemManager::Layout() const {
  mahjong::Layout layout;
  for (int layer = 0; layer < std::ssize(mapData); ++layer) {
    for (Vec2 position : mapData[layer].layers) layout.push_back({layer, position});
  }
  return layout;
}

void MahjongItemManager::SetupMapData(const mahjong::Layout& layout) {
  tileSize = prefab->object().size();
  Vec2 farthest{0};
  for (const mahjong::Place& place : layout) farthest = glm::max(farthest, place.position);
  // Centres the map on its origin: with the farthest place at (4, 2) and tiles of 100 by 120, the
  // start is (-200, -120) and that place lands on (200, 120).
  mapStartPos = -0.5f * farthest * tileSize;
}

void MahjongItemManager::CreateMap(const mahjong::Layout& layout) {
  for (const mahjong::Place& place : layout) {
    tiles.emplace_back(&CopyOf(*prefab, object()))
        ->Setup(place, GetWorldPosFromMapPos(place.position), *this);
  }
  const auto tilesAt = [this](const std::vector<int>& indexes) {
    MahjongItemController::Tiles found;
    for (int index : indexes) found.push_back(tiles[index]);
    return found;
  };
  // A second pass, because a link may point to a tile that comes later in the layout.
  for (int i = 0; i < std::ssize(tiles); ++i) {
    tiles[i]->SetLinkedTile(tilesAt(mahjong::GetAboveTile(layout, i)),
                            tilesAt(mahjong::GetUnderTile(layout, i)));
  }
}

void MahjongItemManager::RandomTile(const mahjong::Layout& layout) {
  Deck types = RandomTileType();
  std::optional<mahjong::Pairs> pairs = mahjong::Deal(layout, random());
  if (!pairs) pairs = KnownDeal(layout);
  for (const auto& [first, second] : *pairs) {
    // One draw serves both tiles of a pair, so a type occurs an even number of times.
    const int type = types.Draw();
    for (MahjongItemController* tile : {tiles[first].get(), tiles[second].get()}) {
      tile->SetupItemType(itemSprites[type], itemSelectSprites[type], type);
      tile->SetState(tile->GetAboveTiles().empty() ? Clickable : Lock);
    }
  }
}

void MahjongItemController::Setup(const mahjong::Place& place, Vec2 pos, MahjongItemManager& board) {
  layer = place.layer;
  mapPos = place.position;
  manager = &board;
  object().SetAnchoredPosition(pos);
  object().Show();
  tileSelectIcon->object().Hide();
}

void MahjongItemController::SetupItemType(const Sprite& itemIcon, const Sprite& selectItemIcon, int type) {
  baseTileIcon->sprite = itemIcon;
  tileSelectIcon->sprite = selectItemIcon;
  tileType = type;
}

void MahjongItemController::SetLinkedTile(Tiles above, Tiles under) {
  aboveTile = std::move(above);
  underTile = std::move(under);
}

void MahjongItemController::SetState(MahjongItemState newState) {
  // Stored before the loop below, since CheckUnlock reads this state through the tiles underneath.
  state = newState;
  if (state == NotSetTile) return;
  tileCover->SetShown(state == Lock);
  tileSelectIcon->object().SetShown(state == Selected);
  if (state != Clear) return;
  tween().Scale(object(), 0, 0.3f).Linear();
  if (Collider* own = Get<Collider>())
    own->SetEnabled(false);  // or it would take taps meant for those under it
  for (MahjongItemController* under : underTile) under->CheckUnlock();
}

void MahjongItemController::CheckUnlock() {
  const auto cleared = [](const MahjongItemController* tile) { return tile->state == Clear; };
  if (std::ranges::all_of(aboveTile, cleared)) SetState(Clickable);
}

void MahjongItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  if (state != Clickable) return;
  // Has to come before the call: OnItemSelect may set this tile to Clear, and Selected would then
  // overwrite it.
  SetState(Selected);
  manager->OnItemSelect(*this);
}

}  // namespace fb
