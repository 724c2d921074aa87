/*
 * Reads a script line by line and turns each command into finger moves, key presses or waits in a
 * running Session. Run looks up the command's word and calls its method, which takes its own words
 * from the front of the line and leaves the rest for the next command. Touches go through Reach,
 * which finds a point that a finger can hit, and then through Hands. Conditions are judged by
 * Holds, which `expect`, `if` and `until` share. Crosses and completions are compared with the
 * number expected so far, so each `expect` accounts for one.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include "app/DesktopNativeLayer.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace Tolvan::Playtest {
namespace {

// How long a player waits for what they expect, in seconds.
constexpr float kPatience = 10;
constexpr float kPatienceForTheWin = 20;

// Leaves the line empty, so that Run finds nothing left over once the command that took the rest
// returns.
Words TakeRest(Words& words) { return std::exchange(words, Words("")); }

int TakeFinger(Words& words) { return words.Accept("second") ? 1 : 0; }

template <class Value>
Value TakeChoice(Words& words, const std::map<std::string, Value>& choices) {
  const std::string word = words.Take();
  if (!choices.contains(word)) throw Error("unknown word \"{}\"", word);
  return choices.at(word);
}

// A node that is missing counts as not shown. One without a Graphic is judged by its activity
// alone.
bool IsShown(const Node* node) {
  if (!node || !node->IsActiveInTree()) return false;
  const auto* graphic = node->Get<Graphic>();
  return !graphic || graphic->IsEnabled();
}

}  // namespace

// Counting starts from what the session has already seen, so earlier crosses and completions are
// not held against this script.
Script::Script(Session& session)
    : session_(session),
      hands_(session),
      crossesExpected_(session.crosses),
      completionsExpected_(session.completions) {}

void Script::Play(const std::string& text) {
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines count too, so that the number in an error matches the text.
    ++number;
    try {
      if (Words words(line); !words.IsEmpty()) Run(words);
    } catch (const Error& error) {
      throw Error("line {} ({}): {}", number, line.substr(line.find_first_not_of(' ')), error.what());
    }
  }
}

// Takes the words by value, so that `repeat` and `until` can run the same command again from an
// untouched copy. "tap A then wait 1" calls Tap, accepts "then" and calls Wait; any other word
// left after a command is an error.
void Script::Run(Words words) {
  static const std::map<std::string, void (Script::*)(Words&)> kCommands{
      {"tap", &Script::Tap},     {"hold", &Script::Hold},       {"drag", &Script::Drag},
      {"swipe", &Script::Swipe}, {"rub", &Script::Rub},         {"press", &Script::Press},
      {"move", &Script::Move},   {"release", &Script::Release}, {"wheel", &Script::Wheel},
      {"shake", &Script::Shake}, {"tilt", &Script::Tilt},       {"type", &Script::Type},
      {"wait", &Script::Wait},   {"shot", &Script::Shot},       {"expect", &Script::Expect},
      {"if", &Script::If},       {"repeat", &Script::Repeat},   {"until", &Script::Until},
      {"open", &Script::Open},   {"focus", &Script::Focus},     {"ads", &Script::Ads},
      {"hurry", &Script::Hurry}};
  do (this->*TakeChoice(words, kCommands))(words);
  while (words.Accept("then"));
  if (!words.IsEmpty()) throw Error("unexpected \"{}\"", words.Take());
}

// Works on a copy of the words, so a caller can ask again every frame. For a missing node "shown"
// and "text" are false and "hidden" is true, while "touchable" and "near" throw, which ends a
// waiting `expect` at once.
bool Script::Holds(Words condition) {
  const bool wanted = !condition.Accept("not");
  const std::string kind = condition.Take();
  const std::string subject = condition.Take();
  const auto holds = [&] {
    // Looks through all sounds since the session began, so a sound once heard stays heard.
    if (kind == "heard") return std::ranges::count(session_.soundsHeard, "Audio/" + subject + ".ogg") > 0;
    const Target target(subject);
    if (kind == "shown") return IsShown(target.Find(session_));
    if (kind == "hidden") return !IsShown(target.Find(session_));
    if (kind == "touchable") return target.IsTouchable(session_);
    if (kind == "text")
      return target.Find(session_) && target.Require(session_).Require<Label>().Text() == condition.Take();
    if (kind != "near") throw Error("unknown condition \"{}\"", kind);
    // Measured from the middle of the first target to the point of the second; 40 canvas units
    // count as near unless the script gives a number.
    const Vec2 other = Target(condition.Take()).Point(session_);
    return glm::distance(WorldToScreen(target.Require(session_).WorldBounds().Centre()), other) <=
           condition.AcceptNumber().value_or(40);
  };
  return holds() == wanted;
}

Vec2 Script::Reach(const Target& target) {
  if (hurried_) return target.TouchPoint(session_);
  // What is still loading, sliding in or flying home is given a moment, as a player would.
  std::optional<Vec2> point;
  session_.WaitForInput();
  session_.WaitUntil(
      [&] {
        try {
          point = target.TouchPoint(session_);
        } catch (const Error&) {
          return false;
        }
        // A point found while input is blocked is kept, but the wait goes on, since a touch now
        // would not be taken.
        return !EventSystem::IsBlocked();
      },
      1);
  // When the second is over, a point found on the way is still used. With none, this last try
  // throws the reason why the target cannot be touched.
  return point ? *point : target.TouchPoint(session_);
}

// "to A to B [at SPEED]": each place is looked up as the finger sets out for it.
void Script::Travel(Words& words, int finger) {
  std::vector<Target> stops;
  words.Expect("to");
  do stops.emplace_back(words.Take());
  while (words.Accept("to"));
  // The speed is written after the last place, so all stops are read before the finger sets out.
  const float speed = words.Accept("at") ? words.TakeNumber() : Hands::kDragSpeed;
  if (speed <= 0 || speed > 2 * Hands::kSwipeSpeed) throw Error("no hand moves at {}", speed);
  for (const Target& stop : stops) hands_.MoveTo(stop.Point(session_), speed, finger);
}

void Script::Tap(Words& words) { hands_.Tap(Reach(Target(words.Take()))); }

void Script::Hold(Words& words) {
  const Vec2 point = Reach(Target(words.Take()));
  hands_.Tap(point, words.TakeNumber());
}

void Script::Drag(Words& words) {
  hands_.Press(Reach(Target(words.Take())));
  Travel(words, 0);
  // The finger rests at the last stop for three frames, so the game sees it there before it lifts.
  session_.Step(3);
  hands_.Release();
  session_.Wait(0.25f);
}

void Script::Swipe(Words& words) {
  const Vec2 start = Reach(Target(words.Take()));
  const Vec2 way = TakeChoice<Vec2>(words, {{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}});
  hands_.Press(start);
  // A swipe stops at the edge of the canvas: one that starts at x = 50 and goes 200 to the left
  // ends at x = 0.
  hands_.MoveTo(glm::clamp(start + way * words.AcceptNumber().value_or(200), Vec2{0}, kCanvasSize), Hands::kSwipeSpeed);
  hands_.Release();
}

void Script::Rub(Words& words) {
  constexpr float kRowHeight = 36;
  const Target cover(words.Take());
  const Target tool = words.Accept("with") ? Target(words.Take()) : cover;
  hands_.Press(Reach(tool));
  // Held as a Ref because rubbing may destroy the cover; the scrub ends when the node is gone or
  // no longer active.
  const Ref<Node> node = cover.Require(session_);
  Rect area = ScreenBounds(node);
  // Y points up, so raising the lower edge to the middle leaves the upper half.
  if (words.Accept("half")) area.min.y = area.Centre().y;
  hands_.Scrub(area, kRowHeight, [&] { return !node || !node->IsActiveInTree(); });
  hands_.Release();
}

void Script::Press(Words& words) {
  const int finger = TakeFinger(words);
  hands_.Press(Reach(Target(words.Take())), finger);
}

void Script::Move(Words& words) { Travel(words, TakeFinger(words)); }

void Script::Release(Words& words) { hands_.Release(TakeFinger(words)); }

void Script::Wheel(Words& words) {
  // Point, unlike Reach, neither waits nor checks that something else covers the place.
  const Vec2 point = Target(words.Take()).Point(session_);
  hands_.TurnWheel(point, static_cast<int>(words.TakeNumber()));
}

void Script::Shake(Words& words) { hands_.HoldKey(DesktopControls::Key::Shake, words.AcceptNumber().value_or(0.5f)); }

void Script::Tilt(Words& words) {
  using Key = DesktopControls::Key;
  const Key key = TakeChoice<Key>(
      words, {{"left", Key::TiltLeft}, {"right", Key::TiltRight}, {"up", Key::TiltForward}, {"down", Key::TiltBack}});
  hands_.HoldKey(key, words.AcceptNumber().value_or(1));
}

void Script::Type(Words& words) {
  Service<Input>().Type(words.Take());
  session_.Step();
}

void Script::Wait(Words& words) { session_.Wait(words.TakeNumber()); }

void Script::Shot(Words& words) { session_.Shot(words.Take()); }

void Script::Open(Words& words) { session_.OpenLevel(static_cast<int>(words.TakeNumber())); }

void Script::Focus(Words& words) {
  const bool focused = TakeChoice<bool>(words, {{"lost", false}, {"back", true}});
  // Touches are cancelled before the game hears that focus is lost. The finger stays down as far
  // as Hands knows, so a script still releases it afterwards.
  if (!focused) Service<Input>().CancelAll();
  World::Current().ReportFocus(focused);
  session_.Step();
}

void Script::Ads(Words& words) {
  using Answer = DesktopNativeLayer::Answer;
  auto& layer = Service<DesktopNativeLayer>();
  layer.answer =
      TakeChoice<Answer>(words, {{"succeed", Answer::Success}, {"fail", Answer::Failure}, {"hang", Answer::Silence}});
  // Both settings last until the next `ads` command; without "after" the delay goes back to zero.
  layer.delay = words.Accept("after") ? words.TakeNumber() : 0;
}

// Holds for the rest of this Script, as nothing sets it back.
void Script::Hurry(Words&) { hurried_ = true; }

void Script::Expect(Words& words) {
  if (words.Accept("cross")) return ExpectCross();
  if (words.Accept("complete")) return ExpectComplete();
  // Stops at "then", so that the commands after it still run once the condition has come true.
  const Words condition = words.TakeUpTo("then");
  if (!session_.WaitUntil([&] { return Holds(condition); }, kPatience)) throw Error("that did not come true");
}

void Script::ExpectCross() {
  if (!session_.WaitUntil([&] { return UnexpectedCrosses() > 0; }, kPatience)) throw Error("no cross was shown");
  // With two crosses shown and one expected, the wait ends at once and this makes it two of two; a
  // second `expect cross` then waits for a third.
  ++crossesExpected_;
  session_.WaitForInput();
}

void Script::ExpectComplete() {
  if (!session_.WaitUntil([&] { return UnexpectedCompletions() > 0; }, kPatienceForTheWin))
    throw Error("the level did not complete{}", UnexpectedCrosses() > 0 ? "; a cross was shown" : "");
  ++completionsExpected_;
  session_.Shot("solved");
}

void Script::If(Words& words) {
  const bool holds = Holds(words.TakeClause());
  // The rest of the line is taken even if the condition is false, or Run would go on with it.
  if (const Words command = TakeRest(words); holds) Run(command);
}

// Takes everything after the count, any "then" included, so the whole chain is repeated. Zero or
// less runs nothing.
void Script::Repeat(Words& words) {
  const int times = static_cast<int>(words.TakeClause().TakeNumber());
  const Words command = TakeRest(words);
  for (int i = 0; i < times; ++i) Run(command);
}

void Script::Until(Words& words) {
  constexpr int kMostTries = 200;
  const Words condition = words.TakeClause(), command = TakeRest(words);
  // The condition is checked before each run, so the command may not run at all. After 200 runs a
  // last check decides between success and the error.
  for (int tries = 0; !Holds(condition); Run(command))
    if (++tries > kMostTries) throw Error("that did not come true");
}

}  // namespace Tolvan::Playtest
