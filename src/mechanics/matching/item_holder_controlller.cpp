/*
 * Tapped tiles gather in a tray, and three equal neighbours fly off to their kind's counter. A tap
 * goes through OnCollectItem, which inserts the tile and starts a slide. The slide's end looks for
 * a run; a passed run lowers the counter and slides the rest together, which starts the search
 * again. The order of holdItem is the slot order, and isCollecting shuts the tray while a run is
 * in flight.
 */
#include "mechanics/matching/item_holder_controlller.h"

#include "engine/physics/collider.h"

namespace fb {
namespace {

constexpr int kRun = 3;

int KindOf(const CollectItemController* tile) { return tile->itemId; }

}  // namespace

Tween CollectItemController::CollectEffect(const Object& moveTarget) {
  return tween()
      .Sequence()
      .Append(tween().Move(object(), moveTarget.position(), 0.5f).Linear())
      .Join(tween().Scale(object(), 0.5f, 0.3f).Linear());
}

void CollectItemController::SetCheck(bool solved) {
  isCheck = solved;
  OnEndTouchItem();
}

void CollectItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  // A refused tile keeps its place and its collider, so it can be tapped again; an accepted one
  // loses the collider and cannot enter the tray twice.
  if (!itemHolder->OnCollectItem(*this)) return;
  object().SetAsLastSibling();
  tween().Scale(object(), 0.4f, 0.3f).Linear();
  Get<Collider>()->SetEnabled(false);
}

void CollectItemController::Validate(Checker& check) const {
  check.Has<Collider>(object());
  check.That(itemId >= 0 && itemId < std::ssize(itemHolder->numNeed), itemId, "has no counter on the tray");
}

bool ItemHolderControlller::OnCollectItem(CollectItemController& item) {
  if (holdItem.size() >= holdPos.size() || isCollecting) return false;
  const auto equal = std::ranges::find(holdItem, item.itemId, KindOf);
  // With kinds 2 and 5 held, a new 2 goes in after the first 2 and gives 2, 2, 5; a kind not yet
  // held goes to the end.
  holdItem.insert(equal == holdItem.end() ? equal : equal + 1, &item);
  ResortItem();
  return true;
}

void ItemHolderControlller::Validate(Checker& check) const {
  check.AtLeast(holdPos, kRun);
  check.SameLength(numNeed, collectToTarget, collectText);
}

void ItemHolderControlller::Start() {
  for (int kind = 0; kind < std::ssize(numNeed); ++kind) ShowCount(kind);
}

void ItemHolderControlller::ResortItem() {
  Sequence slide = tween().Sequence();
  for (size_t i = 0; i < holdItem.size(); ++i) {
    slide.Insert(0, tween().Move(holdItem[i]->object(), holdPos[i]->position(), 0.3f).Linear());
  }
  moveTween = slide.OnComplete([this] { CheckPassItem(); });
}

void ItemHolderControlller::CheckPassItem() {
  for (auto first = holdItem.begin(); holdItem.end() - first >= kRun; ++first) {
    // Copied before the erase, which invalidates the iterators; for that reason too the search
    // stops at the first run.
    const Tiles run(first, first + kRun);
    if (std::ranges::count(run, KindOf(*first), KindOf) < kRun) continue;
    holdItem.erase(first, first + kRun);
    return PassItem(run);
  }
}

void ItemHolderControlller::PassItem(const Tiles& passItems) {
  isCollecting = true;
  const int kind = KindOf(passItems.front());
  Sequence flight = tween().Sequence();
  for (CollectItemController* tile : passItems) {
    tile->SetCheck(true);
    flight.Insert(0, tile->CollectEffect(*collectToTarget[kind]));
  }
  PlaySound(collectSFX);
  flight.OnComplete([this, kind] {
    isCollecting = false;
    curNumNeed[kind] -= kRun;
    ShowCount(kind);
    ResortItem();
  });
}

void ItemHolderControlller::ShowCount(int kind) {
  collectText[kind]->text = "x" + std::to_string(curNumNeed[kind]);
}

}  // namespace fb
