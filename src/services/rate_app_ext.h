#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/platform.h"
#include "platform/review.h"

namespace fb {

/// Runs the store's review dialog, fetching what it needs ahead of time. The K key asks for it too.
class RateAppExt : public Component {
 public:
  /// Made in the running scene at its first use.
  static RateAppExt& Instance();
  static void FirstLoadReview() { Instance().RequestReviewFlow(); }

  void RequestReviewFlow() { StartRoutine(IERequestReviewFlow()); }
  /// Does nothing while the dialog is up, or once it has failed in this run.
  void ShowInAppReview();

  void Update() override;

  COMPONENT(RateAppExt, Component)

 private:
  Routine IERequestReviewFlow();
  Routine IEShowReviewFlow();

  static inline Ref<RateAppExt> instance;
  Review& reviewClient = *platform().review;
  bool isShowingIAR = false;
  std::optional<ReviewInfo> _reviewInfo;
  bool isReviewAvailable = false;
};

}  // namespace fb
