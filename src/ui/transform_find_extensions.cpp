/*
 * Walks a subtree depth first and compares names through SameLetters; the object that a search
 * starts from isn't itself tested.
 */
#include "ui/transform_find_extensions.h"

#include <cctype>

namespace fb {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  // std::tolower is undefined for negative values other than EOF, hence the unsigned parameters.
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Object* TransformFindExtensions::FindDeepChild(const Object& aParent, std::string_view aName) {
  for (Object* child : aParent.children()) {
    if (SameLetters(child->name, aName)) return child;
    // Looking below this child before its next sibling lets a deep match here win over a direct
    // child further on.
    if (Object* found = FindDeepChild(*child, aName)) return found;
  }
  return nullptr;
}

std::vector<Object*> TransformFindExtensions::FindDeepChildsWithStartName(const Object& aParent,
                                                                          std::string_view startName) {
  std::vector<Object*> found;
  for (Object* child : aParent.children()) {
    // A name shorter than the prefix can't match, while an empty prefix matches every direct
    // child.
    if (SameLetters(child->name.substr(0, startName.size()), startName)) {
      found.push_back(child);
    } else {
      std::ranges::copy(FindDeepChildsWithStartName(*child, startName), std::back_inserter(found));
    }
  }
  return found;
}

}  // namespace fb
