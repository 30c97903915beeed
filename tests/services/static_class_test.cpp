/*
 * Checks the shared helpers for the device type, outgoing links and in-app reviews. Links and
 * reviews go through platform interfaces, which the tests replace at launch with recorders, so
 * nothing leaves the program. The review recorder keeps the callbacks it is given, and the test
 * decides when and how each request is answered.
 */
#include "services/static_class.h"

#include "platform/links.h"
#include "services/rate_app_ext.h"
#include "support/test_game.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct RecordedLinks : Links {
  void Share(const std::string& text) override { shared.push_back(text); }
  void Launch(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened, shared;
};

/// Leaves each answer to the test.
struct ScriptedReview : Review {
  void RequestInfo(std::function<void(const Error&, const ReviewInfo&)> done) override {
    // Kept in order of arrival, so a test can answer the first request with at(0) and see from the
    // size whether another was made.
    requests.push_back(done);
  }
  void Launch(const ReviewInfo& info, std::function<void(const Error&)> done) override {
    launched.push_back(info.ticket);
    // Holds just the latest callback, so a dialog has to be finished before the next one is
    // launched.
    finish = done;
  }
  std::vector<std::function<void(const Error&, const ReviewInfo&)>> requests;
  std::vector<std::string> launched;
  std::function<void(const Error&)> finish;
};

class StaticClassTest : public GameTest {};

TEST_F(StaticClassTest, TheDeviceTypeFollowsTheScreensShape) {
  using enum DeviceType;
  // The limits differ by orientation: 900 by 900 is a Tablet and so is 1200 by 900, but 1080 by
  // 900, which lies between them, is Normal. At twice the width or height the type is Long.
  const std::pair<Vec2i, DeviceType> shapes[] = {
      {{900, 1600}, Normal}, {{900, 1800}, Long},   {{900, 1200}, Tablet}, {{900, 900}, Tablet},
      {{1080, 900}, Normal}, {{1200, 900}, Tablet}, {{1620, 900}, Normal}, {{1800, 900}, Long}};
  for (const auto& [size, type] : shapes) {
    // The query takes no argument and goes by the current scene, so one of the wanted size has to
    // exist while it is asked.
    const Scene scene(ShippedAssets(), size, 1);
    EXPECT_EQ(StaticClass::GetCurDeviceType(), type) << size.x << " by " << size.y;
  }
}

TEST_F(StaticClassTest, MoreGamesOpensOnlyWebAndStoreLinks) {
  Launch({.prepare = [](Platform& platform) { platform.links = std::make_unique<RecordedLinks>(); }});
  // The first three should open. The rest are other schemes, a bare option, a path, and web
  // addresses with a space or a line break, through which more than an address could reach a
  // launched command.
  for (const char* link :
       {"https://example.org/?a=1&b", "HTTP://example.org", "market://details?id=x", "file:///etc/passwd",
        "javascript:go()", "--help", "/bin/sh", "https://example.org/ --flag", "https://example.org/\nx"}) {
    StaticClass::SetMoreGameLink(link);
    StaticClass::MoreGame();
  }
  EXPECT_THAT(static_cast<RecordedLinks&>(*platform().links).opened,
              ElementsAre("https://example.org/?a=1&b", "HTTP://example.org", "market://details?id=x"));
  // Neither opening nor refusing a link counts as rating; once the link is cleared, the same call
  // sets IsRate.
  EXPECT_EQ(platform().store->GetInt("IsRate"), 0);

  StaticClass::SetMoreGameLink("");
  StaticClass::MoreGame();
  EXPECT_EQ(platform().store->GetInt("IsRate"), 1);
}

TEST_F(StaticClassTest, SharingSendsTheWebPageOfTheGameInTheStore) {
  Launch({.prepare = [](Platform& platform) { platform.links = std::make_unique<RecordedLinks>(); }});
  StaticClass::ShareApp();
  EXPECT_THAT(static_cast<RecordedLinks&>(*platform().links).shared,
              ElementsAre("https://play.google.com/store/apps/details?id=games.fiddlebox"));
}

TEST_F(StaticClassTest, AReviewWaitsForFreshInformationAndAFailedDialogEndsTheAsking) {
  Launch({.prepare = [](Platform& platform) { platform.review = std::make_unique<ScriptedReview>(); }});
  auto& review = static_cast<ScriptedReview&>(*platform().review);
  // Three frames after each action let its consequences take place before the next one.
  const auto then = [&](const Callback& action) {
    action();
    stage().Step(3);
  };
  const auto ask = [] { RateAppExt::Instance().ShowInAppReview(); };

  then(ask);
  // The error uses up the first request; the information comes from a second one, after
  // FirstLoadReview.
  then([&] { review.requests.at(0)("Offline", {}); });
  then(RateAppExt::FirstLoadReview);
  then([&] { review.requests.at(1)(std::nullopt, {"first"}); });
  then(ask);
  then([&] { review.finish(std::nullopt); });
  EXPECT_EQ(platform().store->GetInt("IsRate"), 1);

  // A finished dialog has led to a third request, because the information for "first" is spent.
  then([&] { review.requests.at(2)(std::nullopt, {"second"}); });
  then(ask);
  then([&] { review.finish("Refused"); });
  // Information arrives once more, but after the refused dialog asking launches nothing and makes
  // no fifth request.
  then([&] { review.requests.at(3)(std::nullopt, {"third"}); });
  then(ask);
  EXPECT_THAT(review.launched, ElementsAre("first", "second"));
  EXPECT_THAT(review.requests, SizeIs(4));
}

}  // namespace
}  // namespace fb
