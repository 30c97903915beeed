/*
 * Drives the game through starts, wins, losses, skips and quits, and checks what it stores,
 * reports and shows. LaunchWith starts the game over a small catalogue, Enter begins a level by
 * its index from 0, and the tests then call the game's own actions and read counters, recorded
 * events, open screens and the log. What is stored outlasts a launch, so a second LaunchWith in a
 * test stands for a restart.
 */
#include "runtime/runtime_fixture.h"
#include "ui/ui_config.h"

namespace fb {
namespace {

using enum GameType;
using testing::ElementsAre;
using testing::HasSubstr;

class GameFlowTest : public RuntimeTest {
 protected:
  // Asks for exactly one error, an open level select and nothing left under "Level". It clears the
  // log at the end, so that the next call on the same stage finds only its own error.
  void ExpectBackAtTheLevelSelect(const std::string& error) {
    stage().Step(2);
    EXPECT_THAT(stage().log().Lines(log::Level::Error), ElementsAre(HasSubstr(error)));
    EXPECT_TRUE(stage().IsOpen(UIConfig::SelectLevel));
    EXPECT_FALSE(stage().IsOpen(UIConfig::Gameplay));
    EXPECT_TRUE(stage().scene().root().Find("Level")->children().empty());
    stage().log().Clear();
  }
};

TEST_F(GameFlowTest, ProgressSurvivesARestartAndCountersFollowTheId) {
  LaunchWith();
  EXPECT_EQ(Vec2i(data().NumHint(), data().NumSkip()), Vec2i(1, 1));
  // Index 1 is id 8 in each line. Entering and replaying makes two plays, and the check makes one
  // win.
  for (GameType type : kGameTypes) {
    Enter(1, type);
    game().OnReplay();
    game().CheckWin();
  }
  data().SetNumHint(5);
  // Lower than the 2 reached by winning index 1, and the later check shows that it does not take
  // progress back.
  data().SetCurTopLevel(1);
  EXPECT_EQ(platform().store->GetInt("ChallengeLevelPlayNum8"), 2);

  // Id 8 is now at index 0 and brings its counts along, while index 1 holds id 9, which was never
  // played. The challenge line keeps its order.
  levelIds = {8, 9, 7};
  LaunchWith();
  EXPECT_EQ(Vec2i(data().CurTopLevel(), data().CurExtraLevel()), Vec2i(2, 2));
  EXPECT_EQ(Vec2i(data().NumHint(), data().NumSkip()), Vec2i(5, 1));
  EXPECT_EQ(Vec2i(data().GetLevelPlayNum(0, Normal), data().GetLevelWinNum(0, Normal)), Vec2i(2, 1));
  EXPECT_EQ(data().GetLevelPlayNum(1, Normal), 0);
  EXPECT_EQ(data().GetLevelWinNum(1, Challenge), 1);

  platform().store->SetInt("ExtraLevel", 50);
  LaunchWith();
  EXPECT_EQ(platform().store->GetInt("ExtraLevel"), 2) << "the line has become shorter";
}

TEST_F(GameFlowTest, ALevelEndsOnceAndIsReported) {
  LaunchWith();
  Enter(1);
  game().CheckWin();
  // The level has been won, so neither this nor the loss after it may be reported. The same goes
  // for the win after the loss below.
  game().CheckWin();
  game().OnLose();
  Enter(0);
  game().OnLose();
  game().CheckWin();
  game().OnReplay();
  game().CheckWin();
  player->Wait(1);

  std::vector<std::string> results;
  for (const Json& line : Recorded("event", "stage_end")) results.push_back(line["params"]["result"]);
  ASSERT_THAT(results, ElementsAre("win", "lose", "win"));
  // Index 0 was entered once and replayed once, which gives two plays, but it was won only once.
  EXPECT_EQ(Recorded("event", "stage_end")[2]["params"], Json::parse(R"({"stage": 0, "stage_string": "0",
      "play_count": 2, "play_count_string": "2", "win_count": 1, "win_count_string": "1", "result": "win",
      "mode": "Normal"})"));
  EXPECT_EQ(data().CurTopLevel(), 2);
  EXPECT_EQ(Recorded("property", "stage_max").size(), 1) << "an old level unlocks nothing";
}

// Reading stops at "x", so the 2 behind it is not offered. One warning for three levels shows that
// the list is not complained about each time.
TEST_F(GameFlowTest, ExtraLevelsAreOfferedAfterTheListedLevelsUpToABadPiece) {
  SetRemoteValues(R"({"ads": "O", "inter_start_wait": 9999, "extra_level_show": "0|x|2"})");
  LaunchWith();
  std::vector<bool> offers;
  for (int index : {0, 1, 2}) {
    Enter(index);
    offers.push_back(game().ShowExtraLevel());
  }
  EXPECT_THAT(offers, ElementsAre(true, false, false));
  EXPECT_THAT(stage().log().Lines(log::Level::Warn), ElementsAre(HasSubstr("not a number")));
}

TEST_F(GameFlowTest, NextAndSkipMoveOnOrQuitAtTheEndOfALine) {
  // A null quitsTo means that play goes on with the next index. Progress is kept from row to row,
  // so the order counts: only the two Normal skips raise topLevel. Next leaves the extra line even
  // though it has a second level, while Skip goes on to that.
  const struct {
    GameType type;
    int index;
    void (GameManager::*action)();
    const char* quitsTo;
    int topLevel;
  } cases[] = {
      {Normal, 0, &GameManager::OnNextLevel, nullptr, 0},
      {Challenge, 0, &GameManager::OnNextLevel, nullptr, 0},
      {Challenge, 1, &GameManager::OnNextLevel, UIConfig::SelectLevel, 0},
      {Extra, 0, &GameManager::OnNextLevel, UIConfig::SelectLevelExtra, 0},
      {Extra, 0, &GameManager::OnSkipLevel, nullptr, 0},
      {Normal, 0, &GameManager::OnSkipLevel, nullptr, 1},
      {Normal, 2, &GameManager::OnSkipLevel, UIConfig::SelectLevel, 3},
  };
  LaunchWith();
  for (const auto& [type, index, action, quitsTo, topLevel] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(type), index));
    Enter(index, type);
    (game().*action)();
    EXPECT_EQ(game().playing(), !quitsTo);
    EXPECT_TRUE(quitsTo ? stage().IsOpen(quitsTo) : game().CurLevelIndex() == index + 1);
    EXPECT_EQ(game().CurGameType(), type);
    EXPECT_EQ(Vec2i(data().CurTopLevel(), data().CurExtraLevel()), Vec2i(topLevel, 0));
  }
}

