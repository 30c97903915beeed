/*
 * Builds objects from a template in two passes. AddObjects walks the expanded tree, creates
 * sleeping objects and components, and queues each component with its node; ReadComponents then
 * fills in the fields, once the whole tree of objects stands. Faults gather in one list, and Build
 * compares its length before and after to decide between returning the subtree and destroying it.
 * Instantiate wakes the result, while Check destroys it unwoken.
 */
#include "engine/templates/template_builder.h"

#include <cctype>

#include "engine/scene/component.h"
#include "engine/templates/assets.h"
#include "engine/templates/expand.h"
#include "engine/templates/registry.h"

namespace fb {
namespace {

constexpr int kMaxObjects = 5000;

/// Copies of one object in columns and rows, centred on its place and listed row by row.
struct Repeat {
  Vec2i count{1, 1};
  Vec2 step{0};

  void Validate(Checker& check) const {
    // Both factors are bounded here, so their product in AddObjects is from 1 to 10,000;
    // kMaxObjects limits it further.
    check.That(count.x > 0 && count.y > 0 && count.x <= 100 && count.y <= 100, count,
               "must be from 1 to 100");
  }
  RECORD(count, step)
};

/// The keys of an object that are not components or children.
struct ObjectKeys {
  std::string name;
  Vec2 at{0};
  Pair size;  ///< with anchors apart, how much larger than the anchor box
  Vec2 pivot{0.5f};
  Vec2 anchor{0.5f};
  std::optional<std::array<Vec2, 2>> anchors;
  bool stretch = false;
  float angle = 0;
  Pair scale = 1;
  Layer layer;
  bool hidden = false;
  bool pointerTarget = false;
  Repeat repeat;

