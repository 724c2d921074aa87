/*
 * Turns a JSON tree into nodes in two passes: BuildNodes makes the nodes with their own properties
 * and components, then Build sets the components' fields. CheckShape refuses a malformed tree on
 * loading, while Attempt catches and logs a single bad property, component or field and lets the
 * rest go on. The Instantiate methods share this build and differ in where the nodes end up and
 * whether RefreshActivity runs afterwards.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace Engine {
namespace {

// A missing key gives a shared null, over which a loop does nothing, so callers need no check of
// their own. A node that is no object has no keys either, and so fails in CheckShape for want of a
// name.
const Json& Section(const Json& node, const char* name) {
  static const Json kNone;
  const auto section = node.find(name);
  return section == node.end() ? kNone : *section;
}

// Checked once on loading, so that building an instance cannot fail half way.
void CheckShape(const Json& node) {
  const Json &components = Section(node, "components"), &children = Section(node, "children");
  if (!Section(node, "name").is_string()) throw Error("a node has no name");
  if (!components.is_null() && !components.is_object()) throw Error("\"components\" is not an object");
  if (!children.is_null() && !children.is_array()) throw Error("\"children\" is not an array");
  for (const Json& child : children) CheckShape(child);
}

}  // namespace

REGISTER_ASSET(Template);

Template::Template(const std::string& json) : root_(std::make_unique<Json>(Json::parse(json))) { CheckShape(*root_); }

Template::~Template() = default;

Node& Template::Instantiate(Node* parent) const { return InstantiatePart(root_.get(), parent); }

Node& Template::InstantiatePart(const void* part, Node* parent) const {
  Node& node = Build(*static_cast<const Json*>(part), parent);
  node.RefreshActivity();
  return node;
}

Node& Template::InstantiateHidden(Node* parent) const {
  Node& node = Build(*root_, parent);
  // Set after Build, which may have read "active" from the JSON.
  node.active_ = false;
  return node;
}

void Template::InstantiateAsRoots() const {
  // Built under one holder, so that fields can name nodes across the roots.
  Node& holder = Build(*root_, nullptr);
  // This list must outlast the holder, which is destroyed before the roots are refreshed.
  const auto roots = holder.Children();
  for (Node* root : roots) World::Current().roots_.push_back(root->Detach());
  holder.Destroy();
  // Only now are all of them roots and the holder gone, so their hooks meet the finished tree.
  for (Node* root : roots) root->RefreshActivity();
}

template <class Step>
void Template::Attempt(const Json& node, std::string_view subject, Step step) const {
  try {
    step();
  } catch (const std::exception& error) {
    const Json& source = Section(node, "source");
    // CheckShape has made sure that the name is a string, so reporting an error does not fail on
    // it.
    Log::Error("{}: {}, {}: {}", source.is_string() ? source.get<std::string>() : Address(),
               node["name"].get<std::string>(), subject, error.what());
  }
}

Node& Template::Build(const Json& json, Node* parent) const {
  // Fields come last, since they may name any node or component of the instance.
  std::vector<PendingFields> pending;
  Node& root = BuildNodes(json, parent, pending);
  for (const PendingFields& entry : pending) {
    const ClassInfo& info = *ClassInfo::Of(*entry.component);
    // Tried one by one, so a bad field leaves its neighbours set.
    for (const auto& field : entry.fields->items())
      Attempt(*entry.node, info.Name() + "." + field.key(), [&] {
        info.SetField(*entry.component, field.key(), FieldValue(field.value(), entry.component->GetNode()));
      });
  }
  return root;
}

Node& Template::BuildNodes(const Json& json, Node* parent, std::vector<PendingFields>& pending) const {
  Node& node = Node::CreateDormant(json["name"], parent);
  // Throws unless a shared_ptr owns the template. `sourceNode_` points into this template's JSON
  // and is good only as long as that lives.
  node.source_ = shared_from_this();
  node.sourceNode_ = &json;

  // A key that is absent or null leaves the property as the new node had it.
  const auto read = [&](const char* key, auto& property) {
    if (const Json& value = Section(json, key); !value.is_null())
      Attempt(json, key, [&] { Read(FieldValue(value, node), property); });
  };
  read("active", node.active_);
  read("tag", node.tag);
  read("layer", node.layer);
  read("opacity", node.opacity);
  read("at", node.anchoredPosition);
  read("size", node.sizeDelta);
  read("pivot", node.pivot);
  read("anchorMin", node.anchorMin);
  read("anchorMax", node.anchorMax);
  read("scale", node.scale);
  read("angle", node.angle);

  // If Add throws, nothing is pushed, so the fields of a component that could not be made are not
  // tried.
  for (const auto& entry : Section(json, "components").items())
    Attempt(json, entry.key(), [&] { pending.push_back({&node.Add(entry.key()), &entry.value(), &json}); });
  for (const Json& child : Section(json, "children")) BuildNodes(child, &node, pending);
  return node;
}

}  // namespace Engine
