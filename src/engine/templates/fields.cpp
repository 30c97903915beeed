/*
 * Turns nodes of a template into typed values and collects what is wrong with them. ReadFields
 * matches the keys of a map to a FieldList and calls the Read overload of each field's type. Those
 * overloads throw a Fault at the first problem, and Collect turns it into an entry in the shared
 * list, so that reading goes on with the next key. References are resolved by FindObjects, which
 * walks the object tree, and FindComponents, which picks a component on each object found.
 */
#include "engine/templates/fields.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/templates/assets.h"

namespace fb {
namespace {

/// Far beyond any sensible value, and small enough that products of a few stay finite.
constexpr double kLargestNumber = 1e7;

// Fails unless the number takes up the entire text, so "12px", " 12" and an empty text are
// refused, and so is "1.5" for an int.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
  return error == std::errc() && end == text.end();
}

template <class Number>
void ReadNumber(const Node& node, Number& value, std::string_view kind) {
  if (!ParseWhole(node.AsScalar(), value)) node.Fail(fmt::format("\"{}\" is not {}", node.text, kind));
  // Written as a negated comparison so that NaN, which from_chars accepts as "nan", fails as well.
  if (!(std::abs(static_cast<double>(value)) <= kLargestNumber)) node.Fail("the number is out of range");
}

/// Adds the objects at and under `object` that answer to the name. A final "*" stands for any ending.
void Match(Object& object, std::string_view name, std::vector<Object*>& found) {
  const bool prefix = name.ends_with('*');
  if (prefix ? object.name.starts_with(name.substr(0, name.size() - 1)) : object.name == name) {
    found.push_back(&object);
  }
  // The search goes on below a match, so an object and its descendant of the same name are both
  // found.
  for (Object* child : object.children()) Match(*child, name, found);
}

}  // namespace

// Takes one name off the front: "sprite, outline, gap" yields "sprite" and leaves "outline, gap".
// The names must be in the order of the values. They are views, not copies, so the text must
// outlive the list.
void FieldList::AddNext(std::string_view& names, void* value, const FieldType& type) {
  const size_t end = std::min(names.find(','), names.size());
  fields_.push_back({names.substr(0, end), value, &type});
  names.remove_prefix(std::min(names.find_first_not_of(", ", end), names.size()));
}

// Pairs fields by position and assigns through untyped pointers, so both lists must come from the
// same type. Remap has to come last, since the assigned references still point at the original's
// targets.
void FieldList::CopyFrom(const FieldList& original, const CopyMap& copies) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    fields_[i].type->assign(fields_[i].value, original.fields_[i].value);
  Remap(copies);
}

void FieldList::Remap(const CopyMap& copies) const {
  for (const Field& field : fields_) field.type->remap(field.value, copies);
}

// A field is recognised by its address, so a check must be handed the field itself; a copy or an
// element of a list has no name here.
std::string Checker::NameOf(const void* field) const {
  const auto found = std::ranges::find(fields_.all(), field, &FieldList::Field::value);
  return found == fields_.all().end() ? "" : std::string(found->name);
}

void Checker::Report(const void* field, std::string_view problem) {
  const std::string name = NameOf(field);
  // A field that the template gives is blamed at its own line. Otherwise the fault goes to the
  // whole record, with the name in front, as in "sprite must be set".
  if (const Node* given = node_.Find(name)) return faults_.push_back(given->Describe(problem));
  faults_.push_back(
      node_.Describe(name.empty() ? std::string(problem) : fmt::format("{} {}", name, problem)));
}

