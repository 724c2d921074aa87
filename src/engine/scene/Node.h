#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Engine {

class Component;
class Template;

// A named rectangle in the tree, with the components that give it looks and behaviour. The game is flat: there is no
// z, and what is drawn later lies on top.
//
// References and pointers to nodes and components are good until the end of the frame; keep a Ref beyond that.
class Node final : public Object {
 public:
  // An empty active node, last among its parent's children, or a root.
  static Node& Create(std::string name, Node* parent = nullptr);
  ~Node() override;

  // Runs the subtree's destruction hooks and takes it out of the tree at once.
  void Destroy();
  // Another instance of the template node that this one was built from, as it was written, under `parent`.
  Node& Duplicate(Node* parent) const;

  std::string name;
  std::string tag;
  // What cameras and raycasts filter by.
  std::string layer;
  // A persistent root survives a change of app scene.
  bool persistent = false;
  // Multiplies the alpha of everything drawn on and below this node, which makes any node a fade group.
  float opacity = 1;
  // Scales what is drawn on and below this node about its centre, and nothing else: no position, hit or collider.
  float drawScale = 1;
  // Like drawScale, a turn about the centre and a shift, in the node's own units, that only the picture shows.
  float drawAngle = 0;
  Vec2 drawOffset{0};

  // --- Tree. Paths, indexes and counts include hidden nodes.

  Node* Parent() const { return parent_; }
  // Appends last; null makes a root.
  void SetParent(Node* parent, bool keepWorldTransform = true);
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;
  // A snapshot, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // By slash-separated names; the empty path is the node itself. Find gives null where Require throws.
  Node* Find(std::string_view path) const;
  Node& Require(std::string_view path) const;
  template <class T>
  T* Find(std::string_view path) const {
    const Node* node = Find(path);
    return node ? node->Get<T>() : nullptr;
  }
  template <class T>
  T& Require(std::string_view path = {}) const {
    const Node& node = Require(path);
    T* component = node.Get<T>();
    if (!component) node.ThrowMissing(typeid(T));
    return *component;
  }
  // The names from the root down, and the template the node came from, for messages.
  std::string Path() const;
  std::string Describe() const;

  // --- Activity.

  // The node's own switch.
  bool IsActive() const { return active_; }
  // Its own switch and those of all its ancestors.
  bool IsActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);

  // --- Components, in the order added.

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  // By registered class name; throws for an unknown one.
  Component& Add(std::string_view className);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Goes up whenever a node leaves its parent or a component comes or goes anywhere, so that what is looked up through
  // the tree can be kept until then.
  static uint64_t TreeVersion() { return treeVersion_; }
  template <class T>
  T* Get() const {
    for (const auto& component : components_)
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }
  template <class T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !parent_ ? component : parent_->GetInParents<T>();
  }
  // Depth first, this node included, hidden descendants left out unless asked for.
  template <class T>
  std::vector<T*> GetInChildren(bool includeHidden = false) const {
    std::vector<T*> found;
    for (Component* component : ComponentsBelow(includeHidden))
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    return found;
  }

  // --- Layout rectangle. Anchors are shares of the parent's rectangle and the pivot a share of the node's own.

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  // Of the pivot, from its place among the anchors.
  Vec2 anchoredPosition{0};
  // The size beyond what the anchors span.
  Vec2 sizeDelta{0};

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // Covers the parent's rectangle, whatever its size.
  void Stretch();
  // Around the pivot, in the node's own space.
  Rect LocalRect() const;
  Rect WorldBounds() const;

  // --- Transform. Angles are degrees, counter-clockwise; "local" is relative to the parent's pivot.

  Vec2 scale{1};
  float angle = 0;

  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  // Of the pivot, in world units.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  float WorldAngle() const;
  void SetWorldAngle(float degrees);
  Vec2 WorldScale() const;
  Transform LocalTransform() const;
  Transform WorldTransform() const;
  Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Point(point); }
  Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Point(point); }

 private:
  friend class Component;
  friend class Template;

  Node() = default;
  // Not yet part of the running game: no hook runs until RefreshActivity.
  static Node& CreateDormant(std::string name, Node* parent);
  std::vector<std::unique_ptr<Node>>& Siblings() const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkTreeGone();
  std::vector<Component*> ComponentsBelow(bool includeHidden) const;
  void CollectComponents(bool includeHidden, std::vector<Component*>& found) const;
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  static inline uint64_t treeVersion_ = 0;
  std::shared_ptr<const Template> source_;
  const void* sourceNode_ = nullptr;
  bool active_ = true;
  bool activeInTree_ = false;
  bool dying_ = false;
};

}  // namespace Engine
