/*
 * Fetches remote settings from a small local web server, a named pipe or a file, and checks what
 * the game does with good, bad, late and absent answers. Real time matters for the fetch, which
 * goes on beside the frames, so StartWith steps the game and sleeps in turn until the fetch has
 * reported. Accepted values are cached in the data folder, and a later launch begins with them.
 * Tests about the values themselves use a local file instead, which takes a fixed number of
 * frames.
 */
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/game_manager.h"
#include "services/services_fixture.h"
#include "services/static_class.h"

namespace fb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Steady = std::chrono::steady_clock;

// The status goes in unchecked, so it can carry extra header lines, as the redirect case does with
// its Location.
std::string Http(const std::string& status, const std::string& body) {
  return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

/// Gives one answer to each request on a loopback port. With an empty one it keeps its callers waiting.
class WebServer {
 public:
  explicit WebServer(std::string answer) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps a proxy set in the environment from taking the requests meant for this port.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one; getsockname then tells which, for the
    // address in url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(socket_, 4);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/config", ntohs(address.sin_port));
    // Without a thread nobody accepts, but the listening socket still lets clients connect, so
    // they wait for an answer that never comes. The lambda holds its own copy of the answer.
    if (!answer.empty()) thread_ = std::jthread([=, this] { Serve(answer); });
  }
  ~WebServer() {
    // The order matters: shutdown makes the blocked accept fail, which ends the loop; assigning an
    // empty thread then joins the old one; only after that can the descriptor be closed without
    // the thread still using it.
    shutdown(socket_, SHUT_RDWR);
    thread_ = {};
    close(socket_);
  }

  std::string url;

 private:
  void Serve(const std::string& answer) const {
    for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
      char request[4096];
      // The client may hang up in the middle of a large answer. MSG_NOSIGNAL turns that into an
      // error from send, where a SIGPIPE would end the whole test program.
      if (read(client, request, sizeof request) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  }

  int socket_;
  std::jthread thread_;
};

/// A named pipe that nobody writes: opening it to read waits until it is let go.
class Pipe {
 public:
  explicit Pipe(std::filesystem::path path) : path(std::move(path)) {
    // The parameter hides the member of the same name and has been moved from, so this-> is
    // needed.
    EXPECT_EQ(mkfifo(this->path.c_str(), 0600), 0);
  }
  ~Pipe() { LetGo(); }

  /// Ends the wait of a reader that is in open() now.
  void LetGo() const {
    // Without blocking, opening to write fails at once if there is no reader. If one is waiting,
    // this releases it, and the close gives it the end of the file.
    const int end = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (end >= 0) close(end);
  }

  std::filesystem::path path;
};

class RemoteConfigTest : public ServicesTest {
 protected:
  /// Starts the game and lets real time pass until the fetch is over.
  void StartWith(const std::string& url) {
    options.configUrl = url;
    Launch(options);
    // The time limits below are for the fetch alone, so the launch up to this point is left out of
    // them.
    stage().WaitUntil([] { return AdManager::Ins->CanInitConfig; }, "the gate");
    const Steady::time_point start = Steady::now();
    while (!RemoteConfigManager::HasReported()) {
      const Steady::time_point frame = Steady::now();
      stage().Step();
      // A fetch made on the game's own thread would show up here as one very long frame.
      ASSERT_LT(Steady::now() - frame, 1s) << "a frame waited for the server";
      ASSERT_LT(Steady::now() - start, 6.5s);
      // Game time runs as fast as the frames are stepped; the fetch needs real time to get on.
      std::this_thread::sleep_for(10ms);
    }
    Settle();
  }

  // Tells the good values by their effect: with an interval of 1.5 seconds a full screen ad is
  // refused after 1.4 seconds and allowed after 1.6.
  void ExpectTheGoodValues() {
    AdManager& ads = *AdManager::Ins;
    ads.ResetShowFullTime();
    stage().Wait(1.4f);
    EXPECT_FALSE(ads.CanShowFull());
    stage().Wait(0.2f);
    EXPECT_TRUE(ads.CanShowFull());
    EXPECT_EQ(ads.GetNativeAdsReloadTime(), 45);
  }

  // The ads entry is JSON within a string. Its escapes turn into a real line break between key and
  // number, which the inner parse has to accept as white space.
  const std::string good =
      Http("200 OK", R"({"inter_interval": 1.5, "ads": "{\"NativeReloadTime\":\r\n45}"})");
};

TEST_F(RemoteConfigTest, AServersValuesSetThePacingAndOutliveTheServer) {
  // The temporary server lives until the end of the whole statement, so it answers throughout
  // StartWith and is gone on the next line.
  StartWith(WebServer(good).url);
  EXPECT_THAT(stage().log().Lines(log::Level::Warn), IsEmpty());
  ExpectTheGoodValues();

  // The same address with nobody listening any more: one warning, and the cached values apply.
  StartWith(options.configUrl);
  EXPECT_THAT(stage().log().Lines(log::Level::Warn), SizeIs(1));
  ExpectTheGoodValues();
}

TEST_F(RemoteConfigTest, ABadServerCostsOneLineAndTheLastGoodValuesStay) {
  StartWith(WebServer(good).url);
  // Well formed and different from the good values: had any bad answer been taken over, an
  // interval of 9 would refuse the ad after 1.6 seconds.
  const std::string other = R"({"inter_interval": 9})";
  ReplaceFile(folder.path() / "local.json", other);
  std::string deep;
  // Nesting this deep can exhaust the stack of a parser or a destructor that calls itself for each
  // level.
  for (int i = 0; i < 100'000; ++i) deep += R"({"a":)";

  // Several rows hold usable JSON on purpose, so that only the status, the size or the redirect
  // can be the reason to refuse them.
  const std::pair<const char*, std::string> answers[] = {
      {"hangs", ""},
      {"fails", Http("500 Internal Server Error", other)},
      {"too much", Http("200 OK", other + std::string(1 << 20, ' '))},
      {"malformed", Http("200 OK", R"({"inter_interval": 9)")},
      {"no object", Http("200 OK", "[9]")},
      {"too deep", Http("200 OK", deep + "1" + std::string(100'000, '}'))},
      {"list", Http("200 OK", R"({"inter_interval": [9]})")},
      {"wrong types", Http("200 OK", R"({"inter_interval": "9,5", "ads": {"NativeReloadTime": "soon"}})")},
      {"points at a file",
       Http("302 Found\r\nLocation: file://" + (folder.path() / "local.json").string(), "")},
  };
  for (const auto& [what, answer] : answers) {
    SCOPED_TRACE(what);
    StartWith(WebServer(answer).url);
    EXPECT_THAT(stage().log().Lines(log::Level::Warn), SizeIs(1));
    ExpectTheGoodValues();
  }

  // Named directly, the same file is accepted, so the redirect above did not fail because the file
  // could not be read.
  StartWith("file://" + (folder.path() / "local.json").string());
  EXPECT_EQ(RemoteConfigManager::Ins->DataAt(RemoteEntry::InterInterval), "9");
}

TEST_F(RemoteConfigTest, APipeThatNobodyWritesHoldsTheGameNoLongerThanAServerWould) {
  // Gone at the end of the test body, before the fixture quits the game, which frees a reader
  // still stuck in open().
  const Pipe pipe(folder.path() / "pipe");
  StartWith("file://" + pipe.path.string());
  EXPECT_THAT(stage().log().Lines(log::Level::Warn), SizeIs(1));
}

TEST_F(RemoteConfigTest, QuittingDoesNotWaitForAFetch) {
  const Pipe pipe(folder.path() / "pipe");
  options.configUrl = "file://" + pipe.path.string();
  Launch(options);
  stage().WaitUntil([] { return AdManager::Ins->CanInitConfig; }, "the gate");
  stage().Step(10);
  // Gives the fetch real time to reach the open() that blocks.
  std::this_thread::sleep_for(100ms);
  // Had the game waited, it would wait for good.
  const std::jthread rescue([&] {
    // Later than the limit of one second below, so a game that waited still fails the test but
    // does not hang it. The thread is declared after the pipe and so is joined before the pipe
    // goes.
    std::this_thread::sleep_for(2s);
    pipe.LetGo();
  });
  const Steady::time_point start = Steady::now();
  Quit();
  EXPECT_LT(Steady::now() - start, 1s);
}

TEST_F(RemoteConfigTest, EachTypeIsReadAndCached) {
  // Puts a Bool entry at the head of the list, which moves the others down by one. That is why the
  // values are read by position here.
  const Edits withSwitch = {
      {"      RemoteData:\n", "      RemoteData:\n        - {Key: flag, DataType: Bool, Data: 'False'}\n"}};
  SetRemoteValues(R"({"flag": true, "ad_break_show_level": 4294967299, "inter_interval": "1.5",
                      "extra_level_show": "1\r\n2", "ads_more_game_link": "https://example.org/\r"})");
  const auto data = [](int position) { return RemoteConfigManager::Ins->RemoteData.at(position).Data; };
  Start(withSwitch);
  // 4294967299 is 2^32 + 3, of which an Int keeps the low 32 bits, 3.
  EXPECT_THAT((std::array{data(0), data(2), data(5), data(7)}), ElementsAre("True", "3", "1.5", "1\n2"));

  SetRemoteValues(R"({"ads_more_game_link": ""})");
  LaunchEdited(withSwitch, options);
  // Read before the fetch is over, so these come from the cache, which still has the carriage
  // return that the fetched value had lost in memory.
  EXPECT_THAT((std::array{data(0), data(2), data(5), data(7)}), ElementsAre("True", "3", "1.5", "1\r\n2"));
  Settle();
  // The empty value just fetched does not replace the cached link, which is given out without its
  // trailing carriage return.
  EXPECT_EQ(StaticClass::MoreGameLink(), "https://example.org/");
}

TEST_F(RemoteConfigTest, TimesUnderASecondAndNumbersForTextsAreRefused) {
  // The cached time is as much out of range as the fetched one, so the default of 30 shows that
  // both were refused.
  AlsoPrepare([](Platform& platform) {  // as an older version may have left it
    platform.store->SetFloat("RemoteConfigData_banner_refresh_time", 0.001f);
  });
  // Seconds are allowed from 1 upwards: 0.999 is refused and 1 is taken. A level may be 0.
  SetRemoteValues(R"({"banner_refresh_time": 0.001, "ad_break_wait_time": -5, "inter_interval": 0,
                      "inter_start_wait": 0.999, "gameplay_banner_refresh_time": 1,
                      "start_show_ads_level": 0, "extra_level_show": 7, "ads_more_game_link": 42})");
  Start();
  EXPECT_THAT(stage().log().Lines(log::Level::Warn),
              ElementsAre("Remote values of the wrong type or out of range are ignored: ad_break_wait_time, "
                          "ads_more_game_link, banner_refresh_time, extra_level_show, inter_interval, "
                          "inter_start_wait"));
  using enum RemoteEntry;
  const auto data = [](RemoteEntry entry) { return RemoteConfigManager::Ins->DataAt(entry); };
  EXPECT_THAT((std::array{data(AdBreakWaitTime), data(InterInterval), data(InterStartWait),
                          data(BannerRefreshTime), data(GameplayBannerRefreshTime), data(StartShowAdsLevel),
                          data(ExtraLevelShow).substr(0, 5)}),
              ElementsAre("120", "60", "90", "30", "1", "0", "7|15|"));
  EXPECT_EQ(AdManager::Ins->bannerRefreshTime, 30);
  EXPECT_EQ(StaticClass::MoreGameLink(), "");
}

TEST_F(RemoteConfigTest, TheBundledValuesAreTheOnesThatTheGameStartsWith) {
  Launch(options);
  // A copy, because the fetch changes the list in place.
  const std::vector<RemoteConfigData> own = RemoteConfigManager::Ins->RemoteData;
  Settle();
  for (size_t i = 0; i < own.size(); ++i)
    EXPECT_EQ(RemoteConfigManager::Ins->RemoteData[i].Data, own[i].Data) << own[i].Key;
}

TEST_F(RemoteConfigTest, TheGameManagerTakesItsTimingsFromThem) {
  const playtest::Level picnic = playtest::FindLevel(ShippedAssets(), "picnic");
  Start();
  stage().StartLevel(picnic);
  EXPECT_FALSE(GameManager::Ins->CanShowAds());

  SetRemoteValues(R"({"ad_break_wait_time": 4, "ad_break_show_level": 0, "start_show_ads_level": 0,
                      "banner_refresh_time": 12})");
  Start();
  stage().StartLevel(picnic);
  EXPECT_TRUE(GameManager::Ins->CanShowAds());
  EXPECT_EQ(AdManager::Ins->bannerRefreshTime, 12);
  // Stops at 3.8 and then 4.2 seconds, either side of the configured wait of 4.
  stage().Wait(3.8f);
  EXPECT_FALSE(stage().IsOpen(UIConfig::AdBreak));
  stage().Wait(0.4f);
  EXPECT_TRUE(stage().IsOpen(UIConfig::AdBreak));
}

TEST_F(RemoteConfigTest, WhenTheServiceCannotRunTheGameStartsOnCachedValuesAndRecordsNothing) {
  struct Unavailable : JsonRemoteConfig {
    using JsonRemoteConfig::JsonRemoteConfig;
    void CheckDependencies(std::function<void(bool)> done) override {
      // Posted, so that the refusal arrives after the call has returned.
      platform().mailbox.Post([=] { done(false); });
    }
  };
  AlsoPrepare([](Platform& platform) {
    platform.store->SetFloat("RemoteConfigData_banner_refresh_time", 12.5f);
    platform.remoteConfig = std::make_unique<Unavailable>(platform.mailbox, Unavailable::Places());
  });
  Launch(options);
  // The refusal logs an error, which is expected here and must not fail the test by itself.
  stage().failOnError = false;
  Settle();
  stage().StartLevel(playtest::FindLevel(ShippedAssets(), "picnic"));
  stage().Step(2);
  EXPECT_THAT(stage().log().Lines(log::Level::Error), ElementsAre("ConfigInitFalse"));
  EXPECT_EQ(AdManager::Ins->bannerRefreshTime, 12.5f);
  EXPECT_THAT(Recorded("event"), IsEmpty());
  EXPECT_THAT(Recorded("property"), IsEmpty());
}

}  // namespace
}  // namespace fb