bool Reader::ReadFields(const Node& node, const FieldList& fields) {
  // The list of faults is shared with other reads, so only its growth tells whether this one
  // failed. A fault in a nested record counts too, and then the outer record is not validated
  // either.
  const size_t faultsBefore = faults_.size();
  // The outer Collect is for a node that is not a map, which skips the check for required fields
  // as well; the inner one lets each entry fail alone.
  Collect([&] {
    for (const Node& entry : node.AsMap()) {
      Collect([&] {
        const auto field = std::ranges::find(fields.all(), entry.key, &FieldList::Field::name);
        if (field == fields.all().end()) entry.Fail("unknown key");
        field->type->read(entry, field->value, *this);
      });
    }
    for (const FieldList::Field& field : fields.all()) {
      if (field.type->required && !node.Find(field.name)) {
        faults_.push_back(node.Describe(fmt::format("{} must be set", field.name)));
      }
    }
  });
  return faults_.size() == faultsBefore;
}

void Reader::Collect(const std::function<void()>& read) {
  try {
    read();
  } catch (const Fault& fault) {
    faults_.push_back(fault.what());
  }
}

void Reader::RunLater() {
  // The list is emptied before the checks run, so a check may call Later without disturbing this
  // loop; what it adds waits for the next RunLater.
  for (const auto& check : std::exchange(later_, {})) Collect(check);
}

std::vector<Object*> Reader::FindObjects(const Node& reference) const {
  if (!self_) reference.Fail("a data file cannot refer to objects");
  std::string_view path = reference.AsScalar();
  // What follows a colon is a component's type, which FindComponents handles.
  path = path.substr(0, path.find(':'));

  std::vector<Object*> found = {self_};
  // Each round takes one name: "Panel/Row*" gives "Panel", then "Row*". The first round runs even
  // for an empty path, so that it reaches the fault below.
  for (bool first = true; first || !path.empty(); first = false) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    // Exactly one object is left here, because a round that finds none or several either fails or
    // is the last.
    Object& from = *found.front();
    found.clear();

    if (name == ".") {
      found = {&from};
    } else if (name == "..") {
      // At the top nothing is found, so a reference cannot climb out of its template.
      if (&from != top_) found = {from.parent()};
    } else if (name == "*") {
      found = from.children();
    } else if (first) {
      // The nearest wins: the own subtree is searched, then the parent's, and so on up.
      for (Object* scope = &from; found.empty() && scope != top_->parent(); scope = scope->parent()) {
        Match(*scope, name, found);
      }
    } else {
      // Later names are looked for at any depth below the object, but not on the object itself or
      // further up.
      for (Object* child : from.children()) Match(*child, name, found);
    }

    // An empty name, as in "Panel//Row", is refused even if an object without a name matched it.
    if (found.empty() || name.empty()) reference.Fail(fmt::format("nothing is named \"{}\"", reference.text));
    if (found.size() > 1 && !(name.ends_with('*') && path.empty())) {
      reference.Fail(fmt::format("\"{}\" is ambiguous: {} objects have that name", name, found.size()));
    }
  }
  return found;
}

std::vector<Component*> Reader::FindComponents(const Node& reference, std::string_view typeName,
                                               bool (*matches)(Component*)) const {
  const size_t colon = reference.AsScalar().find(':');
  // In "Panel:Button" this is "Button", compared with the component's exact type, while the test
  // passed in may accept a whole family of types.
  const std::string wanted = colon == std::string::npos ? "" : reference.text.substr(colon + 1);
  std::vector<Component*> found;
  for (const Object* object : FindObjects(reference)) {
    const size_t before = found.size();
    for (const auto& component : object->components()) {
      if (matches(component.get()) && (wanted.empty() || component->type().name == wanted)) {
        found.push_back(component.get());
      }
    }
    // Each object must add exactly one component, so the result has the length and order of the
    // objects found.
    if (found.size() == before) reference.Fail(fmt::format("\"{}\" has no {}", reference.text, typeName));
    if (found.size() > before + 1) {
      reference.Fail(fmt::format("\"{0}\" has more than one {1}; choose, as in \"{0}:{2}\"", reference.text,
                                 typeName, found.back()->type().name));
    }
  }
  return found;
}

void Read(const Node& node, bool& value, Reader&) {
  value = node.AsScalar() == "true";
  if (!value && node.text != "false") node.Fail("expected true or false");
}

