#pragma once

#include <deque>
#include <vector>

#include "engine/render/line_renderer.h"
#include "mechanics/sort_merge/color_sort_rules.h"

namespace fb {

class ColorSortItemController;

/// Holds the selection, the stream and the colours of a level's tubes.
class ColorSortItemManager : public Component {
 public:
  /// Off during a pour; taps meanwhile wait for its end.
  bool CanSelect = true;
  Required<LineRenderer> lineEffect;  ///< the stream
  std::vector<Color> colors;          ///< orange, red, yellow

  static Color GetColor(ColorType type);
  /// Picks a tube up, or pours the one that is up into it.
  void OnItemSelect(ColorSortItemController& item);
  /// Takes the taps that came during the pour, in order, while the level is played.
  void OnPourEnd();

  void Validate(Checker& check) const override { check.AtLeast(colors, 3); }
  /// Before any tube starts, wherever in the tree that stands.
  void OnEnable() override { Colors = colors; }
  void Start() override { lineEffect->SetEnabled(false); }

  COMPONENT(ColorSortItemManager, Component, lineEffect, colors)

 private:
  static inline std::vector<Color> Colors;

  Ref<ColorSortItemController> curSelectedItem;
  std::deque<Ref<ColorSortItemController>> waitingTaps_;
};

}  // namespace fb
