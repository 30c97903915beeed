/*
 * Both ways out of a house ad wait until it is up, then until their own button is active, and tap
 * that button.
 */
#include "support/house_ads.h"

namespace fb {
namespace {

void LeaveBy(playtest::Player& player, const std::string& button) {
  player.WaitUntil(HouseAdIsUp, "a house ad", 3);
  player.WaitUntil([&] { return player.Find(button).active(); }, button, 5);
  player.Tap(button);
  player.Step(2);
}

}  // namespace

void DismissHouseAd(playtest::Player& player) { LeaveBy(player, "ad-close"); }

void CompleteHouseAd(playtest::Player& player) { LeaveBy(player, "ad-claim"); }

}  // namespace fb
