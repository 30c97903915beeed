#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace fb {

/// Searches of a subtree, in tree order, that ignore the case of names.
struct TransformFindExtensions {
  static Object* FindDeepChild(const Object& aParent, std::string_view aName);
  static Object* FindDeepChildLower(const Object& aParent, std::string_view aName) {
    return FindDeepChild(aParent, aName);
  }
  /// Does not look below a match.
  static std::vector<Object*> FindDeepChildsWithStartName(const Object& aParent, std::string_view startName);
};

}  // namespace fb
