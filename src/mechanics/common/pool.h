#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fb {

inline Object& ObjectOf(Object& object) { return object; }
inline Object& ObjectOf(const Component& component) { return component.object(); }

/// The first member of the pool that `isFree`; if none is, a new copy of `prototype` under `parent`, which
/// joins the pool. T is Object or a component. The caller places and shows it.
template <class T, class IsFree>
T& TakeFromPool(std::vector<Ref<T>>& pool, const T& prototype, Object& parent, IsFree isFree) {
  for (T* member : pool) {
    if (member && isFree(*member)) return *member;
  }
  if constexpr (std::is_same_v<T, Object>) {
    return *pool.emplace_back(&prototype.Copy(parent));
  } else {
    return *pool.emplace_back(&CopyOf(prototype, parent));
  }
}

/// The same, for a pool whose members return to it by being hidden.
template <class T>
T& TakeFromPool(std::vector<Ref<T>>& pool, const T& prototype, Object& parent) {
  return TakeFromPool(pool, prototype, parent, [](T& member) { return !ObjectOf(member).shown(); });
}

}  // namespace fb
