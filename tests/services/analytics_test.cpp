/*
 * Plays a level through or calls the event manager directly, then reads back the recorded events
 * and user properties as JSON lines. Events reach the file some frames after the call that causes
 * them, so each check comes after a step, a wait or a settled start. The data folder outlives a
 * launch, so counts such as plays and starts go on across the launches of one test.
 */
#include "platform/attribution.h"
#include "playtest/solution.h"
#include "runtime/game_manager.h"
#include "services/log_event_manager.h"
#include "services/services_fixture.h"

namespace fb {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsTest : public ServicesTest {
 protected:
  void WinPicnic(Player& player) {
    const playtest::Level picnic = playtest::FindLevel(ShippedAssets(), "picnic");
    stage().StartLevel(picnic);
    playtest::Solution(ShippedAssets(), picnic).Play(player);
    player.Step(2);
  }

  // Throws if fewer than which + 1 such events were recorded, which fails the test. The JSON type
  // keeps insertion order, so comparing the dump also fixes the order of the parameters.
  std::string Params(const std::string& event, int which) {
    return Recorded("event", event).at(which)["params"].dump();
  }
};

TEST_F(AnalyticsTest, PlayingALevelLeavesItsEventsInTheFile) {
  Player& player = Start();
  WinPicnic(player);
  WinPicnic(player);
  GameManager::Ins->OnReplay();
  GameManager::Ins->OnLose();
  player.Step();

  EXPECT_EQ(Params("stage_start", 0),
            R"({"stage":0,"stage_string":"0","play_count":1,"play_count_string":"1","mode":"Normal"})");
  EXPECT_EQ(Params("stage_end", 0),
            R"({"stage":0,"stage_string":"0","play_count":1,"play_count_string":"1",)"
            R"("win_count":1,"win_count_string":"1","result":"win","mode":"Normal"})");
  // Index 2 is the lost replay after two wins, hence three plays but still two wins.
  EXPECT_EQ(Params("stage_end", 2),
            R"({"stage":0,"stage_string":"0","play_count":3,"play_count_string":"3",)"
            R"("win_count":2,"win_count_string":"2","result":"lose","mode":"Normal"})");
  // The second win of the same level must not record the property again.
  ASSERT_THAT(Recorded("property", "stage_max"), SizeIs(1));
  EXPECT_EQ(Recorded("property", "stage_max")[0]["value"], "1");
}

TEST_F(AnalyticsTest, EventsWaitForTheFetchAndHaveTheirNamesNormalised) {
  // A plain launch, because Start would already have waited for the fetch.
  Launch(options);
  LogEventManager::Ins->LogAnalyticsEvent(" Big -_- Café9", EventParameter{"size", 1.5});
  stage().Wait(0.5f);
  EXPECT_THAT(Recorded("event"), IsEmpty());
  Settle();
  // Letters become lower case and each run of other characters becomes one underscore: " -_- " and
  // the two bytes of "é" give one each.
  EXPECT_EQ(Params("_big_caf_9", 0), R"({"size":1.5})");
}

TEST_F(AnalyticsTest, AnImpressionCountsCalendarDaysAndStarts) {
  SetClock(kSomeDay, 23, 50);
  Start();
  Start();
  // Twenty minutes after the first start, but past midnight: day_from_install is 1 by the
  // calendar, while day_engagement is 3 for the three starts.
  SetClock(kSomeDay + std::chrono::days(1), 0, 10);
  Start();
  LogEventManager::Ins->OnMediationAdsRevenuePaid({"net", "unit", "format", "place", 0.25});
  stage().Step();
  EXPECT_EQ(Recorded("event", "ads_impression").back()["params"].dump(),
            R"({"ad_platform":"house_mediation","ad_source":"net","ad_unit_name":"unit","currency":"USD",)"
            R"("value":0.25,"network_placement":"place","country":"ZZ","ad_format":"format",)"
            R"("day_from_install":"1","day_engagement":"3"})");
  EXPECT_THAT(Recorded("property", "first_open_date").back()["value"].get<std::string>(),
              testing::MatchesRegex("2030-03-20T00:00:00\\.0000000[-+][0-9]{2}:[0-9]{2}"));
}

TEST_F(AnalyticsTest, OnlyACampaignMakesAnInstallationNonOrganic) {
  Start();
  EXPECT_EQ(Recorded("property", "traffic_medium").at(0)["value"], "organic");
  const AttributionRecord record{.network = "posters", .campaign = "spring"};
  LogEventManager::Ins->UpdateDefautUserProperties(&record);
  EXPECT_EQ(Recorded("property", "traffic_medium").at(1)["value"], "non-organic");
}

TEST_F(AnalyticsTest, AnUnwritableEventFileCostsOnlyTheEvents) {
  // A directory of that name makes it impossible to open the event file for writing.
  std::filesystem::create_directory(folder.path() / "events.jsonl");
  WinPicnic(Start());
  EXPECT_EQ(std::ranges::count_if(stage().log().Lines(log::Level::Info),
                                  [](const std::string& line) { return line.starts_with("Events are not"); }),
            1);
  // Launching again on the same folder shows that the win itself was saved.
  Launch(options);
  EXPECT_EQ(platform().store->GetInt("TopLevel"), 1);
}

}  // namespace
}  // namespace fb
