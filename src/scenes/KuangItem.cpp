#include "scenes/KuangItem.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Tolvan {
namespace {

// A ring that only blinks in place goes unseen among the props, so each one lands from large and then beats.
constexpr float kLandFrom = 2.6f, kLandSeconds = 0.45f;
constexpr float kBeatSeconds = 1.2f, kBeatScale = 1.35f, kBeatDim = 0.35f;

// The drawing layer that `node` inherits.
int LayerOf(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent())
    if (const auto* canvas = at->Get<Canvas>()) return canvas->sortingOrder;
  return 0;
}

}  // namespace

REGISTER_COMPONENT(KuangItem);

void KuangItem::PlayTipsAni() {
  auto* frame = Find<Image>("kuang");
  if (!frame) return;
  Node& ring = frame->GetNode();
  ring.SetActive(true);
  frame->catchesHits = false;
  if (!lift) lift = ring.Add<Canvas>();
  lift->sortingOrder = std::max(kLayer, LayerOf(GetNode()));  // Never under its own item.
  StopPlay();                                                 // A window asks again each time it opens.
  Settle(*frame);
  ring.scale = Vec2{kLandFrom};
  frame->color.a = 0;
  Tweens::Scale(ring, 1, kLandSeconds).Ease(Ease::OutCubic);
  Tweens::Fade(*frame, 1, kLandSeconds);
  CallRepeating(&KuangItem::Play, kLandSeconds, kBeatSeconds);
}

void KuangItem::OnDestroy() {
  if (auto* frame = Find<Image>("kuang")) Settle(*frame);
  if (lift) lift->Destroy();
}

// A found item's ring stays, ticked, at rest.
void KuangItem::Settle(Image& frame) {
  Tweens::Kill(frame);
  Tweens::Kill(frame.GetNode());
  frame.color.a = 1;
  frame.GetNode().scale = Vec2{1};
}

void KuangItem::Play() {
  Image* frame = &Require<Image>("kuang");
  Node* ring = &frame->GetNode();
  const float half = kBeatSeconds / 3;
  const Callback<> back{frame, [frame, ring, half] {
                          Tweens::Fade(*frame, 1, half);
                          Tweens::Scale(*ring, 1, half).Ease(Ease::InOutSine);
                        }};
  Tweens::Scale(*ring, kBeatScale, half).Ease(Ease::InOutSine);
  Tweens::Fade(*frame, kBeatDim, half).OnComplete(back);
}

}  // namespace Tolvan
