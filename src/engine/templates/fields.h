#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/scene/object.h"
#include "engine/templates/node.h"

/// Ends a plain struct whose listed fields a template may set. The struct may also have a
/// `void Validate(Checker&) const`, which must not look into the objects it refers to.
#define RECORD(...)                      \
  template <class List>                  \
  void ListFields(List& list) {          \
    list.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

// A field can be of any type with an overload `void Read(const Node&, T&, Reader&)` that throws a Fault
// for a bad value. The general ones are here; the others stand beside their types.

namespace fb {

class Assets;
class FieldList;
class Reader;

/// Two numbers, which a template may give as one that stands for both: a range, a scale, a size.
struct Pair : Vec2 {
  Pair(float both = 0) : Vec2(both) {}
  Pair(float first, float second) : Vec2(first, second) {}
  Pair(Vec2 v) : Vec2(v) {}
};

/// A map of a template, in the order written.
template <class T>
struct Named : std::vector<std::pair<std::string, T>> {
  /// -1 if there is none.
  int IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(*this, name, &std::pair<std::string, T>::first);
    return found == this->end() ? -1 : found - this->begin();
  }
  const T* Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &(*this)[index].second;
  }
};

/// From each object and component of a subtree to its copy.
class CopyMap {
 public:
  void Add(const Trackable* original, Trackable* copy) { copies_[original] = copy; }
  /// What lies outside the subtree stands for itself.
  template <class T>
  T* operator()(T* original) const {
    const auto found = copies_.find(original);
    return found == copies_.end() ? original : static_cast<T*>(found->second);
  }

 private:
  std::unordered_map<const Trackable*, Trackable*> copies_;
};

struct FieldType {
  void (*read)(const Node&, void* value, Reader&);
  void (*assign)(void* to, const void* from);
  void (*remap)(void* value, const CopyMap&);
  bool required;
};

/// The named fields of one component or record, in place.
class FieldList {
 public:
  struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
  };

  /// `names` is separated by commas.
  template <class... T>
  void Add(std::string_view names, T&... values);

  const std::vector<Field>& all() const { return fields_; }
  void CopyFrom(const FieldList& original, const CopyMap& copies) const;
  void Remap(const CopyMap& copies) const;

 private:
  void AddNext(std::string_view& names, void* value, const FieldType& type);

  std::vector<Field> fields_;
};

/// Reports faults in the values of a component or record, at the line of the field concerned.
class Checker {
 public:
  Checker(const FieldList& fields, const Node& node, Faults& faults)
      : fields_(fields), node_(node), faults_(faults) {}

  void That(bool holds, std::string_view problem) { That(holds, nullptr, problem); }
  template <class T>
  void That(bool holds, const T& field, std::string_view problem) {
    if (!holds) Report(&field, problem);
  }
  /// For references, sprites, clips and layer masks.
  template <class... T>
  void Set(const T&... fields) {
    (That(static_cast<bool>(fields), fields, "must be set"), ...);
  }
  template <class... T>
  void Positive(const T&... fields) {
    (That(fields > 0, fields, "must be above 0"), ...);
  }
  template <class... Lists>
  void NotEmpty(const Lists&... lists) {
    (That(!lists.empty(), lists, "must not be empty"), ...);
  }
  template <class List>
  void AtLeast(const List& list, size_t count) {
    That(list.size() >= count, list, "needs at least " + std::to_string(count) + " entries");
  }
  template <class List, class... Lists>
  void SameLength(const List& list, const Lists&... others) {
    (That(others.size() == list.size(), others, "must be as long as " + NameOf(&list)), ...);
  }
  /// The object carries a T.
  template <class T>
  void Has(const Object& object) {
    That(object.Get<T>() != nullptr, "\"" + object.name + "\" needs a " + std::string(T::kTypeName));
  }

 private:
  std::string NameOf(const void* field) const;
  void Report(const void* field, std::string_view problem);

  const FieldList& fields_;
  const Node& node_;
  Faults& faults_;
};

/// What reading a value can draw on, and where its faults go.
class Reader {
 public:
  /// References are looked up from `self`, and never above `top`; data files have neither.
  Reader(Assets& assets, Faults& faults, Object* self = nullptr, Object* top = nullptr)
      : assets_(assets), faults_(faults), self_(self), top_(top) {}

  Assets& assets() const { return assets_; }
  Faults& faults() const { return faults_; }
  Object* top() const { return top_; }

  /// Reads a map into the fields. Faults are collected, not thrown; false if there were any.
  bool ReadFields(const Node& node, const FieldList& fields);
  /// Runs `read`, collecting the Fault that it may throw.
  void Collect(const std::function<void()>& read);
  /// Runs `check` in the same way once the whole template has been read.
  void Later(std::function<void()> check) { later_.push_back(std::move(check)); }
  void RunLater();

