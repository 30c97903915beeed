#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

// The largest template that the game ships is some 6 KB, with under a thousand values, 13 levels deep, and
// no text longer than 60 characters. The bounds stand far above that, and keep a damaged or hostile file
// from taking long to read or much memory.

/// Of a template's file.
constexpr size_t kMaxTemplateBytes = size_t(256) << 10;
/// How many values, keys among them, a template may hold once its aliases and uses are written out.
constexpr int kMaxTemplateValues = 200'000;
/// Of one value or key.
constexpr size_t kMaxTemplateText = 4096;

/// Lines of the form "file:line: what is wrong".
using Faults = std::vector<std::string>;

/// One such line, thrown from where the fault is found to where reading can go on.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value of a YAML file that remembers where it was written.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string text;         ///< of a scalar
  std::vector<Node> items;  ///< of a list or a map
  std::string key;          ///< under which this stands in a map
  std::shared_ptr<const std::string> file;
  int line = 1;

  /// Throws a Fault for anything but well-formed YAML without repeated keys, or for one too large.
  static Node Parse(const std::string& yaml, const std::string& fileName);

  bool isScalar() const { return kind == Kind::Scalar; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }
  const Node* Find(std::string_view name) const;
  Node* Find(std::string_view name);

  // Each throws a Fault for a node of another kind. An empty value passes as an empty list or map.
  const std::string& AsScalar() const;
  const std::vector<Node>& AsList() const;
  const std::vector<Node>& AsMap() const;

  /// Of this node and all within it.
  int CountValues() const;

  std::string Describe(std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view problem) const { throw Fault(Describe(problem)); }
};

}  // namespace fb
