#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fb {

/// A level's hearts; losing the last loses the level.
class LifeController : public Component {
 public:
  Required<Object> heartParent;
  /// The template gives one heart, and the others are copies of it.
  std::vector<Ref<Object>> listHeart;
  int numHeart = 3;

  void RemoveHeart();
  int heartsLeft() const { return curNumHeart; }

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(LifeController, Component, heartParent, listHeart, numHeart)

 private:
  int curNumHeart = 0;
};

}  // namespace fb
