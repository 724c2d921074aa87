/*
 * Loads assets from a temporary folder and records in `started` the addresses that the mixer
 * reports as started, in order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "pack/Sox.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

// A world whose assets are the silent clips that the test adds.
class SoundTest : public WorldTest {
 protected:
  SoundTest() {
    Engine::Assets::SetRoot(assets.Path());
    mixer.onStarted.Add(this, [this](const std::string& address) { started.push_back(address); });
  }

  // Give the name without its ending; the length is cut to whole samples.
  void AddClip(const std::string& name, float seconds) {
    assets.Write(name + ".ogg", Pack::Sox::EncodeOgg(Pack::Samples(static_cast<size_t>(seconds * Pack::kSampleRate))));
  }

  TempFolder assets;
  Engine::Mixer& mixer = Engine::Service<Engine::Mixer>();
  std::vector<std::string> started;
};
