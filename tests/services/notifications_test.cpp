/*
 * Checks the notification schedule in three places that must agree: the file of pending messages,
 * the registry under "Alarm" and the "ALARM_" keys that hold the identifiers. A fixed time zone
 * and a stopped clock make the expected UTC times exact. Each launch builds the schedule anew on
 * what the previous launch left in the folder, so leftovers would show up as extra entries.
 */
#include "services/notifications/alarm.h"
#include "services/notifications/alarm_manager.h"
#include "services/services_fixture.h"

namespace fb {
namespace {

using std::chrono::days;
using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class NotificationsTest : public ServicesTest {
 protected:
  // The clocks go forward within 31 days of kSomeDay.
  NotificationsTest() { SetZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
  ~NotificationsTest() override { SetZone(nullptr); }

  // The C library reads TZ again only through tzset, so a change without it might go unnoticed. A
  // null zone removes the variable.
  static void SetZone(const char* zone) {
    zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
    tzset();
  }

  /// The messages by their times, once the schedule is written.
  std::multimap<std::string, std::string> Pending() {
    // The schedule is written over several frames; reading earlier could find a part of it.
    stage().Wait(3);
    // A multimap keeps two messages with the same time, so a duplicate makes the comparison fail
    // instead of vanishing.
    std::multimap<std::string, std::string> pending;
    for (const Json& item : Json::parse(ReadFile(folder.path() / "notifications.json").value())) {
      EXPECT_EQ(item["title"], "Fiddlebox");
      pending.emplace(item["time"], item["message"]);
    }
    return pending;
  }
};

TEST_F(NotificationsTest, EveryStartLeavesExactlyTheNext31Days) {
  // Starts before, between and after the day's two times shift the identifiers about.
  for (const auto& [day, hour] : {std::pair{0, 15}, {1, 8}, {2, 22}, {3, 15}, {3, 16}}) {
    const Date today = kSomeDay + days(day);
    SetClock(today, hour, 0);
    Launch(options);

    std::multimap<std::string, std::string> expected;
    // Today counts only for the times still ahead: a start at 8:00 expects 62 messages, one at
    // 15:00 expects 61 and one at 22:00 expects 60.
    for (Date date = today; date < today + days(31); date += days(1)) {
      if (date > today || hour <= 12)
        expected.emplace(FormatUtc(AtLocalTime(date, 12, 30)), "⭐ A little puzzle with your lunch? ⭐");
      if (date > today || hour < 19)
        expected.emplace(FormatUtc(AtLocalTime(date, 19, 0)), "⏰ There is more in the box to fiddle with. ⏰");
    }
    EXPECT_EQ(Pending(), expected) << "day " << day;
    EXPECT_THAT(platform().store->KeysStartingWith("ALARM_"), SizeIs(expected.size()));
  }
  // Summer time begins on 31 March 2030, so 19:00 local is 18:00 UTC on the 30th and 17:00 UTC on
  // the 31st.
  EXPECT_EQ(Pending().count("2030-03-30T18:00:00Z"), 1);
  EXPECT_EQ(Pending().count("2030-03-31T17:00:00Z"), 1);
}

TEST_F(NotificationsTest, AnUnreadableRegistryIsLoggedAndLeavesNoStrays) {
  SetClock(kSomeDay, 8, 0);
  Launch(options);
  ASSERT_THAT(Pending(), SizeIs(62));
  // Valid JSON with an index of the wrong type, so the old identifiers can't be read from the
  // registry. The 62 old messages must still go, leaving the 60 of a late start.
  platform().store->SetString("Alarm", R"([{"index": "one"}])");
  SetClock(kSomeDay, 22, 0);
  Launch(options);
  EXPECT_THAT(Pending(), SizeIs(60));
  EXPECT_THAT(stage().log().Lines(log::Level::Warn), SizeIs(1));
}

TEST_F(NotificationsTest, AKeyIsReplacedAndTheLowestFreeIdentifierIsNext) {
  SetClock(kSomeDay, 8, 0);
  Launch(options);
  stage().Wait(3);
  // Clears the schedule made by the launch, so that a, b, c and d get the identifiers 0 to 3.
  Alarm::AllUnregister();
  for (const char* key : {"a", "b", "c", "d"}) Alarm::Register(key, "Fiddlebox", key, 1.0);
  Alarm::Unregister("c");
  Alarm::Register("e", "Fiddlebox", "<⭐😀\t\\ua>", 1.5);  // 0, 1 and 3 are taken
  Alarm::Register("d", "Fiddlebox", "d", 2.0);           // 3 is given up first

  EXPECT_THAT(Pending(), SizeIs(4));
  EXPECT_EQ(Alarm::AlarmCount(), 4);
  EXPECT_EQ(platform().store->GetInt("ALARM_e"), 2);
  EXPECT_EQ(platform().store->GetInt("ALARM_d"), 3);
  // The delay counts in hours: 8:00 local is 07:00 UTC, and 1.5 hours later is 08:30. The
  // backslash before "ua" must be doubled, or a reader would take it for the start of a Unicode
  // escape.
  EXPECT_THAT(platform().store->GetString("Alarm"),
              HasSubstr(R"({"index":2,"title":"Fiddlebox","msg":"\u003C\u2B50\uD83D\uDE00\t\\ua>",)"
                        R"("date":"2030-03-20T08:30:00Z"})"));
}

TEST_F(NotificationsTest, RemoteSettingsReplaceTheScheduleAndAreRemembered) {
  SetClock(kSomeDay, 8, 0);
  // Only the first value is usable; the second is no object and the third has an hour past 23.
  // Both must leave the remembered "Hi" at 9:05 local, 08:05 UTC, in force.
  for (const char* remote : {R"({"settings": [{"NotificationString": "Hi", "Hour": 9, "Minute": 5}]})",
                             R"("O")", R"({"settings": [{"NotificationString": "Late", "Hour": 24}]})"}) {
    SetRemoteValues(fmt::format(R"({{"ads_notification_setting": {}}})", remote));
    Launch(options);
    stage().WaitUntil(RemoteConfigManager::HasReported, "the fetch");
    AlarmManager::Ins->OnConfigInitComplete();  // while the first schedule is still being written
    // One message for each of the 31 days: the two overlapping runs must not add up.
    EXPECT_THAT(Pending(), SizeIs(31)) << remote;
    EXPECT_THAT(Pending(), Contains(testing::Pair("2030-03-20T08:05:00Z", "⭐ Hi ⭐"))) << remote;
  }
}

}  // namespace
}  // namespace fb
