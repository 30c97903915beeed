/*
 * Walks the game through its menus, its first level and its popups, saving a picture of each
 * screen on the way. Two tours run one after the other: the first photographs every stop, the
 * second runs on a network that delivers no native ads and keeps only the screens that have a
 * controller for them. A screen that is not open when its picture is due throws Stuck and ends the
 * tour.
 */
#include "platform/desktop/house_ads/house_network.h"
#include "playtest/navigator.h"
#include "playtest/photographer.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"
#include "runtime/dynamic_data_manager.h"
#include "ui/canvas_manager.h"
#include "ui/native_ads_controller.h"

namespace fb::playtest {
namespace {

class NetworkWithoutNativeAds : public HouseNetwork {
 public:
  using HouseNetwork::HouseNetwork;
  // The handler is dropped uncalled, so a request for a native ad neither succeeds nor fails.
  void LoadNative(const std::string&, AdLoadHandler<NativeAd>) override {}
};

StageOptions WithoutNativeAds(StageOptions options) {
  // Takes the place of any prepare that the job's options brought; the other options carry over.
  options.prepare = [](Platform& platform) {
    platform.secondNetwork = std::make_unique<NetworkWithoutNativeAds>(platform.mailbox);
  };
  return options;
}

/// One run of the game that passes every screen.
class Tour {
 public:
  /// Without `nativeAds`, only the screens that look different then are drawn.
  Tour(const Job& job, bool nativeAds, std::string stem, Photographer& photographer)
      : job_(job),
        nativeAds_(nativeAds),
        stem_(std::move(stem)),
        photographer_(photographer),
        stage_(job.assets, nativeAds ? job.stage : WithoutNativeAds(job.stage)) {}

  void Run() {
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
    // The first press opened Hint; this second one has to bring up RewardAsk, or the next shot
    // throws.
    go_.Click(UIConfig::Gameplay, "hint");
    Shoot(UIConfig::RewardAsk);
    go_.Click(UIConfig::RewardAsk, "no");
    go_.Click(UIConfig::Gameplay, "pause");
    go_.Click(UIConfig::Pause, "vibrate");
    Shoot(UIConfig::Pause);
    go_.Click(UIConfig::Pause, "resume");

    // Card 0 and the front of the catalogue must be the same level, since this solution is played
    // on whatever that card opened.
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
    Show(UIConfig::NormalAsk,
         {{}, std::string("Is this a question with two answers?"), std::string("Well?")});
  }

  /// Opens a popup that the first level would never lead to.
  void Show(const std::string& popup, const UIParams& params = {}) {
    CanvasManager::Ins->OpenUI(popup, params);
    stage_.Wait(2);
    Shoot(popup);
    CanvasManager::Ins->CloseUI(popup);
  }

  void Shoot(const std::string& screen, const std::string& moment = "") {
    // Has to come before the lookup below, as at() throws for a screen that is not loaded.
    if (!stage_.IsOpen(screen)) throw Stuck(screen + " is not open");
    const bool hasAd =
        !CanvasManager::Ins->loaded().at(screen)->object().GetAll<NativeAdsController>().empty();
    if (!nativeAds_ && !hasAd) return;
    SavePng(photographer_.Shoot(stage_.scene()), stem_ + screen + (nativeAds_ ? moment : "-no-ad") + ".png");
  }

  const Job& job_;
  bool nativeAds_;
  std::string stem_;
  Photographer& photographer_;
  // The stage, the player and the navigator are each built from the one before, so they must stay
  // declared in this order.
  Stage stage_;
  Player player_{stage_};
  Navigator go_{player_};
};

}  // namespace

void ShootScreens(const Job& job, const std::string& folder, Photographer& photographer) {
  // The Tour is a temporary that dies at the semicolon, so the first stage is gone before the
  // second is made; two may not exist together.
  for (bool nativeAds : {true, false}) Tour(job, nativeAds, folder + "/UI-", photographer).Run();
}

}  // namespace fb::playtest
