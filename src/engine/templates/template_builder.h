#pragma once

#include <string>
#include <vector>

#include "engine/templates/fields.h"

namespace fb {

/// Turns a template into objects; docs/levels.md describes the format.
class TemplateBuilder {
 public:
  /// Builds the template under `parent` and wakes it. If it adds any faults, nothing is left of it.
  static Object* Instantiate(Assets& assets, const std::string& path, Object& parent, Faults& faults);
  /// Finds the same faults in a file without running anything.
  static void Check(Scene& scene, const std::string& file, Faults& faults);

 private:
  struct PendingComponent {
    Component* component;
    const Node* node;
    Reader reader;
  };

  TemplateBuilder(Assets& assets, Faults& faults) : assets_(assets), faults_(faults) {}

  /// The sleeping subtree, or none.
  Object* Build(const std::string& file, Object& parent);
  void AddObjects(const Node& node, Object& parent);
  void ReadComponents();

  Assets& assets_;
  Faults& faults_;
  Object* top_ = nullptr;
  int objectCount_ = 0;
  std::vector<PendingComponent> pending_;
};

}  // namespace fb