  std::array<Vec2, 2> AnchorBox() const {
    // `anchors` wins over `stretch`, and `stretch` over `anchor`, which gives a box without
    // extent.
    return anchors.value_or(stretch ? std::array{Vec2(0), Vec2(1)} : std::array{anchor, anchor});
  }
  /// Within a stretch, `size` may take away from the box; otherwise it is all there is.
  void Validate(Checker& check) const {
    const auto [low, high] = AnchorBox();
    // Each axis is judged by itself: with anchors (0, 0.5) and (1, 0.5), a size of (-20, 10)
    // passes but (10, -20) does not.
    check.That((high.x > low.x || size.x >= 0) && (high.y > low.y || size.y >= 0), size,
               "must not be below 0 where the object is not stretched");
  }
  RECORD(name, at, size, pivot, anchor, anchors, stretch, angle, scale, layer, hidden, pointerTarget, repeat)
};

// An empty key yields the terminating null character here, and so names no component. The cast is
// needed because isupper is undefined for negative values.
bool NamesComponent(const Node& entry) { return std::isupper(static_cast<unsigned char>(entry.key[0])); }

ObjectKeys ReadKeys(const Node& object, Reader reader) {
  Node own{
      .kind = Node::Kind::Map, .text = {}, .items = {}, .key = {}, .file = object.file, .line = object.line};
  for (const Node& entry : object.items) {
    if (!NamesComponent(entry) && entry.key != "children") own.items.push_back(entry);
  }
  ObjectKeys keys;
  const size_t faultsBefore = reader.faults().size();
  Read(own, keys, reader);
  // After a fault the count may be zero, negative or huge, so one copy is built and the search for
  // faults goes on below it.
  if (reader.faults().size() != faultsBefore) keys.repeat = {};
  return keys;
}

}  // namespace

Object* TemplateBuilder::Instantiate(Assets& assets, const std::string& path, Object& parent,
                                     Faults& faults) {
  const std::optional<std::string> file = assets.Locate(path);
  if (!file) {
    faults.push_back(path + ": there is no such template");
    return nullptr;
  }
  const Ref<Object> object = TemplateBuilder(assets, faults).Build(*file, parent);
  try {
    if (object) object->Wake();
  } catch (const std::exception& error) {
    faults.push_back(*file + ":1: " + error.what());
    if (object) object->Destroy();
  }
  return object;
}

void TemplateBuilder::Check(Scene& scene, const std::string& file, Faults& faults) {
  if (Object* object = TemplateBuilder(scene.assets(), faults).Build(file, scene.root())) object->Destroy();
}

Object* TemplateBuilder::Build(const std::string& file, Object& parent) {
  const size_t faultsBefore = faults_.size();
  Reader(assets_, faults_).Collect([&] {
    // pending_ points into this tree, so `root` has to live until ReadComponents is done.
    const Node root = ExpandTemplate(assets_.Document(file), assets_);
    // top_ is a single object: further copies of the root would be neither returned nor destroyed
    // with it.
    if (const Node* repeat = root.Find("repeat")) repeat->Fail("the root cannot be repeated");
    AddObjects(root, parent);
    ReadComponents();
  });
  if (faults_.size() == faultsBefore) return top_;

  // A sub-template's fault would otherwise be listed once for each use.
  for (size_t i = faults_.size(); i-- > faultsBefore;) {
    // Going backwards, an erasure moves no entry that is still to be visited, and the earliest
    // copy is the one that stays: A, B, A becomes A, B.
    if (std::ranges::count(faults_, faults_[i]) > 1) faults_.erase(faults_.begin() + i);
  }
  if (top_) top_->Destroy();
  return nullptr;
}

void TemplateBuilder::AddObjects(const Node& node, Object& parent) {
  const ObjectKeys keys = ReadKeys(node, Reader(assets_, faults_));
  const Vec2i count = keys.repeat.count;
  for (int i = 0; i < count.x * count.y; ++i) {
    // The count runs over the whole build, copies included: object 5000 passes and the next one
    // throws.
    if (++objectCount_ > kMaxObjects) node.Fail("the template has too many objects");
    Object& object = parent.AddSleepingChild(keys.name);
    if (!top_) top_ = &object;
    // With a count of (3, 2), copy 4 is in column 1 of row 1; less the centre (1, 0.5) that gives
    // (0, 0.5), to be multiplied by the step.
    const Vec2 cell = Vec2(i % count.x, i / count.x) - Vec2(count - 1) / 2.f;
    const auto [anchorMin, anchorMax] = keys.AnchorBox();
    object.SetAnchors(anchorMin, anchorMax);
    object.SetPivot(keys.pivot);
    object.SetAnchoredPosition(keys.at + cell * keys.repeat.step);
    object.SetSizeDelta(keys.size);
    object.SetLocalAngle(keys.angle);
    object.SetScale(keys.scale);
    object.layer = keys.layer;
    object.pointerTarget = keys.pointerTarget;
    object.shown_ = !keys.hidden;

    for (const Node& entry : node.items) {
      if (entry.key == "children") {
        for (const Node& child : entry.items) AddObjects(child, object);
      } else if (const ComponentType* type = assets_.registry().Find(entry.key)) {
        pending_.push_back({&object.AddSleeping(*type), &entry, Reader(assets_, faults_, &object, top_)});
      } else if (NamesComponent(entry)) {
        // Other keys in lower case were dealt with by ReadKeys. The fault is listed rather than
        // thrown, so the walk goes on.
        faults_.push_back(entry.Describe("unknown component"));
      }
    }
  }
}

void TemplateBuilder::ReadComponents() {
  bool sound = true;
  // `&=` does not short-circuit, so every component is read and reports its faults even after one
  // has failed.
  for (auto& [component, node, reader] : pending_) sound &= reader.ReadFields(*node, component->fields());
  if (!sound) return;
  // A loop of its own, so that every component has had OnLoaded before the first RunLater or
  // Validate.
  for (const PendingComponent& pending : pending_) pending.component->OnLoaded();
  for (auto& [component, node, reader] : pending_) {
    reader.RunLater();
    const FieldList fields = component->fields();
    Checker check(fields, *node, faults_);
    try {
      component->Validate(check);
    } catch (const std::logic_error& error) {
      // It has looked through a value that is itself at fault.
      faults_.push_back(node->Describe(error.what()));
    }
  }
}

}  // namespace fb
