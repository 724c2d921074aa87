#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/FieldValue.h"

namespace Engine {

// A node tree to make instances of. Packed, a node is a JSON object:
//   "name", "source" (the file and line it was written on), "active", "tag", "layer", "opacity",
//   "at", "size", "pivot", "anchorMin", "anchorMax", "scale", "angle",
//   "components": {class name: {field: value}}, "children": [node]
// A component or field that cannot be built is logged with its source and left out.
class Template final : public Asset, public std::enable_shared_from_this<Template> {
 public:
  static constexpr std::string_view kExtension = ".template";
  explicit Template(const std::string& json);
  ~Template() override;

  // Builds the whole subtree with its fields, then runs the creation hooks, parent before child.
  Node& Instantiate(Node* parent = nullptr) const;
  // The same, but the root is hidden, so no hook runs yet.
  Node& InstantiateHidden(Node* parent = nullptr) const;
  // For an app scene: the root's children become roots.
  void InstantiateAsRoots() const;

 private:
  friend class Node;

  struct PendingFields {
    Component* component;
    const Json* fields;
    const Json* node;
  };

  Node& InstantiatePart(const void* part, Node* parent) const;
  Node& Build(const Json& json, Node* parent) const;
  Node& BuildNodes(const Json& json, Node* parent, std::vector<PendingFields>& pending) const;
  template <class Step>
  void Attempt(const Json& node, std::string_view subject, Step step) const;

  std::unique_ptr<Json> root_;
};

}  // namespace Engine
