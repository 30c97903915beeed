#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"

// What the long-lived managers have in common.

namespace fb {

/// Publishes the first manager of its kind. A later one destroys its own root object and gives false.
template <class Manager>
bool KeepFirst(Ref<Manager>& instance, Manager& manager) {
  if (!instance) instance = &manager;
  if (instance == &manager) return true;
  manager.object().root().Destroy();
  return false;
}

/// A player's switch is on until it has been saved as anything but 1.
inline bool LoadSwitch(const std::string& key) { return platform().store->GetInt(key, 1) == 1; }
inline void SaveSwitch(const std::string& key, bool on) { platform().store->SetInt(key, on ? 1 : 0); }

}  // namespace fb