TEST_F(GameFlowTest, TheWinPopupWaitsAndAReplayCallsItOff) {
  Play("LevelController: {levelSteps: [{}], winWaitTime: 1}");
  game().CheckWin();
  player->Wait(0.9f);
  // At 0.9 s of the 1 s wait. The two seconds that follow would show the first popup if the replay
  // had not called it off.
  game().OnReplay();
  player->Wait(2);
  game().CheckWin();
  player->Wait(0.9f);
  EXPECT_FALSE(stage().IsOpen(UIConfig::Win));
  player->Wait(0.2f);
  EXPECT_TRUE(stage().IsOpen(UIConfig::Win));
}

TEST_F(GameFlowTest, ALevelThatCannotBeLoadedReturnsToTheLevelSelect) {
  const std::pair<const char*, const char*> cases[] = {
      {"LevelController:\n  levelSteps: []", "Levels/Level 7.yaml:2: levelSteps: must not be empty"},
      {"name: bare", "the root has no LevelController"},
  };
  for (const auto& [yaml, error] : cases) {
    LaunchWith(yaml);
    stage().failOnError = false;
    Enter(0);
    ExpectBackAtTheLevelSelect(error);
    // A level that failed to load does not count as played.
    EXPECT_EQ(data().GetLevelPlayNum(0, Normal), 0);
  }
  // One past the last of the three levels.
  Enter(3);
  ExpectBackAtTheLevelSelect("no Normal level at index 3");
}

TEST_F(GameFlowTest, ALevelThatThrowsIsLeftAndTheGameGoesOn) {
  Play(R"(
    LevelController: {levelSteps: [{}]}
    AutoRotateEffectController: {targets: [wheel], autoPlayOnStart: true}
    children: [{name: wheel}])");
  stage().failOnError = false;
  // The effect still turns the wheel, so the next frame throws within the level.
  player->Find("wheel").Destroy();
  ExpectBackAtTheLevelSelect("level at index 0 had to be left");

  Enter(1);
  game().CheckWin();
  EXPECT_TRUE(game().won());

  // With no level to leave, an error is not caught but goes out through Step.
  game().QuitGame();
  game().CallLater("fault", 0, [] { throw std::logic_error("no level is to blame"); });
  EXPECT_THROW(stage().Step(), std::logic_error);
}

}  // namespace
}  // namespace fb
