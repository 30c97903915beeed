#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "playtest/stage.h"
#include "runtime/play_area.h"

namespace fb::playtest {

/// One stay of a finger on the glass: where it was in each frame, in world units.
using Gesture = std::vector<Vec2>;

/// Plays the way a person does: it looks at the scene and moves fingers, and changes nothing itself. Points
/// are world units. Whatever cannot be done throws Stuck.
class Player {
 public:
  /// Canvas units a second.
  static constexpr float kEasySpeed = 900;

  explicit Player(Stage& stage) : stage_(stage) {}

  Stage& stage() const { return stage_; }

  /// An object of the running level, or else of the whole scene; shown ones come first. "shelf/jar" looks for
  /// jar under shelf, and "jar#2" takes the second in tree order.
  Object& Find(const std::string& path) const;
  template <class T>
  T& Find(const std::string& path) const {
    T* component = Find(path).Get<T>();
    if (!component) throw Stuck("\"" + path + "\" has no " + std::string(T::kTypeName));
    return *component;
  }
  /// Every T of the running level that is on an active object, in tree order.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> all = level().GetAll<T>();
    std::erase_if(all, [](T* component) { return !component->object().active(); });
    return all;
  }
  template <class T>
  T& First() const {
    const std::vector<T*> all = All<T>();
    if (all.empty()) throw Stuck("the level shows no " + std::string(T::kTypeName));
    return *all.front();
  }
  /// The middle of the object's rectangle.
  static Vec2 At(const Object& object) { return object.ToWorld(object.rect().center()); }
  Vec2 At(const std::string& path) const { return At(Find(path)); }

  Object& level() const;
  bool won() const;
  bool lost() const;

  void Step(int frames = 1);
  void Wait(float seconds) { Step(RoundToInt(seconds * Time::kFrameRate)); }
  void WaitUntil(const std::function<bool()>& condition, const std::string& what, float seconds = 20);

  // Each of these takes one frame.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(int finger = 0);

  Vec2 fingerPosition(int finger = 0) const;
  bool pressing(int finger = 0) const { return down_.contains(finger); }
  /// In a straight line, at so many canvas units a second.
  void Glide(Vec2 to, float speed = kEasySpeed, int finger = 0);
  void Tap(Vec2 point);
  void Tap(const Object& object) { Tap(At(object)); }
  void Tap(const std::string& path) { Tap(At(path)); }
  void Hold(Vec2 point, float seconds);
  void Drag(Vec2 from, Vec2 to, float speed = kEasySpeed);
  void Drag(const std::string& from, const std::string& to) { Drag(At(from), At(to)); }

  const std::vector<Gesture>& gestures() const { return gestures_; }

 private:
  Vec2 ToScreen(Vec2 point) const;

  Stage& stage_;
  std::vector<Gesture> gestures_;
  std::map<int, size_t> down_;  ///< from each finger that is down to its gesture
  std::map<int, Vec2> positions_;
};

/// Code that plays where a fixed list of steps cannot; a solution hands over to it with "play: name".
using Strategy = void (*)(Player&);
std::map<std::string, Strategy>& Strategies();

/// Defines one, in a file under players/: `STRATEGY(WaterSort) { player.Tap(...); }`
#define STRATEGY(Name)                                                                               \
  static void Play##Name(::fb::playtest::Player&);                                                   \
  static const bool k##Name##Known = ::fb::playtest::Strategies().emplace(#Name, Play##Name).second; \
  static void Play##Name(::fb::playtest::Player& player)

}  // namespace fb::playtest
