#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointers.h"

namespace fb {

/// Drags a child about within the object's rectangle. Let go, the child coasts, and springs back from
/// beyond its ends. Runs on real time.
class ScrollView : public Component, public DragHandler {
 public:
  Required<Object> content;
  bool horizontal = true;
  bool vertical = false;
  /// The share of its speed that coasting content still has after a second.
  float decelerationRate = 0.135f;
  Vec2 velocity{0};  ///< canvas units a second

  void Awake() override { object().pointerTarget = true; }
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void LateUpdate() override;

  COMPONENT(ScrollView, Component, content, horizontal, vertical, decelerationRate)

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  /// How far content at this anchored position has come away from an end.
  Vec2 Overshoot(Vec2 position) const;

  std::optional<int> finger_;
  Vec2 grab_{0};  ///< the content's position less the finger's
  Vec2 previous_{0};
};

}  // namespace fb
