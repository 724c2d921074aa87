/*
 * Checks sound playback at three levels: clips as bytes, the device with its channels and decoded
 * memory, and the mixer with sources on top. The device tests select SDL's dummy driver before
 * opening, so they need no sound hardware. The last test names a driver that does not exist, which
 * leaves the mixer without a device while a source's time still has to run.
 */
#include "engine/audio/Mixer.h"

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "support/SoundTest.h"

namespace Engine {
namespace {

using MixerTest = SoundTest;

TEST_F(MixerTest, AClipKnowsItsLengthAndRefusesBrokenBytes) {
  AddClip("beep", 1.25f);
  const auto clip = AudioClip::Find("beep");
  EXPECT_NEAR(clip->Length(), 1.25f, 1e-3f);
  EXPECT_THROW(AudioClip("RIFF"), Error);
  EXPECT_THROW(AudioClip(clip->Bytes().substr(0, 100)), Error);
}

TEST_F(MixerTest, TheDeviceStreamsOneMusicAndGivesEveryOtherVoiceAChannel) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AddClip("music", 5);
  const auto music = AudioClip::Find("music");
  const auto device = SoundDevice::Open().get();
  ASSERT_TRUE(device);

  std::set<int> channels;
  // Twenty plays must give twenty different numbers, the smallest being -1, the voice that is
  // streamed.
  for (int i = 0; i < 20; ++i) channels.insert(device->Play(music, true).value());
  EXPECT_EQ(channels.size(), 20u);
  EXPECT_EQ(*channels.begin(), -1);
  device->SetPaused(3, true);
  EXPECT_FALSE(device->HasEnded(3));
  device->Stop(3);
  // Stopping 3 frees that number, and the next play takes it again.
  EXPECT_EQ(device->Play(music, false), 3);
}

TEST_F(MixerTest, TheDeviceKeepsDecodedClipsWithinItsBudgetButNeverOneThatPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto device = SoundDevice::Open().get();
  ASSERT_TRUE(device);
  AddClip("long", 3);
  const auto playing = device->Play(AudioClip::Find("long"), true).value();
  for (int i = 0; i < 40; ++i) {
    AddClip(fmt::format("beep{}", i), 1);
    // Each short clip is stopped at once, so it may be dropped later, while the long one goes on
    // playing.
    device->Stop(device->Play(AudioClip::Find(fmt::format("beep{}", i)), false).value());
  }
  EXPECT_LE(device->DecodedBytes(), SoundDevice::kDecodedBudget);
  // The lower bound shows that making room does not throw everything out.
  EXPECT_GT(device->DecodedBytes(), SoundDevice::kDecodedBudget / 2);
  EXPECT_FALSE(device->HasEnded(playing));
}

TEST_F(MixerTest, VoicesStartedWhileTheDeviceOpensCanBeUsedAfterwards) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AddClip("music", 5);
  mixer.OpenDevice();
  // No step has run since OpenDevice, so both voices start before the device is there, and their
  // numbers must stay good once it is.
  const auto music = mixer.Start(AudioClip::Find("music"), true), effect = mixer.Start(AudioClip::Find("music"), false);
  while (!mixer.HasDevice()) Step();
  mixer.SetSuspended(true);
  mixer.Stop(effect);
  mixer.Stop(music);
  mixer.Start(AudioClip::Find("music"), true);
  EXPECT_EQ(started.size(), 3u);
}

TEST_F(MixerTest, WithoutADeviceASourceStillKeepsTime) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  mixer.OpenDevice();
  AddClip("beep", 1);
  auto& source = Node::Create("Speaker").Add<AudioSource>();
  source.clip = AudioClip::Find("beep");
  source.Play();
  Wait(0.5f);
  source.Pause();
  Wait(2);
  source.UnPause();
  Wait(0.4f);
  // Played so far are 0.5 + 0.4 = 0.9 of 1 second, since the 2 paused seconds do not count.
  // Another 0.2 passes the end.
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(mixer.HasDevice());
}

}  // namespace
}  // namespace Engine
