#pragma once

namespace fb {

/// After Linear, each curve comes as In, Out and InOut, in that order.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace fb
