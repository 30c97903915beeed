#pragma once

#include <array>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/widgets/button.h"
#include "runtime/level_list.h"
#include "ui/native_ads_controller.h"

namespace fb {

/// Hears the index of the level that was clicked.
using LevelClickHandler = std::function<void(int)>;

/// The screen is tall enough for the long pages and the big icons.
bool IsLongScreen();

/// One level's card.
class ButtonLevelController : public Component {
 public:
  Required<Button> button;
  Required<Image> icon;
  Required<Text> levelText;
  Required<Object> lockGroup;
  /// Takes these colours in turn, level by level.
  Required<Graphic> card;
  std::vector<Color> cardColors;

  void SetupButton(LevelClickHandler handler) { onButtonClick = std::move(handler); }
  void SetupData(int index, GameType type, Vec2 anchorPos);

  void Validate(Checker& check) const override { check.NotEmpty(cardColors); }
  void Start() override;

  COMPONENT(ButtonLevelController, Component, button, icon, levelText, lockGroup, card, cardColors)

 private:
  int levelId = 0;  ///< an index, not a catalogue id
  LevelClickHandler onButtonClick;
};

/// What the scroller asks of a page.
class BaseScrollPage : public Component {
 public:
  virtual int GetNumButton() const = 0;
  virtual void SetupButton(const LevelClickHandler& onButtonClick) = 0;
  /// Shows the line's levels from that index on. The callback is for a page whose button count changes.
  virtual void SetupData(int buttonStartId, Callback onPageButtonNumChange, GameType type) = 0;

  COMPONENT(BaseScrollPage, Component)
};

/// Two columns of cards, with one row, drawn by lot, left to a native ad. Its button count never changes.
class PageLevelController : public BaseScrollPage {
 public:
  int adPageButtonNum = 6;
  std::vector<Ref<ButtonLevelController>> buttonLevel;
  std::vector<float> itemYPos;  ///< of each row
  std::array<float, 2> itemXPos{};
  Required<NativeAdsController> adsController;
  Vec2i nativeRandomPos{0};  ///< the ad's row is at least x and less than y

  int GetNumButton() const override { return adPageButtonNum; }
  void SetupButton(const LevelClickHandler& onButtonClick) override;
  void SetupData(int buttonStartId, Callback onPageButtonNumChange, GameType type) override;

  void Validate(Checker& check) const override;

  COMPONENT(PageLevelController, BaseScrollPage, adPageButtonNum, buttonLevel, itemYPos, itemXPos,
            adsController, nativeRandomPos)
};

}  // namespace fb
