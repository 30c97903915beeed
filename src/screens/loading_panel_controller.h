#pragma once

#include "engine/render/image.h"
#include "ui/base_ui_menu.h"

namespace fb {

/// The first screen of a run. It waits for the remote values and for the start-up ad, then opens the home
/// screen.
class LoadingPanelController : public BaseUIMenu {
 public:
  Required<Image> loadingFillBar;  ///< is filled no further than 0.8
  /// The real seconds that the start-up ad is given to begin.
  float timeLoad = 3;

  void Start() override { StartRoutine(Load()); }

  COMPONENT(LoadingPanelController, BaseUIMenu, loadingFillBar, timeLoad)

 private:
  Routine Load();
  Routine WaitForFirstOpenAd();

  HeldTween loadingTween;
};

}  // namespace fb
