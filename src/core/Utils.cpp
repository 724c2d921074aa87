/*
 * Collects helpers for sound, text, device tiers and meshes. The audio functions play nothing
 * themselves; they publish events for subscribers. InitPhoneType measures the device and stores a
 * tier in a shared service, which PhoneType later reads.
 */
#include "core/Utils.h"

#include <array>
#include <cmath>

#include "core/events/PubSubManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Device.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"

namespace Tolvan::Utils {
namespace {

struct DeviceTier {
  // What PhoneType returns until InitPhoneType has run.
  PhoneTypes type = PhoneTypes::high;
};

}  // namespace

void PlayAudio(std::string_view path) { Publish(EventId_PlayAudio, path); }

void PlayLoopAudio(std::string_view path) { Publish(EventId_PlayAudioLoop, path); }

void PlayAudioOnTemplate(std::shared_ptr<AudioClip> clip) { Publish(EventId_PlayAudioOnTemplate, std::move(clip)); }

void StopAudio() { Publish(EventId_StopAudio); }

void StopBgAudio() { Publish(EventId_StopBgAudio); }

void DoTextNumberRoll(float startValue, float endValue, std::string suffix, float time, Label& label,
                      Callback<> callback) {
  const auto show = [target = Ref(label), suffix = std::move(suffix)](float value) {
    // Rounds to one decimal: 2.34 becomes 23.4, then 23, and shows as 2.3.
    const double tenths = std::nearbyint(static_cast<double>(value) * 10) + 0.0;  // The sum turns -0 into 0.
    target->SetText(fmt::format("{}{}", tenths / 10, suffix));
  };
  Tweens::Value(label, startValue, endValue, time, show).OnComplete(std::move(callback));
}

std::string MergeStr(std::string first, const std::vector<std::string>& rest) {
  for (const std::string& part : rest) first += part;
  return first;
}

std::string TextToSpriteText(std::string_view text) {
  std::string tags;
  // Goes by code point and not by byte, so a character of several bytes still gets a single tag;
  // "12" gives two tags.
  for (const char32_t character : DecodeUtf8(text)) tags += "<sprite=" + EncodeUtf8({&character, 1}) + ">";
  return tags;
}

PhoneTypes PhoneType() { return Service<DeviceTier>().type; }

PhoneTypes PhoneTypeOf(int megahertz, int processors, int megabytes) {
  // Low needs both limits: 1400 MHz with 4000 MB gets past this line, and is then medium for being
  // below 1800 MHz.
  if (megahertz <= 1500 && megabytes <= 1500) return PhoneTypes::low;
  return processors < 4 || megahertz < 1800 || megabytes < 3000 ? PhoneTypes::medium : PhoneTypes::high;
}

void InitPhoneType() {
  // Indexed by the tier's numeric value, so the order must follow the PhoneTypes enumerators.
  constexpr std::array kQualityLevels{4, 2, 0};
  const PhoneTypes type =
      PhoneTypeOf(Device::ProcessorMegahertz(), Device::ProcessorCount(), Device::MemoryMegabytes());
  Service<DeviceTier>().type = type;
  Service<Device>().qualityLevel = kQualityLevels[static_cast<size_t>(type)];
  Service<Device>().targetFrameRate = 60;
}

void OpenUrl(const std::string& url) { Device::OpenUrl(url); }

Node& MergeMesh(const Node& parent) {
  Mesh merged;
  for (const MeshRenderer* holder : parent.GetInChildren<MeshRenderer>()) {
    // Each part is a copy, so moving its vertices to world space leaves the source mesh unchanged.
    for (MeshRenderer::Part part : holder->parts) {
      for (Vertex& vertex : part.mesh.vertices) vertex.position = holder->GetNode().LocalToWorld(vertex.position);
      merged.Append(part.mesh);
    }
  }
  Node& node = Node::Create("xxxx");
  // A parent without children gives a bare node, so callers cannot count on a MeshRenderer being
  // there.
  if (parent.ChildCount() == 0) return node;
  auto& renderer = node.Add<MeshRenderer>();
  renderer.parts.push_back({std::move(merged)});
  // Asks just the first direct child; if that has no renderer, the color keeps its default.
  if (const auto* first = parent.Child(0).Get<MeshRenderer>()) renderer.color = first->color;
  return node;
}

}  // namespace Tolvan::Utils
