/*
 * Deals right and wrong pictures to a grid and counts the taps on right ones. A tap shrinks its
 * tile to nothing, and at that moment the manager judges it and deals it a new picture, before it
 * grows back. The grid is solved when curNum reaches numNeed.
 */
#include "mechanics/tap/capcha_item_manager.h"

namespace fb {
namespace {

constexpr float kHalfFlipSeconds = 0.1f;

}  // namespace

void CapchaItemController::SetupItem(const Sprite& sprite, bool right) {
  image->sprite = sprite;
  isRight = right;
}

void CapchaItemController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  if (!isRight && lifeController) lifeController->RemoveHeart();
  // Off until the flip ends, so that a second tap can't have the same picture judged twice.
  checkCollider->SetEnabled(false);
  tween()
      .Sequence()
      .Append(tween().Scale(object(), 0, kHalfFlipSeconds).Linear())
      .AppendCallback([this] { manager->OnItemClick(*this); })
      .Append(tween().Scale(object(), 1, kHalfFlipSeconds).Linear())
      .OnComplete([this] { checkCollider->SetEnabled(true); });
}

void CapchaItemManager::OnItemClick(CapchaItemController& item) {
  if (!item.IsRight()) {
    PlayEffect(wrongEffect);
    return Deal(item, false);
  }
  // With 5 needed and 3 in the first deal, the first two right taps bring new right pictures and
  // the next three bring wrong ones.
  Deal(item, numRightItemHave < numNeed);
  if (++curNum < numNeed) return;
  PlayEffect(onCheckEffect);
  isCheck = true;
  CheckWin();  // a quick finger has lifted by now
}

void CapchaItemManager::Validate(Checker& check) const {
  const int tiles = capchaItems.size();
  check.Positive(numNeed);
  check.That(numRandomRightItem >= 1 && numRandomRightItem <= tiles, numRandomRightItem,
             "must be from 1 to the number of tiles");
  // At least one of each is needed even if the first deal uses none, as later deals may draw it.
  check.AtLeast(rightSprites, std::max(1, numRandomRightItem));
  check.AtLeast(wrongSprites, std::max(1, tiles - numRandomRightItem));
  for (const CapchaItemController* item : capchaItems) {
    check.That(item->manager == this, capchaItems, "must have this grid as their manager");
  }
}

void CapchaItemManager::Start() {
  randomRightSpriteId = Deck(rightSprites.size(), random());
  randomWrongSpriteId = Deck(wrongSprites.size(), random());
  Deck tiles(capchaItems.size(), random());
  // The shuffled tiles are drawn one by one and the first numRandomRightItem get right pictures,
  // so their places vary. Both sprite decks must be filled before this.
  for (int i = 0; i < std::ssize(capchaItems); ++i) Deal(*capchaItems[tiles.Draw()], i < numRandomRightItem);
}

void CapchaItemManager::Deal(CapchaItemController& item, bool right) {
  if (!right) return item.SetupItem(wrongSprites[randomWrongSpriteId.Draw()], false);
  item.SetupItem(rightSprites[randomRightSpriteId.Draw()], true);
  ++numRightItemHave;
}

}  // namespace fb
