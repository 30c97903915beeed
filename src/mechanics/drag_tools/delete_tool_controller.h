#pragma once

#include "mechanics/drag_tools/clean_tool.h"

namespace fb {

/// A cleaning tool that wipes: each mark takes one target, of any kind, at the first pass.
class DeleteToolController : public CleanTool {
 public:
  float checkRange = 0;  ///< a radius, in world units

  COMPONENT(DeleteToolController, CleanTool, checkRange)

 private:
  void OnMarkLaid(Vec2 mark) override;
  void OnReleased() override;
};

}  // namespace fb
