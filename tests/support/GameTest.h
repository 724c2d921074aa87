#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "playtest/Script.h"
#include "support/TempFolder.h"

// The whole game with its real content, played through input. It starts on the first use of Game or Play, so a test
// can set `options` before. An error in the log that the test does not take fails it.
class GameTest : public testing::Test, public Engine::Object {
 protected:
  GameTest() { options.game.saveFolder = saves.Path(); }
  ~GameTest() override {
    Kill();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
  }

  Tolvan::Playtest::Session& Game() {
    if (!session_) script_.emplace(session_.emplace(options));
    return *session_;
  }
  // Moves as in docs/playtest.md; one that fails ends the test.
  void Play(const std::string& moves) {
    Game();
    script_->Play(moves);
  }
  // These end the run, with and without telling the game; the next use starts it again on the same saves.
  void Quit() {
    Engine::World::Current().ReportQuit();
    Kill();
  }
  void Kill() {
    script_.reset();
    session_.reset();
  }

  Engine::Log::ErrorCapture errors;
  TempFolder saves;
  Tolvan::Playtest::SessionOptions options;

 private:
  std::optional<Tolvan::Playtest::Session> session_;
  std::optional<Tolvan::Playtest::Script> script_;
};
