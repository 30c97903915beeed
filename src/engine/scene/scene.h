#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/view.h"

namespace fb {

class Assets;
class AudioDevice;
class Input;
class Physics;
class Pointers;
class Scheduler;
class TweenRunner;

/// The passes over the components that every frame makes, in order.
enum class Phase { EarlyUpdate, Update, Animate, LateUpdate };
inline constexpr int kPhaseCount = 4;

/// The tree of objects, and the systems that move it on by one frame at a time. Only one runs at a time.
class Scene {
 public:
  /// Without an audio device, sounds run their course in silence.
  Scene(Assets& assets, Vec2i screenPixels, uint32_t seed, AudioDevice* audioDevice = nullptr);
  ~Scene();

  /// The scene that is running, for code that has no object to ask.
  static Scene& Current();

  /// Covers the whole view.
  Object& root() const { return *root_; }
  /// Builds the template at a resource path, such as "UI/HomePanel", as the last child of `parent`.
  /// A faulty one logs its errors and gives none.
  Object* Load(const std::string& path, Object& parent);

  void Step();
  /// For as long as `cover` is active, scaled time stands still whatever its scale, keys are ignored, and new
  /// fingers reach widgets only. The cover should be a pointer target above all others.
  void SuspendBehind(Object& cover) { cover_ = &cover; }
  bool suspended() const { return cover_ && cover_->active(); }

  Assets& assets() const { return assets_; }
  AudioDevice* audioDevice() const { return audioDevice_; }
  Time& time() { return time_; }
  View& view() { return view_; }
  Random& random() { return random_; }
  Input& input() const { return *input_; }
  Pointers& pointers() const { return *pointers_; }
  Physics& physics() const { return *physics_; }
  Scheduler& scheduler() const { return *scheduler_; }
  TweenRunner& tweens() const { return *tweens_; }

 private:
  friend class Component;
  friend class Object;

  void Enrol(Component& component);
  void FreeAfterFrame(std::unique_ptr<Object> object) { destroyed_.push_back(std::move(object)); }
  void RunPendingStarts();
  void Run(Phase phase, void (Component::*hook)());

  Assets& assets_;
  AudioDevice* audioDevice_;
  Time time_;
  View view_;
  Random random_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Pointers> pointers_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TweenRunner> tweens_;
  std::array<std::vector<Ref<Component>>, kPhaseCount> enrolled_;
  std::vector<std::unique_ptr<Object>> destroyed_;
  Object* root_;  ///< owned
  Ref<Object> cover_;
  bool startsPending_ = false;
};

}  // namespace fb
