#pragma once

#include <fmt/core.h>

#include "engine/scene/input.h"
#include "engine/templates/template_builder.h"
#include "support/test_game.h"

namespace fb {

/// A test on a scene with nothing of the game in it. One canvas unit is one pixel.
class BareSceneTest : public testing::Test {
 protected:
  Object& Load(const std::string& yaml) {
    assets->AddDocument("test.yaml", yaml);
    Faults faults;
    Object* object = TemplateBuilder::Instantiate(*assets, "test", scene.root(), faults);
    if (!object) throw Fault(testing::PrintToString(faults));
    return *object;
  }
  Object& Find(const std::string& name) { return *Ref<Object>(scene.root().Find(name)); }
  template <class T>
  T& Find(const std::string& name) {
    return *Ref<T>(Find(name).Get<T>());
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.Step();
  }
  void Wait(float seconds) { Step(RoundToInt(seconds * Time::kFrameRate)); }

  /// A callback that adds a word to the diary.
  Callback Note(std::string word) {
    return [this, word] { diary += (diary.empty() ? "" : " ") + word; };
  }
  /// The words since the last look.
  std::string Noted() { return std::exchange(diary, {}); }

  std::string diary;
  std::unique_ptr<Assets> assets = OpenAssets();
  Scene scene{*assets, {720, 1280}, 1};
};

}  // namespace fb
