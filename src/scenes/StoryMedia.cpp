/*
 * Puts story text on labels and loops story music, through the game's config and audio manager.
 */
#include "scenes/StoryMedia.h"

#include "core/audio/AudioManager.h"
#include "core/config/GlobalConfig.h"
#include "core/localisation/LabelLocalize.h"

namespace Tolvan {

void ShowStoryText(Label& label, const std::string& text) {
  label.SetText(GlobalConfig::GetText(text, false));
  // Gets the key as passed in, not the text looked up above.
  if (auto* localize = label.Find<LabelLocalize>()) localize->UpdateString(text);
}

void PlayStoryMusic(const std::string& name) {
  AudioManager::instance().PlayBgAudio(GlobalConfig::AudioUrl + name, true);
}

}  // namespace Tolvan
