#pragma once

#include <string>

#include "playtest/player.h"

namespace fb::playtest {

/// Finds its way through the screens by their buttons. Screens go by the names in UIConfig.
class Navigator {
 public:
  explicit Navigator(Player& player) : player_(player), stage_(player.stage()) {}

  /// An object of a screen that has been opened.
  Object& Find(const std::string& screen, const std::string& name) const;
  /// Whether a finger on the middle of the object would land on it.
  bool Reachable(const Object& object) const;

  /// Until the screen is open and has stopped moving.
  void WaitFor(const std::string& screen);
  /// Waits for the button to be within reach, taps it, and lets the effects that follow run out.
  void Click(const std::string& screen, const std::string& button);
  void Click(const Object& button);
  /// The card of a level select that is on the screen with that level's number.
  Object& LevelCard(const std::string& screen, int index) const;

  /// From the start of the game.
  void SlideToPlay();
  /// A full-screen ad is showing.
  bool InAd() const;
  /// Makes for the main level select from wherever the game is. Throws Stuck at a dead end.
  void ReturnToLevelSelect();

 private:
  Object& Root(const std::string& screen) const;
  bool AnyPopupMoving() const;
  void Settle();
  void TakeStepTowardLevelSelect();

  Player& player_;
  Stage& stage_;
};

}  // namespace fb::playtest