  /// The objects that a reference names: one, unless it ends in "*".
  std::vector<Object*> FindObjects(const Node& reference) const;
  /// The one component that passes the test on each of them.
  std::vector<Component*> FindComponents(const Node& reference, std::string_view typeName,
                                         bool (*matches)(Component*)) const;

 private:
  Assets& assets_;
  Faults& faults_;
  Object* self_;
  Object* top_;
  std::vector<std::function<void()>> later_;
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& value, FieldList& list) {
  value.ListFields(list);
};

void Read(const Node& node, bool& value, Reader&);
void Read(const Node& node, int& value, Reader&);
void Read(const Node& node, float& value, Reader&);
void Read(const Node& node, std::string& value, Reader&);
void Read(const Node& node, Vec2& value, Reader&);
void Read(const Node& node, Vec2i& value, Reader&);
void Read(const Node& node, Pair& value, Reader&);
void Read(const Node& node, Rect& value, Reader&);
/// "#RRGGBB", "#RRGGBBAA" or a name of the palette; "ink/0.2" gives it an alpha.
void Read(const Node& node, Color& value, Reader&);
void Read(const Node& node, Layer& value, Reader&);
/// One layer's name or a list of them.
void Read(const Node& node, LayerMask& value, Reader&);
int ReadEnumerator(const Node& node, const EnumNames& names);

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Node& node, Enum& value, Reader&) {
  value = static_cast<Enum>(ReadEnumerator(node, kEnumNames<Enum>));
}

template <Record T>
void Read(const Node& node, T& record, Reader& reader) {
  FieldList fields;
  record.ListFields(fields);
  if (!reader.ReadFields(node, fields)) return;
  if constexpr (requires(Checker & check) { record.Validate(check); }) {
    Checker check(fields, node, reader.faults());
    record.Validate(check);
  }
}

template <class T>
std::vector<Ref<T>> Resolve(const Node& reference, Reader& reader) {
  std::vector<Ref<T>> targets;
  if constexpr (std::is_same_v<T, Object>) {
    for (Object* object : reader.FindObjects(reference)) targets.push_back(object);
  } else {
    const auto matches = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    for (Component* component : reader.FindComponents(reference, T::kTypeName, matches)) {
      targets.push_back(static_cast<T*>(component));
    }
  }
  return targets;
}

template <class T>
void Read(const Node& node, Ref<T>& ref, Reader& reader) {
  const std::vector<Ref<T>> targets = Resolve<T>(node, reader);
  if (targets.size() != 1) node.Fail("names several objects, where one is wanted");
  ref = targets.front();
}

template <class T>
void Read(const Node& node, std::vector<Ref<T>>& refs, Reader& reader) {
  refs.clear();
  for (const Node& item : node.AsList()) {
    for (const Ref<T>& target : Resolve<T>(item, reader)) refs.push_back(target);
  }
}

template <class T>
void Read(const Node& node, std::vector<T>& list, Reader& reader) {
  list.clear();
  for (const Node& item : node.AsList()) {
    T value{};
    Read(item, value, reader);
    list.push_back(std::move(value));
  }
}

template <class T, size_t N>
void Read(const Node& node, std::array<T, N>& list, Reader& reader) {
  if (!node.isList() || node.items.size() != N) node.Fail("expected a list of " + std::to_string(N));
  for (size_t i = 0; i < N; ++i) Read(node.items[i], list[i], reader);
}

template <class T>
void Read(const Node& node, std::optional<T>& value, Reader& reader) {
  Read(node, value.emplace(), reader);
}

template <class T>
void Read(const Node& node, Named<T>& map, Reader& reader) {
  map.clear();
  for (const Node& entry : node.AsMap()) Read(entry, map.emplace_back(entry.key, T{}).second, reader);
}

namespace detail {

template <class T>
inline constexpr bool kIsRequired = false;
template <class T>
inline constexpr bool kIsRequired<Required<T>> = true;

template <class T>
void RemapRef(Ref<T>& ref, const CopyMap& copies) {
  ref = copies(ref.get());
}

/// Points every reference inside the value at the copy of its target.
template <class T>
void Remap(T& value, const CopyMap& copies) {
  if constexpr (requires { RemapRef(value, copies); }) {
    RemapRef(value, copies);
  } else if constexpr (Record<T>) {
    FieldList fields;
    value.ListFields(fields);
    fields.Remap(copies);
  } else if constexpr (requires { value.second; }) {
    Remap(value.second, copies);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) Remap(*value, copies);
  } else if constexpr (requires { &*value.begin(); }) {
    for (auto& element : value) Remap(element, copies);
  }
}

template <class T>
inline constexpr FieldType kFieldType = {
    [](const Node& node, void* value, Reader& reader) { Read(node, *static_cast<T*>(value), reader); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const CopyMap& copies) { Remap(*static_cast<T*>(value), copies); }, kIsRequired<T>};

}  // namespace detail

template <class... T>
void FieldList::Add(std::string_view names, T&... values) {
  (AddNext(names, &values, detail::kFieldType<T>), ...);
}

}  // namespace fb
