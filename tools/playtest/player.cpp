/*
 * Turns play into finger events: a point in world units becomes a screen point and goes to the
 * scene's input, and then the stage steps. Frames pass only through Step, which also notes where
 * each finger that is down lies, and so gestures grow. A finger has to be pressed before it can be
 * moved or released, and a request that cannot be met throws Stuck.
 */
#include "playtest/player.h"

#include <ranges>

#include "engine/scene/input.h"
#include "runtime/game_manager.h"
#include "runtime/level_controller.h"

namespace fb::playtest {
namespace {

// Resolves one name and recurses for the rest: "shelf/jar#2" takes the first shelf, then the
// second jar at any depth below it. If that shelf has no such jar, the result is null and no other
// shelf is tried.
Object* FindUnder(Object& scope, const std::string& path) {
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  const size_t hash = first.find('#');
  const size_t ordinal = hash == std::string::npos ? 1 : std::atoi(first.c_str() + hash + 1);

  std::vector<Object*> named = scope.Subtree();
  std::erase_if(named,
                [&](Object* object) { return object == &scope || object->name != first.substr(0, hash); });
  // Without a number, shown objects move to the front and keep their tree order. With one, hidden
  // objects count too, so the number does not shift as things appear or vanish.
  if (hash == std::string::npos) std::ranges::stable_partition(named, &Object::active);
  if (ordinal < 1 || ordinal > named.size()) return nullptr;
  return slash == std::string::npos ? named[ordinal - 1]
                                    : FindUnder(*named[ordinal - 1], path.substr(slash + 1));
}

}  // namespace

Object& Player::Find(const std::string& path) const {
  Object* found = GameManager::Ins->level() ? FindUnder(level(), path) : nullptr;
  if (!found) found = FindUnder(stage_.scene().root(), path);
  if (!found) throw Stuck("nothing is named \"" + path + "\"");
  return *found;
}

Object& Player::level() const {
  if (!GameManager::Ins->level()) throw Stuck("no level is running");
  return GameManager::Ins->level()->object();
}

bool Player::won() const { return GameManager::Ins->won(); }

bool Player::lost() const { return GameManager::Ins->GameState() == GameState::End && !won(); }

void Player::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    for (const auto& [finger, gesture] : down_) gestures_[gesture].push_back(positions_.at(finger));
    stage_.Step();
  }
}

void Player::WaitUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
  // The condition is tested before each frame and once after the last: a budget of 3 frames allows
  // four tests. If it holds at once, no frame passes.
  for (int framesLeft = seconds * Time::kFrameRate; !condition(); Step()) {
    if (framesLeft-- <= 0) throw Stuck("waited in vain for " + what);
  }
}

void Player::Press(Vec2 point, int finger) {
  if (pressing(finger)) throw Stuck("the finger is already down");
  // The size before the new gesture is added is that gesture's index, which Step uses to find it.
  down_[finger] = gestures_.size();
  gestures_.emplace_back();
  stage_.scene().input().Press(finger, ToScreen(positions_[finger] = point));
  Step();
}

void Player::Move(Vec2 point, int finger) {
  if (point != fingerPosition(finger))
    stage_.scene().input().Move(finger, ToScreen(positions_[finger] = point));
  Step();
}

void Player::Release(int finger) {
  stage_.scene().input().Release(finger, ToScreen(fingerPosition(finger)));
  // Erased before the step, so the gesture gets no point for the frame of the release.
  down_.erase(finger);
  Step();
}

Vec2 Player::fingerPosition(int finger) const {
  if (!pressing(finger)) throw Stuck("the finger is not down");
  return positions_.at(finger);
}

void Player::Glide(Vec2 to, float speed, int finger) {
  const Vec2 from = fingerPosition(finger);
  // Canvas units over speed give seconds: 450 units at 900 take half a second. The minimum of one
  // frame lets a glide of no length still make its move.
  const int frames =
      std::max(1.f, std::ceil(distance(from, to) * kCanvasPerWorld / speed * Time::kFrameRate));
  for (int i = 1; i <= frames; ++i) Move(mix(from, to, static_cast<float>(i) / frames), finger);
}

void Player::Tap(Vec2 point) { Hold(point, 0.05f); }

void Player::Hold(Vec2 point, float seconds) {
  Press(point);
  Wait(seconds);
  Release();
}

void Player::Drag(Vec2 from, Vec2 to, float speed) {
  Press(from);
  Glide(to, speed);
  Step(2);
  Release();
}

Vec2 Player::ToScreen(Vec2 point) const {
  const View& view = stage_.scene().view();
  const Vec2 screen = view.WorldToScreen(point);
  if (!Rect::FromCorners({-1, -1}, view.pixels() + 1).Contains(screen))
    throw Stuck("the finger left the screen");
  return screen;
}

std::map<std::string, Strategy>& Strategies() {
  // Made at the first call, so strategies in other files can register during static initialisation
  // in whatever order that runs.
  static std::map<std::string, Strategy> strategies;
  return strategies;
}

}  // namespace fb::playtest
