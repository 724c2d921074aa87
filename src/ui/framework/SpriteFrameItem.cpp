/*
 * Gathers its images on the first frame, then shows the next one whenever cutTime has passed and
 * switches the others off.
 */
#include "ui/framework/SpriteFrameItem.h"

#include "engine/ui/Image.h"

namespace Tolvan {

REGISTER_COMPONENT(SpriteFrameItem);

void SpriteFrameItem::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("cutTime", &SpriteFrameItem::cutTime);
}

void SpriteFrameItem::OnFirstFrame() {
  for (Image* image : GetNode().GetInChildren<Image>()) imageList.emplace_back(image);
}

void SpriteFrameItem::OnFrame() {
  curTime.Tick();
  if (!curTime.HasReached(cutTime) || imageList.empty()) return;
  curTime.Reset();
  // Wraps round: with three images, 3 becomes 0. The check for an empty list above keeps this from
  // dividing by zero.
  index %= imageList.size();
  for (size_t i = 0; i < imageList.size(); ++i) {
    Image* image = imageList[i].Get();
    // A destroyed image keeps its place in the list, so its turn shows nothing.
    if (!image) continue;
    // Hiding its own node would stop the flip book for good.
    if (&image->GetNode() == &GetNode())
      image->SetEnabled(i == index);
    else
      image->GetNode().SetActive(i == index);
  }
  ++index;
}

}  // namespace Tolvan
