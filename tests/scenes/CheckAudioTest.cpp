/*
 * Checks that CheckAudio swaps a voice clip for the one of the current language and the open
 * level, and leaves music alone. Small silent files in a temporary folder stand for the clips, so
 * which of them exist decides the outcome.
 */
#include "core/flow/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "pack/Sox.h"
#include "scenes/SceneObjectBase.h"
#include "support/GameTest.h"

namespace Tolvan {
namespace {

using CheckAudioTest = GameTest;

TEST_F(CheckAudioTest, GivesTheVoiceOfThePlayersLanguageAndMusicAsItIs) {
  Game().OpenLevel(4001);
  TempFolder clips;
  const std::string silence = Pack::Sox::EncodeOgg(Pack::Samples(100));
  for (auto name : {"Audio/hello", "Audio/music/cue", "Audio_EN/Level4001/EN/hello", "Audio_EN/Level4001/KR/hello",
                    "Audio_EN/Level4002/JP/hello"})
    clips.Write(name + std::string(".ogg"), silence);
  // Has to come before the clips are loaded, as their addresses are looked up under this root.
  Assets::SetRoot(clips.Path());

  const auto voice = Assets::Require<AudioClip>("Audio/hello"), cue = Assets::Require<AudioClip>("Audio/music/cue");
  const std::pair<LocalizeUtils::Language, std::string> cases[] = {
      {LocalizeUtils::TW, "Audio/hello.ogg"},
      {LocalizeUtils::EN, "Audio_EN/Level4001/EN/hello.ogg"},
      {LocalizeUtils::KR, "Audio_EN/Level4001/KR/hello.ogg"},
      {LocalizeUtils::JP, "none"},
  };
  for (const auto& [language, expected] : cases) {
    // The call returns a reference, so this sets the language that CheckAudio reads next.
    GameManager::curLanguage() = language;
    const auto clip = SceneObjectBase::CheckAudio(voice);
    EXPECT_EQ(clip ? clip->Address() : "none", expected);
    EXPECT_EQ(SceneObjectBase::CheckAudio(cue), cue);
    EXPECT_EQ(SceneObjectBase::CheckAudio(nullptr), nullptr);
  }
}

}  // namespace
}  // namespace Tolvan
