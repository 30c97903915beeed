/*
 * Keeps one pointer to the platform made last, which platform() hands out, and delivers the
 * mailbox on each Pump.
 */
#include "platform/platform.h"

#include <stdexcept>

#include "platform/ad_bidder.h"
#include "platform/ad_mediation.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/clock.h"
#include "platform/haptics.h"
#include "platform/links.h"
#include "platform/network_state.h"
#include "platform/notifications.h"
#include "platform/remote_config_service.h"
#include "platform/review.h"

namespace fb {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform() { current = this; }

// Defined here because the unique_ptr members need the complete service types to delete them.
Platform::~Platform() {
  // If a later platform has taken the pointer over, it stays.
  if (current == this) current = nullptr;
}

void Platform::Pump() { mailbox.Deliver(); }

Platform& platform() {
  if (!current) throw std::logic_error("there is no platform");
  return *current;
}

}  // namespace fb
