/*
 * Arranges the active children of nodes in rows, columns or grids. A group enlists with one shared
 * pass when it is created, and that pass runs the enlisted groups in the layout phase. A group
 * lays out its nested groups first, then measures its content, lets MakeRoom resize the node and
 * choose the top left corner, and puts its children at offsets from there with Place. Offsets
 * count downwards while node space has y upwards, so y is negated on placing.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

class LayoutPass : public Object {
 public:
  LayoutPass() { World::Current().On(Phase::Layout, {this, &LayoutPass::Run}); }

  std::vector<Ref<LayoutGroup>> groups;

 private:
  void Run() {
    // Groups enlist but never sign off, so references to destroyed ones are dropped here.
    std::erase_if(groups, [](const auto& group) { return !group; });
    for (const auto& group : groups)
      if (group->IsRunning()) group->LayOutNow();
  }
};

}  // namespace

REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

void Read(const FieldValue& value, Padding& out) {
  if (value.IsList() && value.Items().size() == 4) {
    const auto sides = value.As<std::vector<float>>();
    out = {sides[0], sides[1], sides[2], sides[3]};
  } else {
    // [10, 4] gives 10 to the left and right, and 4 to the top and bottom.
    const auto both = value.As<Vec2>();
    out = {both.x, both.x, both.y, both.y};
  }
}

void LayoutGroup::Describe(ClassInfo& info) {
  Component::Describe(info);
  DescribeAlignment<LayoutGroup>(info);
  info.Field("padding", &LayoutGroup::padding);
  info.Field("spacing", &LayoutGroup::spacing);
  info.Field("fitWidth", &LayoutGroup::fitWidth);
  info.Field("fitHeight", &LayoutGroup::fitHeight);
}

void LayoutGroup::OnCreate() { Service<LayoutPass>().groups.emplace_back(this); }

void LayoutGroup::LayOutNow() {
  std::vector<Node*> children = GetNode().Children();
  std::erase_if(children, [](const Node* child) { return !child->IsActive(); });
  // A nested group may size its node, which this one has to know first.
  for (const Node* child : children)
    if (auto* nested = child->Get<LayoutGroup>(); nested && nested->IsEnabled()) nested->LayOutNow();
  Arrange(children);
}

Rect LayoutGroup::Inside() const {
  const Rect rect = GetNode().LocalRect();
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

Vec2 LayoutGroup::MakeRoom(Vec2 contentSize) {
  if (fitWidth || fitHeight) {
    // The size has to change before Inside() is read below. Content 200 wide with 10 of padding on
    // either side makes a fitted node 220 wide.
    const Vec2 size = GetNode().Size(), fitted = contentSize + padding.Total();
    GetNode().SetSize({fitWidth ? fitted.x : size.x, fitHeight ? fitted.y : size.y});
  }
  return TopLeftIn(Inside(), contentSize, align, verticalAlign);
}

void LayoutGroup::Place(Node& child, Vec2 topLeft) {
  // The position is that of the child's pivot. With pivot (0.5, 0.5), a child of 100 by 40 goes
  // (50, -20) from the corner.
  child.SetLocalPosition(topLeft + child.Size() * (child.pivot - Vec2(0, 1)));
}

void LinearLayoutGroup::Describe(ClassInfo& info) {
  LayoutGroup::Describe(info);
  info.Field("fitChildren", &LinearLayoutGroup::fitChildren);
}

void LinearLayoutGroup::Arrange(const std::vector<Node*>& children) {
  const int across = 1 - axis_;
  Vec2 content{0};
  for (Node* child : children) {
    Vec2 size = child->Size();
    if (const auto* graphic = fitChildren ? child->Get<Graphic>() : nullptr) {
      const float preferred = graphic->PreferredSize()[axis_];
      // A plain box has no size of its own to prefer.
      if (preferred > 0) size[axis_] = preferred;
      child->SetSize(size);
    }
    // The first child has no spacing before it: three of 100 with 10 between them make 320.
    content[axis_] += size[axis_] + (child == children.front() ? 0 : spacing[axis_]);
    content[across] = std::max(content[across], size[across]);
  }

  const Vec2 corner = MakeRoom(content);
  const Vec2 spareShare{SpareShare(align), SpareShare(verticalAlign)};
  Vec2 offset{0};
  for (Node* child : children) {
    const Vec2 size = child->Size();
    offset[across] = (content[across] - size[across]) * spareShare[across];
    Place(*child, corner + Vec2(offset.x, -offset.y));
    offset[axis_] += size[axis_] + spacing[axis_];
  }
}

void GridLayoutGroup::Describe(ClassInfo& info) {
  LayoutGroup::Describe(info);
  info.Field("cellSize", &GridLayoutGroup::cellSize);
  info.Field("columnsFirst", &GridLayoutGroup::columnsFirst);
}

void GridLayoutGroup::Arrange(const std::vector<Node*>& children) {
  constexpr float kRoundingSlack = 0.01f;
  const int along = columnsFirst ? 1 : 0;
  const int count = static_cast<int>(children.size());
  const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1));
  // The last cell needs no spacing after it, so one is added to the room. The slack keeps a cell
  // that fits exactly: 320 with cells of 100 and spacing 10 gives 330.01 / 110, so 3.
  const float room = Inside().Size()[along] + spacing[along] + kRoundingSlack;
  // At least 1 even without children, because it is a divisor below.
  const int perLine = std::max(1, std::min(count, static_cast<int>(room / pitch[along])));
  const auto oriented = [this](int inLine, int line) { return columnsFirst ? Vec2(line, inLine) : Vec2(inLine, line); };

  const Vec2 cells = oriented(perLine, (count + perLine - 1) / perLine);
  // Takes off the spacing after the last cell, which without children would leave a negative size.
  const Vec2 corner = MakeRoom(glm::max(cells * pitch - spacing, Vec2(0)));
  for (int i = 0; i < count; ++i) {
    const Vec2 offset = oriented(i % perLine, i / perLine) * pitch;
    children[i]->SetSize(cellSize);
    Place(*children[i], corner + Vec2(offset.x, -offset.y));
  }
}

}  // namespace Engine
