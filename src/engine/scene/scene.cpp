/*
 * Owns the engine's parts and advances them by one fixed step per frame. Step sets the order:
 * clocks, input, pending starts, physics, update hooks, routines and tweens, then the late hooks,
 * and last the release of destroyed objects. Components join the lists of the phases they take
 * part in through Enrol when they wake, and Run calls only those that are active and started.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "engine/scene/scheduler.h"
#include "engine/templates/template_builder.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/pointers.h"

namespace fb {
namespace {

Scene* current = nullptr;

void CollectUnstarted(const Object& object, std::vector<Component*>& out) {
  if (!object.active()) return;
  for (const auto& component : object.components()) {
    if (!component->started()) out.push_back(component.get());
  }
  for (const Object* child : object.children()) CollectUnstarted(*child, out);
}

}  // namespace

Scene::Scene(Assets& assets, Vec2i screenPixels, uint32_t seed, AudioDevice* audioDevice)
    : assets_(assets),
      audioDevice_(audioDevice),
      view_(screenPixels),
      random_(seed),
      input_(std::make_unique<Input>()),
      pointers_(std::make_unique<Pointers>(*this)),
      physics_(std::make_unique<Physics>()),
      scheduler_(std::make_unique<Scheduler>(time_)),
      tweens_(std::make_unique<TweenRunner>()) {
  if (current) throw std::logic_error("a scene is already running");
  current = this;
  root_ = new Object(*this, "Scene");
  root_->SetSize(view_.canvasSize());
  root_->RefreshActive();
}

Scene::~Scene() {
  // The current scene is still set here, so hooks run by this destruction can call
  // Scene::Current().
  root_->Destroy();
  current = nullptr;
}

Scene& Scene::Current() {
  if (!current) throw std::logic_error("no scene is running");
  return *current;
}

Object* Scene::Load(const std::string& path, Object& parent) {
  Faults faults;
  Object* object = TemplateBuilder::Instantiate(assets_, path, parent, faults);
  for (const std::string& fault : faults) log::Error("{}", fault);
  return object;
}

void Scene::Step() {
  ++time_.frame;
  // With a scale of 0.5 the scaled clock gains half a step while realNow gains a full one.
  time_.delta = suspended() ? 0 : Time::kStep * time_.scale;
  time_.now += time_.delta;
  time_.realNow += Time::kStep;

  input_->BeginFrame(suspended());
  pointers_->Dispatch();
  RunPendingStarts();
  physics_->Step(time_.delta);
  Run(Phase::EarlyUpdate, &Component::EarlyUpdate);
  Run(Phase::Update, &Component::Update);
  scheduler_->Step();
  tweens_->Step(time_.delta, Time::kStep);
  Run(Phase::Animate, &Component::Animate);
  // Catches what the updates, routines and tweens have made active, so that it is started before
  // LateUpdate.
  RunPendingStarts();
  Run(Phase::LateUpdate, &Component::LateUpdate);
  destroyed_.clear();
}

void Scene::Enrol(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (component.type().takesPart[phase]) enrolled_[phase].push_back(&component);
  }
}

void Scene::RunPendingStarts() {
  // A Start hook that activates more components sets the flag again, and the loop collects anew
  // until none is left.
  while (std::exchange(startsPending_, false)) {
    std::vector<Component*> waiting;
    CollectUnstarted(*root_, waiting);
    for (Component* component : waiting) {
      // An earlier Start may have hidden this one; it then stays unstarted until it is active
      // again.
      if (!component->active() || std::exchange(component->started_, true)) continue;
      startsPending_ = true;  // for those behind it, should it throw
      component->Start();
    }
  }
}

void Scene::Run(Phase phase, void (Component::*hook)()) {
  std::vector<Ref<Component>>& components = enrolled_[static_cast<int>(phase)];
  std::erase(components, nullptr);
  for (size_t i = 0; i < components.size(); ++i) {  // a hook may add to the list
    Component* component = components[i];
    // A component created by a hook has not been started yet, so this pass skips it.
    if (component && component->active() && component->started()) (component->*hook)();
  }
}

}  // namespace fb
