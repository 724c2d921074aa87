#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/utils/TimeTexts.h"

namespace Engine {
class AudioClip;
class Label;
}  // namespace Engine

// Small shared tools. Those for dates and countdowns are in utils/TimeTexts.h, the readers of enciphered JSON in
// utils/Encryption.h.
namespace Tolvan::Utils {

// --- Sound, through the bus. A path is a clip's name below "Audio/".

void PlayAudio(std::string_view path);
void PlayLoopAudio(std::string_view path);
void PlayAudioOnTemplate(std::shared_ptr<AudioClip> clip);
void StopAudio();
void StopBgAudio();

// --- Texts and lists.

// Counts the label from one value to the other, to one decimal.
void DoTextNumberRoll(float startValue, float endValue, std::string suffix, float time, Label& label,
                      Callback<> callback = {});
std::string MergeStr(std::string first, const std::vector<std::string>& rest);
// An inline-sprite tag for each character.
std::string TextToSpriteText(std::string_view text);

template <class T>
std::vector<T> RandomSortList(std::vector<T> list) {
  Random::Shuffle(list);
  return list;
}

// --- The device.

enum class PhoneTypes { high, medium, low };
PhoneTypes PhoneType();
PhoneTypes PhoneTypeOf(int megahertz, int processors, int megabytes);
// Sets PhoneType, and the quality level to match.
void InitPhoneType();
inline bool IsIPad() { return false; }
void OpenUrl(const std::string& url);

// --- Nodes.

// There is nothing to clear.
inline void ClearTransforms() {}
// A new root node that draws all the meshes below `parent` as one.
Node& MergeMesh(const Node& parent);

}  // namespace Tolvan::Utils
