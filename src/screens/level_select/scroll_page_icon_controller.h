#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"

namespace fb {

/// One of the dots under the pages.
class ScrollPageIconController : public Component {
 public:
  Required<Image> pageIcon;
  std::array<Color, 2> pageColor;  ///< unlit, lit
  Required<Text> pageNum;          ///< shows only while lit
  float onSize = 0, offSize = 0;

  void Setup(int number) { pageNum->text = std::to_string(number); }
  void ChangeState(bool isOn) {
    pageIcon->object().SetSize(Vec2(isOn ? onSize : offSize));
    pageIcon->color = pageColor[isOn];
    pageNum->object().SetShown(isOn);
  }

  COMPONENT(ScrollPageIconController, Component, pageIcon, pageColor, pageNum, onSize, offSize)
};

}  // namespace fb
