#pragma once

#include "playtest/player.h"

namespace fb {

/// A full-screen house ad is up.
inline bool HouseAdIsUp() { return Scene::Current().suspended(); }

/// Waits for a full-screen house ad and closes it at once, which gives up a reward. Returns when whoever
/// asked for the ad has been answered.
void DismissHouseAd(playtest::Player& player);
/// The same, but it watches a rewarded ad to the end and claims the reward.
void CompleteHouseAd(playtest::Player& player);

}  // namespace fb
