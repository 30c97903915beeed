/*
 * Reads YAML text into a tree of Nodes, each of which keeps its file name and line so that a fault
 * can be placed long after reading. Parse loads the text and Converter walks it recursively,
 * checking depth, size and repeated keys as it goes. The first breach throws a Fault and ends the
 * reading, and yaml-cpp's own errors leave Parse in the same form. The kind of a value is checked
 * only later, when a caller asks for it as a scalar, list or map.
 */
#include "engine/templates/node.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/core.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

namespace fb {
namespace {

/// An alias can refer to the collection it stands in.
constexpr int kMaxDepth = 64;

/// Turns what yaml-cpp read into Nodes, within the bounds of a template.
struct Converter {
  std::shared_ptr<const std::string> file;
  bool mayHoldAliases = false;
  int values = 0;

  Node Convert(const YAML::Node& source, int depth) {
    Node node;
    node.file = file;
    node.line = std::max(source.Mark().line, 0) + 1;
    // The root is at depth 0, so 64 levels below it pass and the next one throws. This is what
    // ends the recursion for an alias inside its own collection.
    if (depth > kMaxDepth) node.Fail(fmt::format("nested too deeply, past {} levels", kMaxDepth));
    // Each alias is written out in full, so a few lines of them can stand for more than memory holds.
    if (++values > kMaxTemplateValues) {
      node.Fail(mayHoldAliases ? fmt::format("the file grows too large through its aliases, past {} values",
                                             kMaxTemplateValues)
                               : fmt::format("the file is too large, past {} values", kMaxTemplateValues));
    }

    if (source.IsScalar()) {
      node.kind = Node::Kind::Scalar;
      node.text = source.Scalar();
      if (node.text.size() > kMaxTemplateText) {
        node.Fail(fmt::format("the value is too long: {} characters, of at most {}", node.text.size(),
                              kMaxTemplateText));
      }
    } else if (source.IsSequence()) {
      node.kind = Node::Kind::List;
      for (const YAML::Node& item : source) node.items.push_back(Convert(item, depth + 1));
    } else if (source.IsMap()) {
      node.kind = Node::Kind::Map;
      std::set<std::string, std::less<>> keys;
      for (const auto& entry : source) {
        // AsScalar throws for a key that is a list, a map or empty.
        const Node key = Convert(entry.first, depth + 1);
        if (!keys.insert(key.AsScalar()).second) key.Fail(fmt::format("\"{}\" is given twice", key.text));
        Node& value = node.items.emplace_back(Convert(entry.second, depth + 1));
        value.key = key.text;
        // A nested value begins on a line below its key; faults should point to the key.
        value.line = key.line;
      }
    }
    return node;
  }
};

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
  try {
    // An alias is written with a star, so a text without one holds none.
    Converter converter{std::make_shared<const std::string>(fileName), yaml.find('*') != std::string::npos};
    return converter.Convert(YAML::Load(yaml), 0);
  } catch (const YAML::DeepRecursion& error) {
    // DeepRecursion derives from YAML::Exception, so its handler has to come first to be reached.
    throw Fault(fmt::format("{}:{}: nested too deeply, past {} levels", fileName,
                            std::max(error.mark.line, 0) + 1, kMaxDepth));
  } catch (const YAML::Exception& error) {
    throw Fault(fmt::format("{}:{}: {}", fileName, std::max(error.mark.line, 0) + 1, error.msg));
  }
}

const Node* Node::Find(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &Node::key);
  // The items of a list have empty keys, so without isMap() an empty name would match the first of
  // them.
  return isMap() && found != items.end() ? &*found : nullptr;
}

// as_const selects the const overload; without it this would call itself.
Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

const std::string& Node::AsScalar() const {
  if (!isScalar()) Fail("expected a single value");
  return text;
}

const std::vector<Node>& Node::AsList() const {
  if (!isList() && kind != Kind::Null) Fail("expected a list");
  return items;
}

const std::vector<Node>& Node::AsMap() const {
  if (!isMap() && kind != Kind::Null) Fail("expected keys and values");
  return items;
}

// Keys are not counted here, though Converter counts them: a map of two scalars gives 3 here and 5
// there.
int Node::CountValues() const {
  int count = 1;
  for (const Node& item : items) count += item.CountValues();
  return count;
}

std::string Node::Describe(std::string_view problem) const {
  return fmt::format("{}:{}: {}{}{}", file ? *file : "?", line, key, key.empty() ? "" : ": ", problem);
}

}  // namespace fb
