/*
 * Plays short clips on a simulated mixer and reads the result from a string with one mark per
 * audio source. The first three players take effects in turn, the fourth is for background music,
 * and further ones are added when needed. Counts, pauses and stops are checked by letting game
 * time pass, and the switches also by what they store.
 */
#include "core/audio/AudioManager.h"

#include "engine/platform/Preferences.h"
#include "support/SoundTest.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public SoundTest {
 protected:
  AudioManagerTest() { AddClip("beep", 2); }

  // One character for each player in order of making: whether it sounds.
  std::string Sounding() const {
    std::string marks;
    for (const auto& root : world->Roots())
      if (const auto* source = root->Get<AudioSource>()) marks += source->IsPlaying() ? '#' : '.';
    return marks;
  }

  AudioManager& audio = AudioManager::instance();
};

TEST_F(AudioManagerTest, PlayersTakeTurnsAndThePoolGrowsOnlyWhenAllAreBusy) {
  audio.PlayAudio("beep");
  Wait(2.1f);
  audio.PlayAudio("beep", 0);
  // The turn has moved on to the second player although the first is free again. A count of 0
  // repeats without end.
  EXPECT_EQ(Sounding(), ".#..");
  for (int i = 0; i < 3; ++i) audio.PlayAudio("beep");
  // The first and third players are free, so they take two of the three plays and a fifth player
  // is added for the last. The fourth is left out.
  EXPECT_EQ(Sounding(), "###.#");
  Wait(5);
  EXPECT_EQ(Sounding(), ".#...");
  audio.StopAudio();
  EXPECT_EQ(Sounding(), ".....");
}

TEST_F(AudioManagerTest, ACountedPlayWaitsBeforeEachTurn) {
  std::vector<double> times;
  mixer.onStarted.Add(this, [&] { times.push_back(GameTime()); });
  AudioPlayer& player = audio.GetAudioPlayer();
  player.Play(audio.GetAudioClip("beep"), 3, 0.5f);
  Wait(7.4f);
  // Each turn is a pause of 0.5 and a clip of 2 seconds, so starts are 2.5 apart and the play ends
  // at 7.5. The tolerance allows for whole frames.
  EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.06), {0.5, 3.0, 5.5}));
  EXPECT_TRUE(player.IsUse);
  Wait(0.2f);
  EXPECT_FALSE(player.IsUse);
}

TEST_F(AudioManagerTest, AStoppedPlayNeitherRestartsNorEndsTheNextOne) {
  AudioPlayer& player = audio.GetAudioPlayer();
  player.Play(audio.GetAudioClip("beep"), 3, 0);
  player.Stop();
  player.Play(audio.GetAudioClip("beep"), 0, 0);
  // Longer than the 6 seconds of three turns, so leftovers of the stopped play would have shown by
  // now.
  Wait(7);
  EXPECT_EQ(started.size(), 2u);
  EXPECT_TRUE(player.IsUse);
}

TEST_F(AudioManagerTest, AMissingClipIsRecordedAndAnEmptyNameIsJustSilence) {
  audio.PlayAudio("Audio/nothing");
  audio.PlayAudio("Audio/");
  audio.PlayBgAudio("");
  EXPECT_THAT(started, IsEmpty());
  EXPECT_THAT(mixer.MissingClips(), ElementsAre("Audio/nothing"));
}

TEST_F(AudioManagerTest, AClipIsLetGoOnceEnoughOthersHavePlayedAfterIt) {
  // Held weakly so that the test itself does not keep the clip alive.
  const std::weak_ptr<AudioClip> first = audio.GetAudioClip("beep");
  audio.PlayAudio("beep");
  Wait(2.1f);
  for (size_t i = 0; i < AudioManager::kClipsAtHand; ++i) {
    EXPECT_FALSE(first.expired()) << i;
    AddClip(fmt::format("click{}", i), 0.1f);
    audio.PlayAudio(fmt::format("click{}", i));
  }
  EXPECT_TRUE(first.expired());
}

TEST_F(AudioManagerTest, TheSwitchesAreStoredAndGovernTheirOwnKind) {
  audio.SetSound(false);
  audio.PlayAudio("beep");
  audio.PlayBgAudio("beep", true);
  audio.PlayBgAudio("beep", false);
  // Background music ignores the sound switch. With false as its last argument, it plays beside
  // the music already running.
  EXPECT_EQ(Sounding(), "...##");
  audio.SetMusic(false);
  audio.PlayBgAudio("beep", true);
  EXPECT_EQ(Sounding(), ".....");
  // The stored values are inverted: 1 means switched off.
  EXPECT_EQ(Service<Preferences>().GetInt("Music"), 1);
  EXPECT_EQ(Service<Preferences>().GetInt("Sound"), 1);
  audio.SetMusic(true);
  EXPECT_EQ(Sounding(), "...##");
  // Both pieces went on where they were instead of starting anew, and the request made while music
  // was off started nothing.
  EXPECT_EQ(started.size(), 2u);
  audio.PlayBgAudio("beep", true);
  // With true, the new music replaces all that was playing.
  EXPECT_EQ(Sounding(), "...#.");
}

}  // namespace
}  // namespace Tolvan
