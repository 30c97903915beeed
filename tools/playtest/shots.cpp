/*
 * Plays each level's solution twice and saves pictures of the second run. The first run only finds
 * the frame that is to show a finger at work; the second, on a fresh stage with the same options,
 * photographs that frame along with the start, the win and, if asked, a film strip. This relies on
 * both runs going alike, frame by frame.
 */
#include "playtest/hint.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"
#include "screens/popups/base_popup.h"
#include "ui/canvas_manager.h"

namespace fb::playtest {
namespace {

/// The frame in the middle of those in which a finger is down; for a tap, a moment after it.
uint64_t MidPlayFrame(const Job& job, const Level& level, const Solution& solution) {
  Stage stage(job.assets, job.stage);
  Player player(stage);
  std::vector<uint64_t> busy;
  stage.StartLevel(level);
  stage.onFrame = [&] {
    if (player.pressing()) busy.push_back(stage.scene().time().frame);
  };
  try {
    solution.Play(player);
  } catch (const Stuck&) {  // the second run reports it, and leaves pictures to see why
  }
  // Three fifths of the way through the frames with a finger down, and six frames on. With 100 of
  // them, from 200 to 299, that is 260 + 6 = 266. Without a touch it is 0.
  return busy.empty() ? 0 : busy[busy.size() * 3 / 5] + 6;
}

void ShootLevel(const Job& job, const Level& level, const std::string& stem, float film,
                Photographer& photographer) {
  const Solution solution(job.assets, level);
  const uint64_t midPlay = MidPlayFrame(job, level, solution);
  Stage stage(job.assets, job.stage);
  Player player(stage);
  const auto shoot = [&](const std::string& moment, float scale = 1) {
    SavePng(photographer.Shoot(stage.scene(), scale), fmt::format("{}-{}.png", stem, moment));
  };

  stage.StartLevel(level);
  const int filmFrames = RoundToInt(film * Time::kFrameRate);
  int frame = 0;
  // The start shot and the film go by a count from the level's start, the middle shot by the
  // scene's own frame number, as MidPlayFrame recorded it. A film of 0 gives 0 frames, and the
  // test for that also keeps the modulo from dividing by zero.
  stage.onFrame = [&] {
    if (++frame == Time::kFrameRate / 2) shoot("1-start");
    if (stage.scene().time().frame == midPlay) shoot("2-mid");
    if (filmFrames > 0 && frame % filmFrames == 0) shoot(fmt::format("film-{:03}", frame / filmFrames), 0.4f);
  };
  try {
    solution.Play(player);
  } catch (const Stuck&) {
    shoot("3-stuck");
    throw;
  }
  stage.Wait(1.1f);
  shoot("3-won");
  // The win card over what is left of the level, once it has come in.
  stage.WaitUntil(
      [&] {
        const auto& loaded = CanvasManager::Ins->loaded();
        const auto* card = loaded.contains(UIConfig::Win)
                               ? dynamic_cast<const BasePopup*>(&*loaded.at(UIConfig::Win))
                               : nullptr;
        return card && card->active() && !card->busy();
      },
      "the win card", 10);
  shoot("3-won-card");
}

}  // namespace

bool Shots(const Job& job, const std::string& folder, float film) {
  Photographer photographer;
  if (job.screens) ShootScreens(job, folder, photographer);
  return job.ForEachLevel([&](const Level& level) {
    std::string name = level.folder;
    // A folder such as a/b becomes a-b, so that the pictures do not ask for subfolders.
    std::ranges::replace(name, '/', '-');
    const std::string stem = folder + "/" + name;
    ShootLevel(job, level, stem, film, photographer);
    if (level.type != GameType::Challenge)
      SavePng(DrawHint(job.assets, level, photographer), stem + "-4-hint.png");
  });
}

}  // namespace fb::playtest
