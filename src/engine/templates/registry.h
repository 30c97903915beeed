#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/scene/component.h"

namespace fb {

/// The component classes that templates may name.
class Registry {
 public:
  /// Starts with the engine's own.
  Registry();

  template <class... T>
  void Add() {
    (Add(Component::TypeOf<T>()), ...);
  }
  const ComponentType* Find(std::string_view name) const;
  const auto& all() const { return types_; }

 private:
  void Add(const ComponentType& type);

  std::unordered_map<std::string_view, const ComponentType*> types_;
};

}  // namespace fb
