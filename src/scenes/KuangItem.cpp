#include "scenes/KuangItem.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Tolvan {
namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

REGISTER_COMPONENT(KuangItem);

void KuangItem::PlayTipsAni() {
  auto* frame = Find<Image>("kuang");
  if (!frame) return;
  frame->GetNode().SetActive(true);
  frame->catchesHits = false;
  if (!lift) lift = frame->GetNode().Add<Canvas>();
  lift->sortingOrder = 1;
  StopPlay();  // A window asks again each time it opens.
  CallRepeating(&KuangItem::Play, 0, kBlinkSeconds);
}

void KuangItem::OnDestroy() {
  if (lift) lift->Destroy();
}

void KuangItem::Play() {
  Image* frame = &Require<Image>("kuang");
  // The way back belongs to the frame, which ends fully shown even if a find has removed this component meanwhile.
  const Callback<> fadeBack{frame, [frame] { Tweens::Fade(*frame, 1, kBlinkSeconds / 2); }};
  Tweens::Fade(*frame, 0, kBlinkSeconds / 2).OnComplete(fadeBack);
}

}  // namespace Tolvan
