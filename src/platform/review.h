#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fb {

/// What a review dialog needs; good for one launch.
struct ReviewInfo {
  std::string ticket;
};

/// The store's own review dialog. Answers never come inside the call.
class Review {
 public:
  /// The name of an error code, or none for success.
  using Error = std::optional<std::string>;

  virtual ~Review() = default;

  virtual void RequestInfo(std::function<void(const Error&, const ReviewInfo&)> done) = 0;
  virtual void Launch(const ReviewInfo& info, std::function<void(const Error&)> done) = 0;
};

}  // namespace fb
