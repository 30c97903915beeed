#pragma once

#include <fmt/core.h>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "playtest/navigator.h"
#include "runtime/dynamic_data_manager.h"
#include "runtime/game_manager.h"
#include "services/services_fixture.h"
#include "support/house_ads.h"

namespace fb {

/// The real screens over a catalogue of levels that one tap wins. Extra levels have 30 seconds on the clock.
/// Under the gem, a bare "field" fills each level, where a test can watch the touches that reach it.
/// Ads are due from the third level, and the fourth offers an extra level.
class ScreensTest : public ServicesTest {
 protected:
  ScreensTest() { SetRemote(""); }
  ~ScreensTest() override { Quit(); }

  /// Members of a JSON object, each with a comma in front. Paced interstitials never show unless these say
  /// so.
  void SetRemote(const std::string& more) {
    SetRemoteValues(
        R"({"ads": "O", "start_show_ads_level": 2, "extra_level_show": "3", "inter_start_wait": 9999)" +
        more + "}");
  }
  void Save(const char* key, int value) {
    AlsoPrepare([=](Platform& platform) { platform.store->SetInt(key, value); });
  }

  void LaunchGame() {
    Quit();
    assets_ = OpenAssets();
    assets_->AddDocument("catalogue.yaml", "levels:\n" + Entries(levelCount) + "extraLevels:\n" + Entries(8) +
                                               "challengeLevels:\n" + Entries(2));
    assets_->AddDocument("Levels/Level 1.yaml", Level(""));
    assets_->AddDocument("ChallengeLevels/Level 1.yaml", Level(""));
    assets_->AddDocument("ExtraLevels/Level 1.yaml",
                         Level(", countDown: countdown") +
                             "  - {use: widgets/countdown, CountDownController: {autoStart: true}}\n");
    player = &Launch(*assets_, options);
    go.emplace(*player);
  }
  /// Launches a game whose one extra level is this document, and goes into it as an extra level. The assets
  /// last until the next launch.
  Assets& PlayAsExtraLevel(const std::string& document) {
    Quit();
    assets_ = OpenAssets();
    assets_->AddDocument("catalogue.yaml",
                         "{levels: [{LevelId: 1, LevelIcon: basket}], "
                         "extraLevels: [{LevelId: 1, LevelIcon: basket}]}");
    assets_->AddDocument("ExtraLevels/Level 1.yaml", document);
    player = &Launch(*assets_, options);
    go.emplace(*player);
    stage().StartLevel({.type = GameType::Extra, .index = 0});
    return *assets_;
  }
  void OpenLevelSelect(int topLevel = 0) {
    Save("TopLevel", topLevel);
    LaunchGame();
    go->SlideToPlay();
  }
  void Enter(int index) {
    OpenLevelSelect(index);
    go->Click(UIConfig::SelectLevel, "play");
  }
  void WinLevel() {
    player->Tap("gem");
    go->WaitFor(UIConfig::Win);
  }
  /// Runs on until whatever was set off has come to rest.
  void Rest() { player->Wait(1); }

  /// The screens that are showing, in the order of their names.
  std::vector<std::string> Showing() {
    std::vector<std::string> names;
    for (const auto& [name, screen] : CanvasManager::Ins->loaded()) {
      if (screen->active()) names.push_back(name);
    }
    return names;
  }
  /// "Normal 3" for each level that has been loaded.
  std::vector<std::string> Started() const {
    std::vector<std::string> levels;
    for (const Json& line : Recorded("event", "stage_start")) {
      levels.push_back(fmt::format("{} {}", line["params"]["mode"].get<std::string>(),
                                   line["params"]["stage"].get<int>()));
    }
    return levels;
  }
  /// The placements that have asked for an "interstitial", or for a "rewarded" ad.
  std::vector<std::string> Asked(const std::string& format) const {
    std::vector<std::string> placements;
    for (const Json& line : Recorded("event", "ads_show_request_" + format)) {
      placements.push_back(line["params"]["placement"]);
    }
    return placements;
  }
  std::string TextOf(const std::string& screen, const std::string& name) {
    return go->Find(screen, name).Get<Text>()->text;
  }
  static DynamicDataManager& data() { return *DynamicDataManager::Ins; }
  static float TimeScale() { return Scene::Current().time().scale; }

  int levelCount = 30;
  Player* player = nullptr;
  std::optional<playtest::Navigator> go;

 private:
  static std::string Entries(int count) {
    std::string entries;
    for (int i = 0; i < count; ++i) entries += "  - {LevelId: 1, LevelIcon: basket@150}\n";
    return entries;
  }
  static std::string Level(const std::string& fields) {
    return "LevelController: {levelSteps: [{levelItems: [gem]}], winWaitTime: 0.5" + fields + R"(}
children:
  - {name: field, size: 3000, layer: Item, BoxCollider: {}}
  - {size: 200, layer: Slot, BoxCollider: {}, WinPosCheck: {}}
  - {name: gem, size: 200, layer: Item, BoxCollider: {}, SortInItemController: {checkMask: Slot}}
)";
  }

  std::unique_ptr<Assets> assets_;
};

}  // namespace fb
