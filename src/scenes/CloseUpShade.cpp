#include "scenes/CloseUpShade.h"

#include <memory>

#include "engine/ui/Image.h"

namespace Tolvan {
namespace {

// How many of the scene's close-ups are open; the sheet shows while any is.
class OpenCloseUps final : public Component {
 public:
  int count = 0;
};

bool Covers(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

}  // namespace

REGISTER_COMPONENT(CloseUpShade);

void CloseUpShade::ShadeAll(Node& scene, Node& sheet) {
  const Node* picture = sheet.Parent() ? sheet.Parent()->Find("view") : nullptr;
  const Node* frame = picture ? picture->Find("Viewport") : nullptr;
  sheet.SetActive(false);
  if (picture) sheet.SetSiblingIndex(picture->SiblingIndex() + 1);
  sheet.GetOrAdd<OpenCloseUps>();
  for (Image* image : scene.GetInChildren<Image>(true)) {
    Node& node = image->GetNode();
    if (!image->catchesHits || !node.Find("Close") || node.Get<CloseUpShade>()) continue;
    // One in the picture is not over the sheet, and one as large as the picture dims it itself.
    if (picture && node.IsWithin(*picture)) continue;
    if (frame && Covers(node.WorldBounds(), frame->WorldBounds())) continue;
    auto& shade = node.Add<CloseUpShade>();
    shade.sheet = sheet;
    if (shade.IsRunning()) shade.SetOpen(true);
  }
}

void CloseUpShade::SetOpen(bool opened) {
  if (!sheet || std::exchange(open, opened) == opened) return;
  auto& openOnes = sheet->GetOrAdd<OpenCloseUps>();
  openOnes.count += opened ? 1 : -1;
  sheet->SetActive(openOnes.count > 0);
}

}  // namespace Tolvan
