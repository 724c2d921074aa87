#pragma once

#include <string>

#include "playtest/Hands.h"
#include "playtest/Target.h"
#include "playtest/Words.h"

namespace Tolvan::Playtest {

// Plays moves written as docs/playtest.md describes. It reads the screen, and acts through input alone.
class Script {
 public:
  explicit Script(Session& session);

  // Throws an Error that names the line that failed.
  void Play(const std::string& text);
  void LiftFingers() { hands_.ReleaseAll(); }
  // Crosses and completions that no `expect` line has accounted for.
  int UnexpectedCrosses() const { return session_.crosses - crossesExpected_; }
  int UnexpectedCompletions() const { return session_.completions - completionsExpected_; }

 private:
  void Run(Words words);
  bool Holds(Words condition);
  Vec2 Reach(const Target& target);
  void Travel(Words& words, int finger);

  void Tap(Words& words);
  void Hold(Words& words);
  void Drag(Words& words);
  void Swipe(Words& words);
  void Rub(Words& words);
  void Press(Words& words);
  void Move(Words& words);
  void Release(Words& words);
  void Wheel(Words& words);
  void Shake(Words& words);
  void Tilt(Words& words);
  void Type(Words& words);
  void Wait(Words& words);
  void Shot(Words& words);
  void Open(Words& words);
  void Focus(Words& words);
  void Ads(Words& words);
  void Hurry(Words& words);
  void Expect(Words& words);
  void If(Words& words);
  void Repeat(Words& words);
  void Until(Words& words);

  void ExpectCross();
  void ExpectComplete();

  Session& session_;
  Hands hands_;
  int crossesExpected_;
  int completionsExpected_;
  bool hurried_ = false;
};

}  // namespace Tolvan::Playtest
