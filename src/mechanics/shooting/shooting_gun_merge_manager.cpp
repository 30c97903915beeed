/*
 * Runs a merge board on which guns wait on a bench, are dragged, and fire from a second grid. The
 * manager's two maps say which cells are claimed, while each gun remembers its own cell and grid,
 * so the two must change together. SpawnGun fills the bench through Place; a drop asks the manager
 * for a merge or a new cell, and a refusal sends the gun back. Start must build the maps and pools
 * before the first spawn.
 */
#include "mechanics/shooting/shooting_gun_merge_manager.h"

#include "engine/physics/physics.h"
#include "mechanics/common/pool.h"
#include "runtime/input_controller.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

void ShootingGunMergeController::Setup(Vec2i mapPos, Vec2 anchorPos, ShootingGunMergeManager& board,
                                       Object& parentOfBullets, Object& turnOffLine, bool onFiringGrid) {
  manager = &board;
  bulletParent = &parentOfBullets;
  bulletTurnOffPos = &turnOffLine;
  curPos = mapPos;
  object().SetAnchoredPosition(anchorPos);
  Stand(onFiringGrid);
}

void ShootingGunMergeController::TurnOff() {
  Stand(false);
  object().Hide();
}

void ShootingGunMergeController::OnStartTouchItem(Vec2 pos) {
  if (held_ || !manager) return;
  GunItem::OnStartTouchItem(pos);
  held_ = true;
  spawnBullet.Stop();
  // Clearing isShotPos makes a held gun look benched, so isPreShotPos is what tells later steps
  // which map holds its claim.
  isPreShotPos = std::exchange(isShotPos, false);
  PlayEffect(holdEffect);
  object().SetAsLastSibling();
  prePos = object().position();
}

void ShootingGunMergeController::OnDragItem(Vec2 pos) {
  if (held_) GunItem::OnDragItem(pos);
}

void ShootingGunMergeController::OnEndTouchItem() {
  if (!held_) return;  // another finger has put it down
  GunItem::OnEndTouchItem();
  StopEffect(holdEffect);
  ShootingGunMergeController* other = GunBelow();
  // A gun underneath settles the matter: if the merge is refused, the slot below isn't tried and
  // the gun goes back.
  if (!(other ? TryMerge(*other) : TrySlot())) GoBack();
}

void ShootingGunMergeController::Update() {
  if (!held_ || InputController::Ins->IsPlaying()) return;
  StopEffect(holdEffect);  // no release will come
  GoBack();
}

Routine ShootingGunMergeController::ShotBulletIE() {
  while (isShotPos) {
    // The loop keeps ticking when play stops, so firing resumes by itself if play does.
    if (InputController::Ins->IsPlaying()) {
      for (const Object* muzzle : bulletStartPos) FireFrom(*muzzle);
      PlaySound(startSFX);
    }
    co_await Seconds(timeBetweenBullet);
  }
}

ShootingGunMergeController* ShootingGunMergeController::GunBelow() const {
  for (auto* gun : physics().AtPoint(object().position(), mergeCheck).All<ShootingGunMergeController>()) {
    // The dragged gun is itself held, so this also keeps it from finding itself.
    if (!gun->held_ && gun->manager == manager) return gun;
  }
  return nullptr;
}

bool ShootingGunMergeController::TryMerge(ShootingGunMergeController& other) {
  return other.itemId == itemId &&
         manager->MergeGun(*this, other, !isPreShotPos, other.object().anchoredPosition());
}

bool ShootingGunMergeController::TrySlot() {
  const auto* slot = physics().AtPoint(object().position(), posCheck).OnFirst<WinPosCheck>();
  if (!slot) return false;
  // Snapping first gives the slot's own cell, however far its collider reaches.
  object().SetPosition(slot->object().position());
  const bool toBench = slot->posId == 0;
  const Vec2i cell = manager->OnGunChangePos(object().anchoredPosition(), toBench, curPos, !isPreShotPos);
  if (cell == ShootingGunMergeManager::kNoCell) return false;
  curPos = cell;
  Stand(!toBench);
  return true;
}

void ShootingGunMergeController::GoBack() {
  object().SetPosition(prePos);
  Stand(isPreShotPos);
}

// Ends a drag or settles a newly placed gun. The old routine is stopped before another starts, so
// that two never fire from one gun.
void ShootingGunMergeController::Stand(bool onFiringGrid) {
  held_ = false;
  isShotPos = onFiringGrid;
  spawnBullet.Stop();
  if (isShotPos) spawnBullet = StartRoutine(ShotBulletIE());
}

