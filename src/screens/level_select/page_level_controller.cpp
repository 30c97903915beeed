/*
 * Fills a page of level cards and leaves one row free for a native ad. The page works out which
 * cards are in use and where they go, then each card sets its own number, colour, lock and icon
 * from the level data. A click passes the card's level index to the handler from SetupButton.
 */
#include "screens/level_select/page_level_controller.h"

#include <fmt/core.h>

#include "runtime/dynamic_data_manager.h"

namespace fb {

bool IsLongScreen() { return DynamicDataManager::Ins->AspectRatio >= 1.9f; }

void ButtonLevelController::Start() {
  button->onClick.Subscribe(this, [this] { Call(onButtonClick, levelId); });
}

void ButtonLevelController::SetupData(int index, GameType type, Vec2 anchorPos) {
  levelId = index;
  levelText->text = fmt::format("{:03}", index + 1);
  object().SetAnchoredPosition(anchorPos);
  card->color = cardColors[index % cardColors.size()];

  const DynamicDataManager& data = *DynamicDataManager::Ins;
  // Past the end of the list there is no level data to read, so the card only gets its lock.
  if (index >= data.TotalNum(type)) return lockGroup->Show();
  // With a current level of 4, index 4 is open and index 5 is locked.
  lockGroup->SetShown((type == GameType::Extra ? data.CurExtraLevel() : data.CurTopLevel()) < index);
  const LevelData& level = data.GetData(index, type);
  icon->sprite = IsLongScreen() ? level.BigLevelIcon : level.LevelIcon;
}

void PageLevelController::SetupButton(const LevelClickHandler& onButtonClick) {
  for (ButtonLevelController* button : buttonLevel) button->SetupButton(onButtonClick);
}

void PageLevelController::SetupData(int buttonStartId, Callback, GameType type) {
  // The last page may be short: of 20 levels, a page starting at 18 shows min(6, 2) = 2 cards.
  const int count = std::min(adPageButtonNum, DynamicDataManager::Ins->TotalNum(type) - buttonStartId);
  const int adRow = random().Int(nativeRandomPos.x, nativeRandomPos.y);
  for (int i = 0; i < std::ssize(buttonLevel); ++i) {
    buttonLevel[i]->object().SetShown(i < count);
    // Rows from the ad's onwards move down by one. With the ad in row 1, cards 0 and 1 take row 0,
    // cards 2 and 3 row 2, and cards 4 and 5 row 3.
    const int row = i / 2 < adRow ? i / 2 : i / 2 + 1;
    if (i < count) buttonLevel[i]->SetupData(buttonStartId + i, type, {itemXPos[i % 2], itemYPos[row]});
  }
  adsController->SetAdsPos({(itemXPos[0] + itemXPos[1]) / 2, itemYPos[adRow]});
}

void PageLevelController::Validate(Checker& check) const {
  check.Positive(adPageButtonNum);
  check.AtLeast(buttonLevel, adPageButtonNum);
  // Room for the rows of cards, the last perhaps half full, plus the ad's: 6 cards need 4 rows.
  check.AtLeast(itemYPos, (adPageButtonNum + 1) / 2 + 1);
  check.That(0 <= nativeRandomPos.x && nativeRandomPos.x < nativeRandomPos.y &&
                 nativeRandomPos.y <= std::ssize(itemYPos),
             nativeRandomPos, "must be a range of rows");
}

}  // namespace fb
