#pragma once

#include "screens/base_screen.h"
#include "screens/detours.h"
#include "screens/level_select/scroll_snap_rect_controller.h"

namespace fb {

/// The pages of one line of levels. An unlocked level starts when clicked, and a locked one offers an ad that
/// unlocks more.
class BaseSelectLevelPanel : public BaseScreen {
 public:
  Required<ScrollSnapRectController> scroll;

  void Init(const UIParams& initParams) override;
  /// With `setStartPage` it turns to the page that the player has reached.
  void UpdateScroll(bool setStartPage);
  void OnLevelButtonClick(int index);
  void OnNativeLoaded() { UpdateScroll(false); }

  void Start() override;

  COMPONENT(BaseSelectLevelPanel, BaseScreen, scroll)

 protected:
  virtual GameType line() const = 0;
  /// The index of the highest unlocked level; it may lie beyond the end.
  virtual int Progress() const = 0;
  virtual RewardOffer UnlockOffer() const = 0;
  virtual void UnlockMore() = 0;

  void Play(int index);
  /// Makes way for the level that has just been loaded.
  void EnterLevel();
  void SwitchTo(const char* screen);
};

class SelectLevelPanelController : public BaseSelectLevelPanel {
 public:
  Required<Button> extraButton, playButton, challengeButton;

  void Start() override;

  COMPONENT(SelectLevelPanelController, BaseSelectLevelPanel, extraButton, playButton, challengeButton)

 private:
  GameType line() const override { return GameType::Normal; }
  int Progress() const override;
  RewardOffer UnlockOffer() const override;
  void UnlockMore() override;

  void OnPlayButtonClick();
  void OnChallengeButtonClick();
  void OnExtraButtonClick();
};

class SelectLevelExtraPanel : public BaseSelectLevelPanel {
 public:
  Required<Button> backButton;

  void Start() override;

  COMPONENT(SelectLevelExtraPanel, BaseSelectLevelPanel, backButton)

 private:
  GameType line() const override { return GameType::Extra; }
  int Progress() const override;
  RewardOffer UnlockOffer() const override;
  void UnlockMore() override;

  void OnBackButtonClick();
};

}  // namespace fb
