#include "playtest/hint.h"
#include "playtest/navigator.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"
#include "runtime/dynamic_data_manager.h"
#include "runtime/game_manager.h"
#include "ui/canvas_manager.h"
#include "ui/native_ads_controller.h"

namespace fb::playtest {
namespace {

/// One run of the game that passes every screen.
class Tour {
 public:
  Tour(const Job& job, std::string stem, Photographer& photographer)
      : job_(job), stem_(std::move(stem)), photographer_(photographer), stage_(job.assets, job.stage) {}

  /// Without `nativeAds`, only the screens that would look different are drawn.
  void Run(bool nativeAds) {
    nativeAds_ = nativeAds;
    if (!nativeAds) stage_.onFrame = [this] { StopNativeAds(); };
    VisitMenus();
    VisitLevel();
    VisitOtherPopups();
  }

 private:
  void VisitMenus() {
    stage_.Wait(0.9f);
    Shoot(UIConfig::Loading);
    go_.WaitFor(UIConfig::Home);
    Shoot(UIConfig::Home);
    DynamicDataManager::Ins->SetCurTopLevel(3);
    go_.SlideToPlay();
    Shoot(UIConfig::SelectLevel);
    go_.Click(UIConfig::SelectLevel, "extra");
    Shoot(UIConfig::SelectLevelExtra);
    go_.Click(UIConfig::SelectLevelExtra, "back");
  }

  void VisitLevel() {
    go_.Click(go_.LevelCard(UIConfig::SelectLevel, 0));
    Shoot(UIConfig::Gameplay);
    go_.Click(UIConfig::Gameplay, "hint");
    Shoot(UIConfig::Hint);
    go_.Click(UIConfig::Hint, "close");
    go_.Click(UIConfig::Gameplay, "hint");
    Shoot(UIConfig::RewardAsk);
    go_.Click(UIConfig::RewardAsk, "no");
    go_.Click(UIConfig::Gameplay, "pause");
    go_.Click(UIConfig::Pause, "vibrate");
    Shoot(UIConfig::Pause);
    go_.Click(UIConfig::Pause, "resume");

    Solution(job_.assets, ReadCatalogue(job_.assets).front()).Play(player_);
    stage_.Wait(0.8f);
    Shoot(UIConfig::Gameplay, "-won");
    go_.WaitFor(UIConfig::Win);
    Shoot(UIConfig::Win);
    Show(UIConfig::ExtraLevelPopup);
    go_.Click(UIConfig::Win, "replay");
  }

  void VisitOtherPopups() {
    for (const char* popup : {UIConfig::Lose, UIConfig::ExtraLose, UIConfig::AdBreak, UIConfig::WifiPopup}) {
      Show(popup);
    }
    Show(UIConfig::NormalAsk, {{}, std::string("Is this a question with two answers?"), std::string("Well?")});
  }

  /// Opens a popup that the first level would never lead to.
  void Show(const std::string& popup, const UIParams& params = {}) {
    CanvasManager::Ins->OpenUI(popup, params);
    stage_.Wait(2);
    Shoot(popup);
    CanvasManager::Ins->CloseUI(popup);
  }

  void Shoot(const std::string& screen, const std::string& moment = "") {
    if (!stage_.IsOpen(screen)) throw Stuck(screen + " is not open");
    const bool hasAd = !CanvasManager::Ins->loaded().at(screen)->object().GetAll<NativeAdsController>().empty();
    if (!nativeAds_ && !hasAd) return;
    SavePng(photographer_.Shoot(stage_.scene()), stem_ + screen + (nativeAds_ ? moment : "-no-ad") + ".png");
  }

  void StopNativeAds() {
    for (auto* card : CanvasManager::Ins->object().GetAll<NativeAdsController>()) card->SetEnabled(false);
  }

  const Job& job_;
  std::string stem_;
  Photographer& photographer_;
  Stage stage_;
  Player player_{stage_};
  Navigator go_{player_};
  bool nativeAds_ = true;
};

}  // namespace

void ShootScreens(const Job& job, const std::string& folder, Photographer& photographer) {
  for (bool nativeAds : {true, false}) Tour(job, folder + "/UI-", photographer).Run(nativeAds);
}

}  // namespace fb::playtest
