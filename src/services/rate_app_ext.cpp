/*
 * Fetches the review information and launches the dialog, each in a routine that polls for the
 * service's answer. The show routine waits for isReviewAvailable, uses up the information and at
 * once requests the next.
 */
#include "services/rate_app_ext.h"

#include "engine/log.h"
#include "engine/scene/input.h"
#include "services/static_class.h"

namespace fb {
namespace {

/// Shared with the review service, whose answer may come when the routine that asked is gone.
struct Answer {
  // Set in the same assignment as the results, so a routine that sees it true finds them filled
  // in. An empty error means success.
  bool given = false;
  Review::Error error;
  ReviewInfo info;
};

}  // namespace

RateAppExt& RateAppExt::Instance() {
  if (!instance) {
    instance = &Scene::Current().root().AddChild(fmt::format("(Singleton) {0}", kTypeName)).Add<RateAppExt>();
  }
  return *instance;
}

void RateAppExt::ShowInAppReview() {
  if (isShowingIAR) return;
  if (!isReviewAvailable) RequestReviewFlow();
  StartRoutine(IEShowReviewFlow());
}

void RateAppExt::Update() {
  if (scene().input().KeyWentDown('k')) ShowInAppReview();
}

Routine RateAppExt::IERequestReviewFlow() {
  const auto answer = std::make_shared<Answer>();
  reviewClient.RequestInfo([answer](const Review::Error& error, const ReviewInfo& info) {
    *answer = {true, error, info};
  });
  co_await Until([&] { return answer->given; });

  isReviewAvailable = !answer->error;
  if (answer->error) {
    log::Debug("Request review fail{0}", *answer->error);
    co_return;
  }
  // No wait lies between setting isReviewAvailable and this line, so the show routine cannot
  // resume before the information is there.
  _reviewInfo = answer->info;
  log::Debug("Request successfull");
}

Routine RateAppExt::IEShowReviewFlow() {
  co_await Until([&] { return isReviewAvailable; });
  isShowingIAR = true;
  const auto answer = std::make_shared<Answer>();
  reviewClient.Launch(_reviewInfo.value(), [answer](const Review::Error& error) { *answer = {true, error}; });
  co_await Until([&] { return answer->given; });

  _reviewInfo.reset();
  isReviewAvailable = false;
  RequestReviewFlow();
  // On failure isShowingIAR stays true, which makes ShowInAppReview return at once from then on.
  // RATE is saved only after a success.
  if (answer->error) {
    log::Debug("Fail to show review: {0}", *answer->error);
    co_return;
  }
  log::Debug("Show review success full");
  isShowingIAR = false;
  platform().store->SetInt(StaticClass::RATE, 1);
}

}  // namespace fb
