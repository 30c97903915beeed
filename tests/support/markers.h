#pragma once

#include <string>

namespace fb {

/// A level of two markers that sweep their tracks in `moveTime` seconds: each tap on "aim" freezes the next
/// one, and "tail" follows them both. Frozen where they start, both are out of range.
inline std::string TwoMarkers(const std::string& moveTime) {
  return R"(
LevelController: {levelSteps: [{levelItems: [aim]}]}
children:
  - {name: across, size: 40}
  - {name: upward, size: 40}
  - {name: tail, size: 40}
  - name: aim
    size: [960, 900]
    layer: Item
    BoxCollider: {}
    TapInItemController:
      moveItem: tail
      itemDatas:
        - {target: across, startPos: [-260, -460], endPos: [260, -460], winRange: [-70, 70], moveTime: )" +
         moveTime + R"(, moveWay: X}
        - {target: upward, startPos: [-300, 270], endPos: [-300, -350], winRange: [-130, 10], moveTime: )" +
         moveTime + ", moveWay: Y}";
}

}  // namespace fb
