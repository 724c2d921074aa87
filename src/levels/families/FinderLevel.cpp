#include "levels/families/FinderLevel.h"

#include "mechanics/movers/Followers.h"

namespace Tolvan {

void GadgetLevel::Mount(Node& finder, Node& window, Callback<> onStep) {
  const Ref follower(window.Add<UIFollowMove>());
  follower->SetTarget(finder);
  // Added second, so that it makes up for the window's move in the same frame.
  window.Require("View").Add<UIFollow>().SetTarget(GetNode());
  const auto step = [finder = Ref(finder), follower, onStep] {
    finder->SetLocalPosition(glm::clamp(finder->LocalPosition(), Vec2{-283, -634}, Vec2{304, 588}));
    // At once, or a quick drag would be judged by where the window was a frame before it came to rest.
    follower->GetNode().SetPosition(finder->Position() + follower->offset);
    onStep();
  };
  finder.Add<DragItemToPosition>().onDragCB = {this, step};
}

void GadgetLevel::Solve(float seconds) {
  if (!Win()) return;
  Require<SkeletonView>().Play("solved");
  OnCorrect();
  CompleteAfter(seconds);
}

void FinderLevel::InitEvent() {
  for (const Finder& finder : finders) {
    Node& window = Require(finder.frame);
    Mount(Require(finder.path), window, {this, [this, &finder] { FindItem(finder); }});
    // Until a thing is found, only its copies in the windows show.
    for (const Node* item : HiddenItems()) item->Duplicate(&window.Require("View"));
  }
  for (Node* item : HiddenItems()) item->opacity = 0;
}

std::vector<Node*> FinderLevel::HiddenItems() const {
  std::vector<Node*> items = Require("Obj_item").Children();
  items.erase(items.begin(), items.begin() + std::ssize(finders));
  return items;
}

void FinderLevel::FindItem(const Finder& finder) {
  const Vec2 centre = Require(finder.frame).anchoredPosition;
  curObj = nullptr;
  for (Node* item : HiddenItems()) {
    if (Rect::Around(item->anchoredPosition, finder.size - item->Size()).Contains(centre)) {
      curObj = item;
      return;
    }
    time.Reset();
  }
}

void FinderLevel::OnUpdate() {
  if (!curObj) return;
  time.Tick();
  if (!time.HasReached(kDwell)) return;
  time.Reset();
  Collect(*std::exchange(curObj, nullptr));
}

void FinderLevel::Collect(Node& item) {
  for (const Finder& finder : finders) Require(finder.frame).Require("View").Require(item.name).Destroy();
  item.opacity = 1;
  item.SetParent(&Require("Obj_tarPos"));
  Tweens::Move(item, Require("Obj_pos").Child(count++).Position(), 0.5f);
  OnFound(item);
  if (count == findsToWin) Solve(1);
}

}  // namespace Tolvan
