/*
 * Puts the real game on a stage for tests. The launch helpers all end in the Launch that takes
 * assets, which builds a stage and a player on it. They differ in what they hand over: the shared
 * assets, or a separate set with one document replaced.
 */
#include "support/test_game.h"

#include <fmt/format.h>

#include "engine/templates/template_builder.h"
#include "platform/desktop/files.h"
#include "services/sound_manager.h"

namespace fb {

Assets& ShippedAssets() {
  static const std::unique_ptr<Assets> assets = OpenAssets();
  return *assets;
}

std::string FaultsIn(const std::string& yaml) {
  // A set of its own keeps test.yaml out of the shared assets.
  const std::unique_ptr<Assets> assets = OpenAssets();
  Scene scene(*assets, {720, 1280}, 1);
  Faults faults;
  Reader(*assets, faults).Collect([&] {
    assets->AddDocument("test.yaml", yaml);
    TemplateBuilder::Check(scene, "test.yaml", faults);
  });
  return fmt::format("{}", fmt::join(faults, "\n"));
}

std::vector<std::string> SoundsPlaying() {
  std::vector<std::string> names;
  for (const AudioSource* source : SoundManager::Ins->sources()) {
    if (source && source->isPlaying()) names.push_back(source->clip->name);
  }
  return names;
}

Player& GameTest::Launch(const StageOptions& options) { return Launch(ShippedAssets(), options); }

Player& GameTest::LaunchEdited(const Edits& edits, const StageOptions& options) {
  if (edits.empty()) return Launch(options);
  // The running stage goes first, since it may stand on the assets that the next line replaces.
  stage_.reset();
  ownAssets_ = OpenAssets();
  std::string yaml = ReadFile(ownAssets_->folder() + "/main.yaml").value();
  // Replaces the first match only, and later edits see the result of earlier ones. A text that is
  // not found makes replace throw std::out_of_range, so a stale edit fails the test.
  for (const auto& [from, to] : edits) yaml.replace(yaml.find(from), from.size(), to);
  ownAssets_->AddDocument("main.yaml", yaml);
  return Launch(*ownAssets_, options);
}

Player& GameTest::PlayLevel(const std::string& name, const StageOptions& options) {
  Player& player = Launch(options);
  stage_->StartLevel(playtest::FindLevel(ShippedAssets(), name));
  return player;
}

Player& GameTest::PlayScene(const std::string& yaml, const StageOptions& options) {
  stage_.reset();
  ownAssets_ = OpenAssets();
  const playtest::Level first = playtest::ReadCatalogue(*ownAssets_).front();
  ownAssets_->AddDocument(first.folder + "/scene.yaml", yaml);
  Player& player = Launch(*ownAssets_, options);
  stage_->StartLevel(first);
  return player;
}

Player& GameTest::Launch(Assets& assets, const StageOptions& options) {
  stage_.reset();
  return player_.emplace(stage_.emplace(assets, options));
}

}  // namespace fb
