/*
 * Keeps the node tree: ownership, lookup by path, activity and destruction. A parent owns its
 * children through unique_ptr and the world owns the roots, so each move goes through Detach and
 * Siblings. Changes to activity pass through RefreshActivity, which settles the flags of the
 * subtree and then lets its components run their due hooks. Destroyed nodes are marked gone and
 * handed to the world's destroyed list, so pointers held further up the stack do not dangle at
 * once.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {

Node& Node::Create(std::string name, Node* parent) {
  Node& node = CreateDormant(std::move(name), parent);
  node.RefreshActivity();
  return node;
}

Node& Node::CreateDormant(std::string name, Node* parent) {
  if (parent && !parent->IsAlive()) throw Error("cannot put \"{}\" under a destroyed node", name);
  std::unique_ptr<Node> node(new Node);
  node->name = std::move(name);
  node->parent_ = parent;
  // Copied once, here; a later SetParent leaves the layer as it is.
  if (parent) node->layer = parent->layer;
  // Needs parent_ to be set already, since that decides which list is returned.
  auto& siblings = node->Siblings();
  return *siblings.emplace_back(std::move(node));
}

Node::~Node() = default;

void Node::Destroy() {
  // dying_ stops a hook that destroys this same node from starting over while the tree is still
  // whole.
  if (!IsAlive() || std::exchange(dying_, true)) return;
  // The walk uses a snapshot with hidden nodes included, since a hidden component may still be
  // owed its OnDestroy. One that a hook has already ended is skipped by its own ended_ flag.
  for (Component* component : ComponentsBelow(true)) component->RunLastHooks();
  if (!IsAlive()) return;  // A hook destroyed an ancestor.
  MarkTreeGone();
  World::Current().destroyed_.push_back(Detach());
}

// Marks the descendants too, so that IsAlive is false throughout the subtree although only its top
// is detached.
void Node::MarkTreeGone() {
  MarkGone();
  activeInTree_ = false;
  for (const auto& component : components_) component->MarkGone();
  for (const auto& child : children_) child->MarkTreeGone();
}

Node& Node::Duplicate(Node* parent) const {
  if (!source_) throw Error("{} comes from no template and cannot be duplicated", Describe());
  return source_->InstantiatePart(sourceNode_, parent);
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
  return parent_ ? parent_->children_ : World::Current().roots_;
}

// The caller becomes the sole owner: dropping the result frees the whole subtree. The index must
// be found before parent_ is cleared, because Siblings depends on it.
std::unique_ptr<Node> Node::Detach() {
  ++treeVersion_;
  auto& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
  if (!IsAlive()) return;
  // IsWithin is true for the node itself, so this also refuses a node as its own parent and keeps
  // the tree free of cycles.
  if (parent && (!parent->IsAlive() || parent->IsWithin(*this)))
    throw Error("cannot move {} under {}", Describe(), parent->Describe());
  // Measured before Detach, since all of these depend on the old parent.
  const Vec2 position = Position(), worldScale = WorldScale(), size = Size();
  const float worldAngle = WorldAngle();

  auto self = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(self));

  if (keepWorldTransform) {
    const Vec2 inherited = parent ? parent->WorldScale() : Vec2{1};
    // A world scale of 2 under a parent of world scale 4 becomes 0.5. If the parent is scaled to
    // zero on either axis, the node keeps its old local scale instead of dividing by zero.
    if (inherited.x != 0 && inherited.y != 0) scale = worldScale / inherited;
    SetWorldAngle(worldAngle);
    SetSize(size);
    SetPosition(position);
  }
  // Comes last so that hooks see the node in its final place.
  RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw Error("{} has no child {} (it has {})", Describe(), index, ChildCount());
  return *children_[index];
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index is the place the node ends up at, clamped to the list. In A B C D, moving A to 2 gives
// B C A D, and moving D to 1 gives A D B C; the others keep their order.
void Node::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const auto rest = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
  // Siblings may share a name: if the first "A" has no "B" below it, "A/B" goes on to the next
  // "A".
  for (const auto& child : children_)
    if (child->name == path.substr(0, slash))
      if (Node* found = child->Find(rest)) return found;
  return nullptr;
}

Node& Node::Require(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw Error("no node \"{}\" below {}", path, Describe());
  return *node;
}

void Node::ThrowMissing(const std::type_info& type) const { throw Error("no {} on {}", NameOf(type), Describe()); }

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

std::string Node::Describe() const {
  if (!source_) return fmt::format("\"{}\"", Path());
  std::string path = name;
  // Climbs only while the ancestors come from the same template, so the path starts at the topmost
  // such node, not at the root.
  for (const Node* node = parent_; node && node->source_ == source_; node = node->parent_)
    path = node->name + "/" + path;
  return fmt::format("\"{}\" of {}", path, source_->Address());
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
}

void Node::RefreshActivity() {
  if (!IsAlive()) return;
  // The whole subtree is switched before any hook runs, so every hook sees a settled tree.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // Hooks may change the tree again, so the loop reads each node's current state. Components
  // destroyed meanwhile are still held by the world, and RunDueHooks ignores them.
  for (Component* component : affected) {
    if (!component->node_->activeInTree_) component->StopAllRoutines();
    component->RunDueHooks();
  }
}

// Collects parents before children, which gives OnCreate its order. Where a node's flag does not
// change, nothing below it can change either, so the walk stops there: a child switched off stays
// hidden when its parent is shown.
void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = active_ && (!parent_ || parent_->activeInTree_);
  if (std::exchange(activeInTree_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

Component& Node::Add(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw Error("cannot add a component to the destroyed node {}", Describe());
  Component& added = *components_.emplace_back(std::move(component));
  ++treeVersion_;
  // Must precede RunDueHooks, which reads the node. The component is held by pointer, so `added`
  // stays good even if a hook adds more and the vector grows.
  added.node_ = this;
  added.RunDueHooks();
  return added;
}

Component& Node::Add(std::string_view className) { return Add(ClassInfo::Require(className).Make()); }

std::vector<Component*> Node::ComponentsBelow(bool includeHidden) const {
  std::vector<Component*> found;
  CollectComponents(includeHidden, found);
  return found;
}

// The starting node's own components are taken even if it is hidden; only descendants are
// filtered.
void Node::CollectComponents(bool includeHidden, std::vector<Component*>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& child : children_)
    if (includeHidden || child->active_) child->CollectComponents(includeHidden, found);
}

}  // namespace Engine
