/*
 * Builds a tree of nodes by laying template files over one another. Expand starts an empty root
 * and applies a file to it; Apply handles one body and comes back to itself through the templates,
 * children and changes that the body names. Each of these runs in an attempt of its own, so that
 * one mistake does not cost its neighbours. The stack of files in progress is shared by the whole
 * descent and stops circles.
 */
#include "pack/Expander.h"

#include <algorithm>

#include "pack/Parameters.h"

namespace Pack {
namespace {

// A null parent means that nothing was found. The parent is kept because Set erases a node from
// its parent's list.
struct Place {
  ExpandedNode* parent = nullptr;
  std::vector<ExpandedNode>::iterator node;
};

// Since names may repeat, each child of the right name is tried in turn.
Place FindBelow(ExpandedNode& parent, std::string_view path) {
  const size_t slash = path.find('/');
  for (auto child = parent.children.begin(); child != parent.children.end(); ++child) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return {&parent, child};
    // With two children "a" of which only the second holds "b", the path "a/b" fails below the
    // first and goes on to the second.
    if (const Place place = FindBelow(*child, path.substr(slash + 1)); place.parent) return place;
  }
  return {};
}

const Value* Given(const Value& body, std::string_view key) {
  const Value* value = body.Find(key);
  return value && !value->IsNull() ? value : nullptr;
}

}  // namespace

ExpandedNode Expander::Expand(const ContentFile& file, std::string name) {
  ExpandedNode root{std::move(name), file.yaml.source};
  ApplyFile(root, file, nullptr);
  return root;
}

void Expander::ApplyFile(ExpandedNode& node, const ContentFile& file, const Value* with) {
  // Pushed and popped around the attempt, so that a reported problem still leaves the stack as it
  // was.
  using_.push_back(file.path);
  problems_.Attempt([&] { Apply(node, WithParameters(file.yaml, with, problems_)); });
  using_.pop_back();
}

void Expander::Apply(ExpandedNode& node, const Value& body) {
  const Value* with = Given(body, "with");
  // The used template comes first, so that the body's own keys and children land on top of it.
  if (const Value* use = Given(body, "use"))
    problems_.Attempt([&] { Use(node, *use, with); });
  else if (with && !body.Find("use"))
    problems_.Add({with->source, "\"with\" needs a \"use\" beside it"});

  for (const Value& member : body.Members()) {
    // An empty `children` drops those that the template brought; a list adds to them.
    if (member.key == "children" && member.IsNull())
      node.children.clear();
    else if (member.key == "children")
      for (const Value& entry : member.Items()) problems_.Attempt([&] { AddChild(node, entry); });
    else if (member.key != "use" && member.key != "with" && member.key != "set")
      node.keys.MergeMember(member);
  }
  // Last, so that a change can reach nodes from the template as well as those added just above.
  if (const Value* set = Given(body, "set"))
    for (const Value& change : set->Members()) problems_.Attempt([&] { Set(node, change); });
}

void Expander::Use(ExpandedNode& node, const Value& use, const Value* with) {
  const ContentFile& file = content_.Require(use.Text(), use.source, Role::Template);
  // If a uses b and b uses a, this reports "a -> b -> a" instead of descending forever.
  if (std::ranges::count(using_, file.path))
    throw Problem(use.source, "a template uses itself: {} -> {}", fmt::join(using_, " -> "), file.path);
  if (!file.broken) ApplyFile(node, file, with);
}

void Expander::AddChild(ExpandedNode& parent, const Value& entry) {
  if (entry.IsScalar()) return parent.children.push_back({entry.text, entry.source});
  if (!entry.IsMap() || entry.items.size() != 1)
    throw Problem(entry.source, "a child is one name, with its keys indented below it or in braces");
  const Value& body = entry.items.front();
  // "- Icon" adds a bare node, but "- Icon:" with nothing behind it adds none.
  if (body.IsNull()) return;
  parent.children.push_back({body.key, body.source});
  Apply(parent.children.back(), body);
}

void Expander::Set(ExpandedNode& node, const Value& change) {
  const Place place = FindBelow(node, change.key);
  if (!place.parent) throw Problem(change.source, "there is no node \"{}\" to set", change.key);
  // A null change removes the node. Any other is a full body, so it may itself hold `use`,
  // `children` or `set`.
  if (change.IsNull())
    place.parent->children.erase(place.node);
  else
    Apply(*place.node, change);
}

}  // namespace Pack
