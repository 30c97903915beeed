/*
 * Works the game's screens as a finger would: it waits until a button can be hit, taps it through
 * the Player and lets the popups come to rest before going on. The way back to the level select is
 * not planned ahead; each step looks at what is open now and presses one button. Screens are
 * looked up in the live CanvasManager, and a missing screen, object or card throws Stuck.
 */
#include "playtest/navigator.h"

#include <fmt/core.h>

#include "screens/level_select/page_level_controller.h"
#include "screens/popups/base_popup.h"
#include "ui/canvas_manager.h"

namespace fb::playtest {
namespace {

/// Each screen's button that leads toward the main level select.
constexpr std::pair<const char*, const char*> kWaysBack[] = {
    {UIConfig::WifiPopup, "close"}, {UIConfig::ExtraLevelPopup, "no"}, {UIConfig::AdBreak, "no"},
    {UIConfig::RewardAsk, "no"},    {UIConfig::NormalAsk, "no"},       {UIConfig::Hint, "close"},
    {UIConfig::Pause, "home"},      {UIConfig::Win, "home"},           {UIConfig::Lose, "home"},
    {UIConfig::ExtraLose, "home"},  {UIConfig::Gameplay, "pause"},     {UIConfig::SelectLevelExtra, "back"}};
/// No way back is nearly this long.
constexpr int kMostSteps = 40;

}  // namespace

Object& Navigator::Root(const std::string& screen) const {
  const auto& loaded = CanvasManager::Ins->loaded();
  if (!loaded.contains(screen)) throw Stuck(screen + " has never been opened");
  return loaded.at(screen)->object();
}

Object& Navigator::Find(const std::string& screen, const std::string& name) const {
  Object* found = Root(screen).Find(name);
  if (!found) throw Stuck(fmt::format("{} has no \"{}\"", screen, name));
  return *found;
}

bool Navigator::Reachable(const Object& object) const {
  const View& view = stage_.scene().view();
  const Vec2 point = view.WorldToScreen(Player::At(object));
  // Being on the screen is not enough: the pointer target at that point must be this very object,
  // so a button under a popup does not count.
  return Rect::FromCorners({0, 0}, view.pixels()).Contains(point) &&
         stage_.scene().pointers().TargetAt(point) == &object;
}

void Navigator::WaitFor(const std::string& screen) {
  stage_.WaitUntil([&] { return stage_.IsOpen(screen); }, screen);
  Settle();
}

void Navigator::Click(const std::string& screen, const std::string& button) {
  WaitFor(screen);
  Click(Find(screen, button));
}

void Navigator::Click(const Object& button) {
  stage_.WaitUntil([&] { return Reachable(button); }, "\"" + button.name + "\" to be within reach");
  player_.Tap(button);
  Settle();
}

Object& Navigator::LevelCard(const std::string& screen, int index) const {
  for (ButtonLevelController* card : Root(screen).GetAll<ButtonLevelController>()) {
    // Reachable is asked first, so the text of a card out of reach is not parsed. The label counts
    // from 1: index 4 is the card that reads 5.
    if (Reachable(card->object()) && std::stoi(card->levelText->text) == index + 1) return card->object();
  }
  throw Stuck(fmt::format("{} does not show level {}", screen, index + 1));
}

void Navigator::SlideToPlay() {
  stage_.Step();
  WaitFor(UIConfig::Home);
  const Vec2 knob = Player::At(Find(UIConfig::Home, "knob"));
  // The distance is in canvas units and is divided into world units, which Drag takes.
  player_.Drag(knob, knob + Vec2(480 / kCanvasPerWorld, 0));
  WaitFor(UIConfig::SelectLevel);
}

bool Navigator::InAd() const { return stage_.scene().suspended(); }

void Navigator::ReturnToLevelSelect() {
  for (int step = 0; step < kMostSteps; ++step) {
    Settle();
    // IsOpen guards Find, which throws for a screen that has not been loaded. An open level select
    // may still lie under a popup, hence the test of its button.
    if (stage_.IsOpen(UIConfig::SelectLevel) && Reachable(Find(UIConfig::SelectLevel, "play"))) return;
    TakeStepTowardLevelSelect();
  }
  throw Stuck("there is no way back to the level select");
}

void Navigator::TakeStepTowardLevelSelect() {
  // An ad comes before the table because its close button belongs to no screen listed there, and
  // Home because it is left by a slide.
  if (InAd()) return Click(player_.Find("ad-close"));
  if (stage_.IsOpen(UIConfig::Home)) return SlideToPlay();
  // The first match wins, so with both Pause and Gameplay open, "home" is tried before "pause". If
  // nothing matches, no button is pressed and the caller settles and looks again, up to kMostSteps
  // times.
  for (const auto& [screen, button] : kWaysBack) {
    if (stage_.IsOpen(screen) && Reachable(Find(screen, button))) return Click(Find(screen, button));
  }
}

bool Navigator::AnyPopupMoving() const {
  return std::ranges::any_of(CanvasManager::Ins->object().GetAll<BasePopup>(),
                             [](const BasePopup* popup) { return popup->active() && popup->busy(); });
}

void Navigator::Settle() {
  stage_.Wait(0.5f);  // for an ad's answer, and so that the next click is no double click
  // An ad ends the wait too, since the scene is suspended then and a popup may be caught halfway.
  stage_.WaitUntil([this] { return InAd() || !AnyPopupMoving(); }, "the popups to come to rest");
  stage_.Step(2);  // for what their actions have begun
}

}  // namespace fb::playtest
