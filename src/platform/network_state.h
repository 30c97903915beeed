#pragma once

namespace fb {

class NetworkState {
 public:
  virtual ~NetworkState() = default;

  /// The device has a connection; that is no promise that any server answers.
  virtual bool IsReachable() const = 0;
};

}  // namespace fb
