#include "platform/platform.h"

#include <stdexcept>

#include "platform/haptics.h"
#include "platform/network_state.h"

namespace fb {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform() { current = this; }

Platform::~Platform() {
  if (current == this) current = nullptr;
}

void Platform::Pump() { mailbox.Deliver(); }

Platform& platform() {
  if (!current) throw std::logic_error("there is no platform");
  return *current;
}

}  // namespace fb
