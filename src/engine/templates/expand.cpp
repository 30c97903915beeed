#include "engine/templates/expand.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/templates/assets.h"

namespace fb {
namespace {

constexpr int kMaxUseDepth = 12;

std::optional<Node> TakeOut(Node& map, std::string_view key) {
  Node* found = map.Find(key);
  if (!found) return std::nullopt;
  Node taken = std::move(*found);
  map.items.erase(map.items.begin() + (found - map.items.data()));
  return taken;
}

/// A value that is just "$name" becomes the argument, whatever its kind; within a text, the argument's text.
void Substitute(Node& node, const Node& arguments) {
  for (Node& item : node.items) Substitute(item, arguments);
  for (size_t at = node.text.find('$'); at != std::string::npos; at = node.text.find('$', at)) {
    size_t end = at + 1;
    while (end < node.text.size() && std::isalpha(static_cast<unsigned char>(node.text[end]))) ++end;
    const std::string name = node.text.substr(at + 1, end - at - 1);
    if (name.empty()) {  // a plain dollar sign
      at = end;
      continue;
    }
    const Node* argument = arguments.Find(name);
    if (!argument) node.Fail(fmt::format("there is no parameter \"{}\"", name));
    if (end - at == node.text.size()) {
      std::string key = std::move(node.key);
      node = *argument;
      node.key = std::move(key);
      return;
    }
    node.text.replace(at, end - at, argument->AsScalar());
    if (at == 0) {  // "$picture@80" is then looked for, and blamed, where the argument was written
      node.file = argument->file;
      node.line = argument->line;
    }
    at += argument->text.size();
  }
}

/// Lays the keys written beside a `use` over what it gave: children are added, a component's fields are
/// replaced one by one, and anything else is replaced whole.
void Override(Node& base, std::vector<Node> entries) {
  for (Node& entry : entries) {
    Node* old = base.Find(entry.key);
    if (!old) {
      base.items.push_back(std::move(entry));
    } else if (entry.key == "children") {
      std::ranges::move(entry.items, std::back_inserter(old->items));
    } else if (old->isMap() && entry.isMap()) {
      for (Node& field : entry.items) {
        TakeOut(*old, field.key);
        old->items.push_back(std::move(field));
      }
    } else {
      *old = std::move(entry);
    }
  }
}

class Expander {
 public:
  explicit Expander(Assets& assets) : assets_(assets) {}

  /// `use` is the node to blame for a missing argument.
  Node Instantiate(Node body, const std::optional<Node>& with, const Node& use, int depth) {
    if (body.kind == Node::Kind::Null) use.Fail("the template is empty");
    body.AsMap();
    values_ += body.CountValues();
    if (values_ > kMaxTemplateValues) {
      use.Fail(
          fmt::format("the template grows too large through its uses, past {} values", kMaxTemplateValues));
    }
    TakeOut(body, "templates");
    Node arguments = TakeOut(body, "params").value_or(Node());
    for (const Node& argument : with ? with->AsMap() : std::vector<Node>()) {
      Node* parameter = arguments.Find(argument.key);
      if (!parameter) argument.Fail("the template has no such parameter");
      *parameter = argument;
    }
    for (const Node& argument : arguments.AsMap()) {
      if (argument.kind == Node::Kind::Null)
        use.Fail(fmt::format("needs the parameter \"{}\"", argument.key));
    }
    Substitute(body, arguments);
    return Expand(std::move(body), depth);
  }

 private:
  Node Expand(Node object, int depth) {
    object.AsMap();
    object.kind = Node::Kind::Map;
    if (Node* children = object.Find("children")) {
      children->AsList();
      for (Node& child : children->items) child = Expand(std::move(child), depth);
    }
    const std::optional<Node> use = TakeOut(object, "use");
    if (!use) return object;
    if (depth >= kMaxUseDepth) use->Fail("the template uses itself");

    Node base = Instantiate(Lookup(*use), TakeOut(object, "with"), *use, depth + 1);
    Override(base, std::move(object.items));
    return base;
  }

  /// The file's own `templates` come before other files.
  const Node& Lookup(const Node& use) {
    const Node* templates = assets_.Document(*use.file).Find("templates");
    const Node* local = templates ? templates->Find(use.AsScalar()) : nullptr;
    return local ? *local : assets_.Document(assets_.Locate(use));
  }

  Assets& assets_;
  int values_ = 0;  ///< written out so far
};

}  // namespace

Node ExpandTemplate(const Node& document, Assets& assets) {
  return Expander(assets).Instantiate(document, std::nullopt, document, 0);
}

}  // namespace fb
