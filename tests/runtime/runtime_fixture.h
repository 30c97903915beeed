/*
 * Starts the whole game over levels that a test writes itself. LaunchWith puts a catalogue and the
 * level files into fresh assets and launches on those, and Enter then begins a level by line and
 * index; Play does both for the first level.
 */
#pragma once

#include <fmt/format.h>

#include "runtime/base_item_controller.h"
#include "runtime/dynamic_data_manager.h"
#include "runtime/game_manager.h"
#include "runtime/level_controller.h"
#include "services/services_fixture.h"

namespace fb {

/// The game over a catalogue of the test's own: the levels 7, 8 and 9, and two of each other line.
class RuntimeTest : public ServicesTest {
 protected:
  // A test that needs other remote values sets them before it launches.
  RuntimeTest() { SetRemoteValues(R"({"ads": "O", "inter_start_wait": 9999})"); }
  // The game uses the assets, so it has to end before the members are destroyed. LaunchWith quits
  // first for the same reason.
  ~RuntimeTest() override { Quit(); }

  /// Every level is `yaml`; by default, one that any CheckWin wins.
  void LaunchWith(const std::string& yaml = "LevelController: {levelSteps: [{}]}") {
    Quit();
    assets = OpenAssets();
    // The separator closes one entry and opens the next, so {7, 8} gives two entries in one list.
    // The ids must not be empty, or one entry without an id would remain.
    const auto line = [](const std::vector<int>& ids) {
      return fmt::format("[{{LevelIcon: basket, LevelId: {}}}]",
                         fmt::join(ids, "}, {LevelIcon: basket, LevelId: "));
    };
    assets->AddDocument("catalogue.yaml", fmt::format("{{levels: {}, extraLevels: {}, challengeLevels: {}}}",
                                                      line(levelIds), line({7, 8}), line({7, 8})));
    for (GameType type : kGameTypes) {
      for (int id : {7, 8, 9})
        assets->AddDocument(fmt::format("{}Level {}.yaml", LevelFolder(type), id), yaml);
    }
    player = &Launch(*assets, options);
    Settle();
  }
  void Enter(int index, GameType type = GameType::Normal) {
    stage().StartLevel({.type = type, .index = index});
  }
  void Play(const std::string& yaml) {
    LaunchWith(yaml);
    Enter(0);
  }

  bool Shown(const std::string& name) { return player->Find(name).active(); }
  static GameManager& game() { return *GameManager::Ins; }
  static DynamicDataManager& data() { return *DynamicDataManager::Ins; }

  // Read by LaunchWith, so a change counts from the next launch. Only 7, 8 and 9 have level files.
  std::vector<int> levelIds = {7, 8, 9};
  std::unique_ptr<Assets> assets;
  // Belongs to the latest launch; another LaunchWith replaces it.
  Player* player = nullptr;
};

}  // namespace fb