// The limit on size holds here too: 20000000 fits an int but is out of range.
void Read(const Node& node, int& value, Reader&) { ReadNumber(node, value, "a whole number"); }

void Read(const Node& node, float& value, Reader&) { ReadNumber(node, value, "a number"); }

void Read(const Node& node, std::string& value, Reader&) { value = node.AsScalar(); }

void Read(const Node& node, Vec2& value, Reader& reader) {
  std::array<float, 2> v;
  Read(node, v, reader);
  value = {v[0], v[1]};
}

void Read(const Node& node, Vec2i& value, Reader& reader) {
  std::array<int, 2> v;
  Read(node, v, reader);
  value = {v[0], v[1]};
}

void Read(const Node& node, Pair& value, Reader& reader) {
  // The cast selects the overload for Vec2; without it this function would call itself without
  // end.
  if (!node.isScalar()) return Read(node, static_cast<Vec2&>(value), reader);
  Read(node, value.x, reader);
  value.y = value.x;
}

void Read(const Node& node, Rect& value, Reader& reader) {
  std::array<float, 4> v;
  Read(node, v, reader);
  value = {v[0], v[1], v[2], v[3]};
}

void Read(const Node& node, Color& value, Reader& reader) {
  const std::string_view text = node.AsScalar();
  const std::string_view name = text.substr(0, text.find('/'));
  uint32_t rgba = 0;
  bool valid = true;
  // The palette is asked first, so its names win over the "#" notation.
  if (const Color* named = reader.assets().palette().Find(name)) {
    value = *named;
  } else if (name.starts_with('#') && (name.size() == 7 || name.size() == 9) &&
             ParseWhole(name.substr(1), rgba, 16)) {
    // "#ff8000" becomes ff8000ff, fully opaque, so that both lengths share the same shifts: red
    // from bit 24, alpha from bit 0.
    if (name.size() == 7) rgba = rgba << 8 | 0xff;
    const auto channel = [rgba](int shift) { return (rgba >> shift & 0xff) / 255.f; };
    value = {channel(24), channel(16), channel(8), channel(0)};
  } else {
    valid = false;
  }
  // A slash replaces whatever alpha the colour had, and "ink/" with nothing after it is a fault.
  if (name.size() < text.size()) valid &= ParseWhole(text.substr(name.size() + 1), value.a);
  if (!valid || !(value.a >= 0 && value.a <= 1)) node.Fail(fmt::format("\"{}\" is not a colour", text));
}

void Read(const Node& node, Layer& value, Reader& reader) {
  const std::vector<std::string>& names = reader.assets().layers();
  // A layer's index is its place in the project's list, so reordering that list renumbers the
  // layers.
  value.index = std::ranges::find(names, node.AsScalar()) - names.begin();
  if (value.index == std::ssize(names)) {
    value = {};
    node.Fail(fmt::format("\"{}\" is none of the layers {}", node.text, fmt::join(names, ", ")));
  }
}

// A single name is treated as a list of one, and an empty list gives an empty mask.
void Read(const Node& node, LayerMask& value, Reader& reader) {
  value = {};
  for (const Node& name : node.isList() ? node.items : std::vector{node}) {
    Layer layer;
    Read(name, layer, reader);
    value = value | LayerMask::Only(layer);
  }
}

int ReadEnumerator(const Node& node, const EnumNames& names) {
  const auto found = std::ranges::find(names, node.AsScalar());
  // Blank names mark values that a template cannot choose, so an empty text must not match one.
  // The third name gives kFirstNamedValue + 2, blanks counted.
  if (found != names.end() && !found->empty()) return found - names.begin() + kFirstNamedValue;
  std::vector<std::string_view> choices(names.begin(), names.end());
  std::erase(choices, "");
  node.Fail(fmt::format("\"{}\" is none of {}", node.text, fmt::join(choices, ", ")));
}

}  // namespace fb