Vec2i ShootingGunMergeManager::OnGunChangePos(Vec2 anchorPos, bool isBackMap, Vec2i prePos,
                                              bool isPreBackMap) {
  const Vec2i cell = Layout(isBackMap).CellAt(anchorPos);
  Grid<bool>& map = Map(isBackMap);
  // The gun's own cell is still claimed here, so dropping it where it was counts as refused, and
  // GoBack restores the same place.
  if (!map.Contains(cell) || map[cell]) return kNoCell;
  Map(isPreBackMap)[prePos] = false;
  map[cell] = true;
  return cell;
}

bool ShootingGunMergeManager::MergeGun(Gun& item1, Gun& item2, bool isBackMap, Vec2 anchorPos) {
  // With three prefabs, tiers 0 to 2, two guns of tier 2 ask for tier 3 and are refused before any
  // claim is touched.
  const int tier = item1.ItemId() + 1;
  if (tier >= std::ssize(itemPrefabs)) return false;
  const bool onBench = !item2.IsShotPos();
  // Both claims are freed before Place, which claims the second gun's cell again; the other order
  // would leave the new gun's cell marked free.
  Map(isBackMap)[item1.CurPos()] = false;
  Map(onBench)[item2.CurPos()] = false;
  const Vec2i cell = Layout(onBench).CellAt(anchorPos);
  Place(tier, Map(onBench).Contains(cell) ? cell : item2.CurPos(), onBench);
  item1.TurnOff();
  item2.TurnOff();
  return true;
}

Vec2i ShootingGunMergeManager::GetVacanBackSlot() const {
  for (int x = 0; x < backMapSize.x; ++x) {
    for (int y = 0; y < backMapSize.y; ++y) {
      if (!backMap[{x, y}]) return {x, y};
    }
  }
  return kNoCell;
}

ShootingGunMergeController& ShootingGunMergeManager::GetGun(int id) {
  const size_t before = pool[id].size();
  Gun& gun = TakeFromPool(pool[id], *itemPrefabs[id], *itemParent);
  // Only a copy newly added to the pool is made first sibling; a reused gun isn't moved here.
  if (pool[id].size() > before) gun.object().SetAsFirstSibling();
  return gun;
}

void ShootingGunMergeManager::Validate(Checker& check) const {
  check.NotEmpty(itemPrefabs);
  for (int tier = 0; tier < std::ssize(itemPrefabs); ++tier) {
    // GetGun uses the tier as an index and MergeGun derives the next one from the id, so the two
    // must agree.
    check.That(itemPrefabs[tier]->itemId == tier, itemPrefabs,
               "must be in the order of their itemId, from 0");
  }
  for (const Vec2i* size : {&backMapSize, &shotMapSize}) {
    check.That(size->x > 0 && size->y > 0 && size->x <= 100 && size->y <= 100, *size,
               "must be 1 to 100 each way");
  }
  for (const Vec2* step : {&backMapOffset, &shotMapOffset}) {
    check.That(step->x != 0 && step->y != 0, *step, "must not be 0 either way");
  }
}

void ShootingGunMergeManager::Start() {
  backMap = Grid<bool>(backMapSize);
  shotMap = Grid<bool>(shotMapSize);
  const int tiers = itemPrefabs.size();
  pool.resize(tiers);
  for (int tier = 0; tier < tiers; ++tier) {
    // Lower tiers get more: with three tiers, 6, 4 and 2 hidden copies.
    for (int i = 0; i < 2 * (tiers - tier); ++i) {
      pool[tier].emplace_back(&CopyOf(*itemPrefabs[tier], *itemParent))->object().Hide();
    }
  }
  StartRoutine(SpawnGun());
}

Routine ShootingGunMergeManager::SpawnGun() {
  while (true) {
    // A full bench skips this turn, and the next try comes after the same delay.
    if (const Vec2i cell = GetVacanBackSlot(); cell != kNoCell) Place(0, cell, true);
    co_await Seconds(spawnDelayTime);
  }
}

void ShootingGunMergeManager::Place(int tier, Vec2i cell, bool isBackMap) {
  Gun& gun = GetGun(tier);
  gun.object().Show();
  gun.Setup(cell, Layout(isBackMap).PositionOf(cell), *this, *itemParent, *bulletOffPos, !isBackMap);
  Map(isBackMap)[cell] = true;
}

CanvasGrid ShootingGunMergeManager::Layout(bool isBackMap) const {
  return isBackMap ? CanvasGrid{backMapStartPos, backMapOffset} : CanvasGrid{shotMapStartPos, shotMapOffset};
}

}  // namespace fb
